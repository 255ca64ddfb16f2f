#pragma once
// Object types: each game type is a C++ class deriving from Instance (or from its parent type) that names
// itself with RT_OBJECT in its class body and RT_REGISTER (or RT_REGISTER_FAMILY) in its source file. The
// registry knows every type by name, with its parent, a factory, its fields by name and its collision handlers
// per partner type.
#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "runtime/core/Target.h"

namespace rt {

class Instance;
class TypeInfo;
using TypeGetter = const TypeInfo& (*)();

// The handlers whose default does nothing the world need do (onDraw: the sprite drawing, which the world can
// cull), by their name here and in Instance. A type that leaves one alone is not called for it.
#define RT_SKIPPABLE_HANDLERS(X)            \
  X(BeginFrame, onBeginFrame)               \
  X(Frame, onFrame)                         \
  X(EndFrame, onEndFrame)                   \
  X(KeyHeld, onKeyHeld)                     \
  X(KeyPressed, onKeyPressed)               \
  X(KeyReleased, onKeyReleased)             \
  X(TapPressed, onTapPressed)               \
  X(TapHeld, onTapHeld)                     \
  X(TapReleased, onTapReleased)             \
  X(PointerLeft, onPointerLeft)             \
  X(GlobalTapHeld, onGlobalTapHeld)         \
  X(GlobalTapReleased, onGlobalTapReleased) \
  X(OutsideView, onOutsideView)             \
  X(ViewBoundary, onViewBoundary)           \
  X(Draw, onDraw)                           \
  X(DrawOverlay, onDrawOverlay)             \
  X(DrawOverlayEnd, onDrawOverlayEnd)       \
  X(QuitRequest, onQuitRequest)

enum class Handler : unsigned {
#define RT_HANDLER_NAME(Name, member) Name,
  RT_SKIPPABLE_HANDLERS(RT_HANDLER_NAME)
#undef RT_HANDLER_NAME
};
constexpr unsigned handlerBit(Handler h) { return 1u << static_cast<unsigned>(h); }

// A field by name. A Real has getReal and setReal, a Text getText and setText, a Target getTarget and
// setTarget, and getText for its text form (Target::text).
struct FieldInfo {
  enum class Kind { Real, Text, Target };
  std::string name;
  Kind kind = Kind::Real;
  std::function<double(const Instance&)> getReal;
  std::function<void(Instance&, double)> setReal;
  std::function<std::string(const Instance&)> getText;
  std::function<void(Instance&, const std::string&)> setText;
  std::function<Target(const Instance&)> getTarget;
  std::function<void(Instance&, const Target&)> setTarget;
};

struct CollisionEntry {
  TypeGetter partner;  // resolved on use, so that two types may name each other
  std::function<void(Instance& self, Instance& other)> handler;
};

class TypeInfo {
 public:
  // A type without a factory is a family's base: it is never made itself, only its members are.
  TypeInfo(std::string name, TypeGetter parent, std::function<std::unique_ptr<Instance>()> factory);

  const std::string& name() const { return name_; }
  const TypeInfo* parent() const;
  int id() const { return id_; }
  bool isFamily() const { return !factory_; }
  // A new instance; asking a family for one stops the game with a message naming it.
  std::unique_ptr<Instance> make() const;

  bool isA(const TypeInfo& other) const;
  // A field by name: the type's own, then its parents', then the built-in properties.
  const FieldInfo* findField(std::string_view name) const;
  // Every field by name, built-ins first, then from the root type down to this one.
  std::vector<const FieldInfo*> allFields() const;
  // The collision handlers in force: the type's own, then those of its parents for partners it does not
  // handle itself.
  const std::vector<CollisionEntry>& collisions() const;
  // Whether the type or a parent overrides the handler, or any of a set of them (a bit each).
  bool overrides(Handler h) const { return (overrides_ & handlerBit(h)) != 0; }
  bool overridesAny(unsigned handlers) const { return (overrides_ & handlers) != 0; }

  void setOverrides(unsigned bits) { overrides_ = bits; }
  void addField(FieldInfo f) { fields_.push_back(std::move(f)); }
  void addCollision(CollisionEntry e) { ownCollisions_.push_back(std::move(e)); }

  static int typeCount();

 private:
  std::string name_;
  TypeGetter parent_;
  std::function<std::unique_ptr<Instance>()> factory_;
  int id_;
  unsigned overrides_ = ~0u;  // until told: every handler, so nothing is skipped
  std::vector<FieldInfo> fields_;
  std::vector<CollisionEntry> ownCollisions_;
  mutable bool collisionsResolved_ = false;
  mutable std::vector<CollisionEntry> collisions_;
};

// The registry by name. Types register themselves before main through RT_REGISTER.
class Types {
 public:
  static void add(const TypeInfo& type);
  static const TypeInfo* find(std::string_view name);
  static std::vector<const TypeInfo*> all();
};

struct TypeRegistrar {
  explicit TypeRegistrar(const TypeInfo& t) { Types::add(t); }
};

// What a type's `describe` is given to declare its fields and collision handlers.
template <class Self>
class TypeBuilder {
 public:
  using Type = Self;

  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  // A field whose name is not its member's; RT_FIELDS declares the others.

  TypeBuilder& field(std::string name, double Self::*member) {
    FieldInfo f;
    f.name = std::move(name);
    f.kind = FieldInfo::Kind::Real;
    f.getReal = [member](const Instance& i) { return static_cast<const Self&>(i).*member; };
    f.setReal = [member](Instance& i, double v) { static_cast<Self&>(i).*member = v; };
    info_.addField(std::move(f));
    return *this;
  }
  TypeBuilder& field(std::string name, std::string Self::*member) {
    FieldInfo f;
    f.name = std::move(name);
    f.kind = FieldInfo::Kind::Text;
    f.getText = [member](const Instance& i) { return static_cast<const Self&>(i).*member; };
    f.setText = [member](Instance& i, const std::string& v) { static_cast<Self&>(i).*member = v; };
    info_.addField(std::move(f));
    return *this;
  }
  TypeBuilder& field(std::string name, Target Self::*member) {
    FieldInfo f;
    f.name = std::move(name);
    f.kind = FieldInfo::Kind::Target;
    f.getText = [member](const Instance& i) { return (static_cast<const Self&>(i).*member).text(); };
    f.getTarget = [member](const Instance& i) { return static_cast<const Self&>(i).*member; };
    f.setTarget = [member](Instance& i, const Target& v) { static_cast<Self&>(i).*member = v; };
    info_.addField(std::move(f));
    return *this;
  }
  // `handler` runs for every instance of Partner (descendants included) whose mask overlaps this one. It may be
  // a handler of a base class, so that a family's member can take up a handler the family keeps for some of
  // its members.
  template <class Partner, class Owner>
  requires std::derived_from<Self, Owner> TypeBuilder& collision(void (Owner::*handler)(Partner& other)) {
    info_.addCollision(CollisionEntry{&Partner::typeInfo, [handler](Instance& s, Instance& o) {
                                        (static_cast<Self&>(s).*handler)(static_cast<Partner&>(o));
                                      }});
    return *this;
  }

 private:
  TypeInfo& info_;
};

namespace detail {

template <class Self>
void describeInto(TypeInfo& info) {
  info.setOverrides(Self::template overriddenHandlers<Self>());
  // Only a describe of the type's own takes a TypeBuilder<Self>; an inherited one takes its parent's builder.
  if constexpr (requires(TypeBuilder<Self> & b) { Self::describe(b); }) {
    TypeBuilder<Self> b(info);
    Self::describe(b);
  }
}

// The question behind RegisteredParent: which registered type is the nearest C++ base of `Of`? Every type
// answers it for the types below it (RT_OBJECT declares the answer as a hidden friend that takes NotFor
// itself), and overload resolution picks the nearest, as the conversion to the nearer base is the better one.
template <class Of>
struct NearestBase {};

template <class Self>
struct NotFor {
  template <class Of>
  requires(!std::is_same_v<Of, Self>) NotFor(NearestBase<Of>) {}
};

}  // namespace detail

// The root's answer: rt::Instance is a registered type under every other one.
Instance* nearestRegisteredBase(const Instance*, detail::NotFor<Instance>);

template <class T>
using NearestRegisteredBase =
    std::remove_pointer_t<decltype(nearestRegisteredBase(static_cast<const T*>(nullptr), detail::NearestBase<T>{}))>;

// Whether Parent is what RT_OBJECT(Self, Parent) may name: Self's nearest C++ base that is a registered type.
// So the registry's parent chain is the C++ chain, an inherited handler is always called on an object of its
// own class, and a family's queries find every member.
template <class Self, class Parent>
concept RegisteredParent = std::derived_from<Self, Parent> && requires {
  typename NearestRegisteredBase<Self>;
} && std::same_as<NearestRegisteredBase<Self>, Parent>;

template <class Self, class Parent>
TypeInfo makeTypeInfo(const char* name) {
  TypeInfo info(name, &Parent::typeInfo, [] { return std::unique_ptr<Instance>(new Self()); });
  detail::describeInto<Self>(info);
  return info;
}

template <class Self, class Parent>
TypeInfo makeFamilyInfo(const char* name) {
  TypeInfo info(name, &Parent::typeInfo, nullptr);
  detail::describeInto<Self>(info);
  return info;
}

}  // namespace rt

// In the class body of a game type: RT_OBJECT(Zudoz, rt::Instance). The parent is the type's nearest
// registered C++ base (checked when the class is compiled). Instance is a friend so that it sees which handlers
// the type overrides, private ones too.
#define RT_OBJECT(Self, Parent)                                                                             \
  friend class ::rt::Instance;                                                                              \
                                                                                                            \
 public:                                                                                                    \
  using ParentType = Parent;                                                                                \
  static const ::rt::TypeInfo& typeInfo();                                                                  \
  const ::rt::TypeInfo& type() const override {                                                             \
    static_assert(::rt::RegisteredParent<Self, Parent>,                                                     \
                  "RT_OBJECT(" #Self ", " #Parent "): the parent must be the nearest registered C++ base"); \
    return typeInfo();                                                                                      \
  }                                                                                                         \
  /* asked only inside decltype; defined, so that a type in an unnamed namespace may leave it unused */     \
  [[maybe_unused]] friend Self* nearestRegisteredBase(const Self*, ::rt::detail::NotFor<Self>) { return nullptr; }

// In the type's source file: RT_REGISTER(Zudoz)
#define RT_REGISTER(Self) RT_REGISTER_WITH(Self, makeTypeInfo)
// In the source file of a family's base, which is a registered type (queries, fields and handlers see the whole
// family through it) but never made itself: RT_REGISTER_FAMILY(Shot)
#define RT_REGISTER_FAMILY(Self) RT_REGISTER_WITH(Self, makeFamilyInfo)

#define RT_REGISTER_WITH(Self, make)                                              \
  const ::rt::TypeInfo& Self::typeInfo() {                                        \
    static const ::rt::TypeInfo info = ::rt::make<Self, Self::ParentType>(#Self); \
    return info;                                                                  \
  }                                                                               \
  static const ::rt::TypeRegistrar rtRegistrar_##Self(Self::typeInfo());

// In a type's describe: RT_FIELDS(t, curHearts, storedHearts) declares each member as a field under the
// member's own name, as t.field("curHearts", &Zudoz::curHearts) would. It is an expression of the builder, so
// a describe may go on with .collision(...).
#define RT_FIELDS(t, ...) (t) RT_FIELDS_EXPAND(RT_FIELDS_NEXT(t, __VA_ARGS__))

// One member after the other (up to 256 in one RT_FIELDS): each step leaves the next one for a later rescan.
#define RT_FIELDS_NEXT(t, member, ...)                                 \
  .field(#member, &std::remove_reference_t<decltype(t)>::Type::member) \
      __VA_OPT__(RT_FIELDS_AGAIN RT_FIELDS_PARENS(t, __VA_ARGS__))
#define RT_FIELDS_PARENS ()
#define RT_FIELDS_AGAIN() RT_FIELDS_NEXT
#define RT_FIELDS_EXPAND(...) RT_FIELDS_EXPAND3(RT_FIELDS_EXPAND3(RT_FIELDS_EXPAND3(RT_FIELDS_EXPAND3(__VA_ARGS__))))
#define RT_FIELDS_EXPAND3(...) RT_FIELDS_EXPAND2(RT_FIELDS_EXPAND2(RT_FIELDS_EXPAND2(RT_FIELDS_EXPAND2(__VA_ARGS__))))
#define RT_FIELDS_EXPAND2(...) RT_FIELDS_EXPAND1(RT_FIELDS_EXPAND1(RT_FIELDS_EXPAND1(RT_FIELDS_EXPAND1(__VA_ARGS__))))
#define RT_FIELDS_EXPAND1(...) RT_FIELDS_EXPAND0(RT_FIELDS_EXPAND0(RT_FIELDS_EXPAND0(RT_FIELDS_EXPAND0(__VA_ARGS__))))
#define RT_FIELDS_EXPAND0(...) __VA_ARGS__
