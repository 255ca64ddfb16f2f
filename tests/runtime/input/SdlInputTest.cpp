/*
 * Puts hand-made SDL events into SDL's own queue and checks what SdlInput makes of them. The push
 * helpers fill the queue, a collect drains it through an SdlInput, and the results are turned into
 * short texts so that a test can compare a whole frame's events, order included, with one list.
 * The queue belongs to the process, so it is emptied before a test begins and again after a window
 * has been made. The last tests pass the collected events on to an InputState and check the key
 * and pointer states of successive frames.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/input/SdlInput.h"
#include "tests/support/Environment.h"

namespace rt {
namespace {

// Coordinates go through a stream, so whole values print without decimals (400) and fractions stay
// visible (62.5).
std::string describe(const InputEvent& e) {
  std::ostringstream s;
  switch (e.kind) {
    case InputEvent::Kind::KeyDown:
      s << "KeyDown " << keyName(e.key);
      break;
    case InputEvent::Kind::KeyUp:
      s << "KeyUp " << keyName(e.key);
      break;
    case InputEvent::Kind::PointerDown:
      s << "PointerDown " << e.x << "," << e.y;
      break;
    case InputEvent::Kind::PointerUp:
      s << "PointerUp " << e.x << "," << e.y;
      break;
    case InputEvent::Kind::PointerMove:
      s << "PointerMove " << e.x << "," << e.y;
      break;
    case InputEvent::Kind::FocusLost:
      s << "FocusLost";
      break;
    case InputEvent::Kind::Quit:
      s << "Quit";
      break;
  }
  return s.str();
}

using Events = std::vector<std::string>;

// The modifiers travel in the event itself, so a shortcut such as Alt+Enter has to be given its
// mod here; pushing an Alt key first would not set it. A repeat other than 0 marks the key-down as
// auto-repeat.
void pushKey(Uint32 type, SDL_Scancode scancode, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
  SDL_Event e{};
  e.key.type = type;
  e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.key.repeat = repeat;
  e.key.keysym.scancode = scancode;
  e.key.keysym.sym = SDL_GetKeyFromScancode(scancode);
  e.key.keysym.mod = mod;
  // SDL copies the event into its queue, so the local one may go out of scope.
  SDL_PushEvent(&e);
}

void pushTap(SDL_Scancode scancode, Uint16 mod = KMOD_NONE) {
  pushKey(SDL_KEYDOWN, scancode, mod);
  pushKey(SDL_KEYUP, scancode, mod);
}

// SDL_TOUCH_MOUSEID as which marks a mouse event that SDL derived from a touch; the default 0
// stands for a real mouse.
void pushButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.button.type = type;
  e.button.which = which;
  e.button.button = button;
  e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.button.x = x;
  e.button.y = y;
  SDL_PushEvent(&e);
}

void pushMotion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.motion.type = SDL_MOUSEMOTION;
  e.motion.which = which;
  e.motion.x = x;
  e.motion.y = y;
  SDL_PushEvent(&e);
}

// SDL gives finger positions as fractions of the window, 0 to 1, not as pixels. The touch device
// is the same for all fingers here, so only the finger id tells them apart.
void pushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
  SDL_Event e{};
  e.tfinger.type = type;
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  SDL_PushEvent(&e);
}

void pushWindow(Uint8 windowEvent) {
  SDL_Event e{};
  e.window.type = SDL_WINDOWEVENT;
  e.window.event = windowEvent;
  SDL_PushEvent(&e);
}

// Takes the events out of the queue, so a second call returns only what was pushed since the
// first.
Events collectFrom(SdlInput& input) {
  std::vector<InputEvent> events;
  input.collect(0, events);
  Events described;
  for (const InputEvent& e : events) described.push_back(describe(e));
  return described;
}

class SdlInputTest : public testing::Test {
 protected:
  void SetUp() override {
    // Set before SDL starts, so that the tests, including those that open a window, need no
    // display.
    testing_support::setEnv("SDL_VIDEODRIVER", "dummy", false);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  // SDL counts the starts of a subsystem, so each successful start in SetUp needs this one
  // matching quit.
  void TearDown() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

  Events collect() { return collectFrom(input); }

  int fullscreenToggles = 0;
  // With no renderer, fingers map onto 800 x 480: (0.5, 0.25) becomes 400,120. GoogleTest builds a
  // new fixture for each test, so no pointer finger is carried over from one test to the next,
  // though it is kept between collects within a test.
  SdlInput input{nullptr, [this] { ++fullscreenToggles; }};
};

struct KeyCase {
  SDL_Scancode scancode;
  const char* key;  // keyName of the game key, or null when the key is not the game's
};
// GoogleTest finds this by its name and prints a failing case as the key's name instead of raw
// bytes.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << SDL_GetScancodeName(c.scancode); }

// Several physical keys may give one game key: both Ctrl keys, the keypad digits 1 to 3, and the
// back key as Backspace. The null cases at the end include near neighbours such as 4 on either
// pad.
const KeyCase kKeyCases[] = {
    {SDL_SCANCODE_W, "W"},
    {SDL_SCANCODE_A, "A"},
    {SDL_SCANCODE_S, "S"},
    {SDL_SCANCODE_D, "D"},
    {SDL_SCANCODE_LEFT, "Left"},
    {SDL_SCANCODE_UP, "Up"},
    {SDL_SCANCODE_RIGHT, "Right"},
    {SDL_SCANCODE_DOWN, "Down"},
    {SDL_SCANCODE_SPACE, "Space"},
    {SDL_SCANCODE_LCTRL, "Ctrl"},
    {SDL_SCANCODE_RCTRL, "Ctrl"},
    {SDL_SCANCODE_ESCAPE, "Escape"},
    {SDL_SCANCODE_BACKSPACE, "Backspace"},
    {SDL_SCANCODE_AC_BACK, "Backspace"},
    {SDL_SCANCODE_1, "1"},
    {SDL_SCANCODE_2, "2"},
    {SDL_SCANCODE_3, "3"},
    {SDL_SCANCODE_KP_1, "1"},
    {SDL_SCANCODE_KP_2, "2"},
    {SDL_SCANCODE_KP_3, "3"},
    {SDL_SCANCODE_I, "I"},
    {SDL_SCANCODE_J, "J"},
    {SDL_SCANCODE_K, "K"},
    {SDL_SCANCODE_L, "L"},
    {SDL_SCANCODE_U, "U"},
    {SDL_SCANCODE_O, "O"},
    {SDL_SCANCODE_E, nullptr},
    {SDL_SCANCODE_4, nullptr},
    {SDL_SCANCODE_KP_4, nullptr},
    {SDL_SCANCODE_RETURN, nullptr},
    {SDL_SCANCODE_LSHIFT, nullptr},
    {SDL_SCANCODE_LALT, nullptr},
    {SDL_SCANCODE_F1, nullptr},
};

class SdlInputKeyTest : public SdlInputTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(SdlInputKeyTest, TranslatesTheGameKeysOnly) {
  const KeyCase& c = GetParam();
  pushTap(c.scancode);
  if (c.key)
    EXPECT_EQ(collect(), (Events{std::string("KeyDown ") + c.key, std::string("KeyUp ") + c.key}));
  else
    EXPECT_EQ(collect(), Events{});
  // Covers Return too, which must not toggle fullscreen when Alt is not down.
  EXPECT_EQ(fullscreenToggles, 0);
}

INSTANTIATE_TEST_SUITE_P(Keys, SdlInputKeyTest, testing::ValuesIn(kKeyCases));

TEST_F(SdlInputTest, KeyRepeatsAreIgnored) {
  pushKey(SDL_KEYDOWN, SDL_SCANCODE_D);
  pushKey(SDL_KEYDOWN, SDL_SCANCODE_D, KMOD_NONE, 1);
  pushKey(SDL_KEYDOWN, SDL_SCANCODE_D, KMOD_NONE, 1);
  pushKey(SDL_KEYUP, SDL_SCANCODE_D);
  EXPECT_EQ(collect(), (Events{"KeyDown D", "KeyUp D"}));
}

TEST_F(SdlInputTest, EventsOfAFrameKeepTheirOrder) {
  pushKey(SDL_KEYDOWN, SDL_SCANCODE_W);
  pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20);
  pushKey(SDL_KEYUP, SDL_SCANCODE_W);
  EXPECT_EQ(collect(), (Events{"KeyDown W", "PointerDown 10,20", "KeyUp W"}));
  EXPECT_EQ(collect(), Events{});
}

TEST_F(SdlInputTest, AltEnterAndF11ToggleFullscreenWithoutReachingTheGame) {
  pushTap(SDL_SCANCODE_RETURN, KMOD_LALT);
  EXPECT_EQ(collect(), Events{});
  // A tap is a key-down and a key-up yet counts once, so the key-up neither toggles nor reaches
  // the game.
  EXPECT_EQ(fullscreenToggles, 1);

  pushTap(SDL_SCANCODE_KP_ENTER, KMOD_RALT);
  pushTap(SDL_SCANCODE_F11);
  EXPECT_EQ(collect(), Events{});
  EXPECT_EQ(fullscreenToggles, 3);

  // Held down, F11 toggles once: the repeat adds nothing, nor does the plain Enter, so the count
  // goes from 3 to 4.
  pushKey(SDL_KEYDOWN, SDL_SCANCODE_F11);
  pushKey(SDL_KEYDOWN, SDL_SCANCODE_F11, KMOD_NONE, 1);
  pushTap(SDL_SCANCODE_RETURN);  // Enter without Alt is just an unused key
  EXPECT_EQ(collect(), Events{});
  EXPECT_EQ(fullscreenToggles, 4);
}

TEST_F(SdlInputTest, LeftMouseButtonIsThePointer) {
  pushMotion(5, 6);
  pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 200);
  pushMotion(120, 210);
  pushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 130, 220);
  pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1, 2);
  pushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_MIDDLE, 1, 2);
  EXPECT_EQ(collect(), (Events{"PointerMove 5,6", "PointerDown 100,200", "PointerMove 120,210", "PointerUp 130,220"}));
}

TEST_F(SdlInputTest, MouseSynthesisedFromTouchIsIgnored) {
  pushFinger(SDL_FINGERDOWN, 7, 0.5f, 0.25f);
  // The same touch again as a mouse, at the same place: 0.5 * 800 = 400 and 0.25 * 480 = 120. If
  // it were let through, the press would show twice and a PointerMove 410,130 would appear.
  pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 400, 120, SDL_TOUCH_MOUSEID);
  pushMotion(410, 130, SDL_TOUCH_MOUSEID);
  pushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 410, 130, SDL_TOUCH_MOUSEID);
  pushFinger(SDL_FINGERUP, 7, 0.5f, 0.25f);
  EXPECT_EQ(collect(), (Events{"PointerDown 400,120", "PointerUp 400,120"}));
}

TEST_F(SdlInputTest, OnlyTheFirstFingerIsThePointer) {
  pushFinger(SDL_FINGERDOWN, 1, 0.5f, 0.25f);
  pushFinger(SDL_FINGERDOWN, 2, 0.1f, 0.1f);
  pushFinger(SDL_FINGERMOTION, 2, 0.2f, 0.2f);
  pushFinger(SDL_FINGERMOTION, 1, 0.25f, 0.5f);
  // The second finger lifts while the first is still down; this must not end the pointer's press.
  pushFinger(SDL_FINGERUP, 2, 0.2f, 0.2f);
  pushFinger(SDL_FINGERUP, 1, 0.75f, 1.0f);
  EXPECT_EQ(collect(), (Events{"PointerDown 400,120", "PointerMove 200,240", "PointerUp 600,480"}));

  // A finger that went down while another was the pointer stays ignored; the next new one takes over.
  pushFinger(SDL_FINGERDOWN, 3, 0.1f, 0.1f);
  pushFinger(SDL_FINGERMOTION, 3, 0.125f, 0.25f);
  pushFinger(SDL_FINGERUP, 3, 0.125f, 0.25f);
  // The first finger's release in the batch before has freed the pointer, so finger 3 may take it:
  // 0.1 * 800 = 80 and 0.1 * 480 = 48.
  EXPECT_EQ(collect(), (Events{"PointerDown 80,48", "PointerMove 100,120", "PointerUp 100,120"}));
}

// A hidden window on the dummy video driver, with a software renderer.
class ScaledWindow {
 public:
  // GoogleTest's ASSERT macros cannot be used in a constructor, so failures are only recorded here
  // and a test must check renderer() for null before using it.
  ScaledWindow(int width, int height) {
    EXPECT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    window_ = SDL_CreateWindow("input", 0, 0, width, height, SDL_WINDOW_HIDDEN);
    EXPECT_NE(window_, nullptr) << SDL_GetError();
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    EXPECT_NE(renderer_, nullptr) << SDL_GetError();
  }
  ~ScaledWindow() {
    // Reverse order of creation: the renderer draws into the window, and both need the video
    // subsystem.
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  SDL_Renderer* renderer() const { return renderer_; }

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

// 1600 x 1200 shows the 800 x 480 screen at twice the size between 120-pixel bars above and below.
TEST_F(SdlInputTest, FingersMapOntoTheLetterboxedLogicalScreen) {
  ScaledWindow window(1600, 1200);
  ASSERT_NE(window.renderer(), nullptr);
  SDL_RenderSetLogicalSize(window.renderer(), 800, 480);
  // Making a window can queue window events of its own, which would mix with the fingers' events
  // below.
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  SdlInput scaled(window.renderer(), [] {});
  pushFinger(SDL_FINGERDOWN, 1, 0.5f, 0.5f);
  pushFinger(SDL_FINGERMOTION, 1, 0.25f, 0.2f);
  pushFinger(SDL_FINGERUP, 1, 0.75f, 0.6f);
  // The move to 0.2 down the window is pixel 240; less the bar of 120 and halved, that is 60.
  // Across there is no bar: 0.25 * 1600 / 2 = 200.
  EXPECT_EQ(collectFrom(scaled), (Events{"PointerDown 400,240", "PointerMove 200,60", "PointerUp 600,300"}));
}

// Without a logical size the window is the drawing space, here at twice the size.
TEST_F(SdlInputTest, FingersMapThroughARenderScaleWithoutLogicalSize) {
  ScaledWindow window(1000, 1000);
  ASSERT_NE(window.renderer(), nullptr);
  SDL_RenderSetScale(window.renderer(), 2, 2);
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  SdlInput scaled(window.renderer(), [] {});
  pushFinger(SDL_FINGERDOWN, 1, 0.5f, 0.25f);
  pushFinger(SDL_FINGERUP, 1, 0.125f, 1.0f);
  // Window pixels are divided by the scale: 0.125 * 1000 / 2 = 62.5, which also shows that
  // positions are not rounded.
  EXPECT_EQ(collectFrom(scaled), (Events{"PointerDown 250,125", "PointerUp 62.5,500"}));
}

TEST_F(SdlInputTest, FocusLossIsPassedOnAndFreesThePointerFinger) {
  pushFinger(SDL_FINGERDOWN, 1, 0.5f, 0.5f);
  pushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
  pushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
  pushFinger(SDL_FINGERDOWN, 2, 0.25f, 0.5f);
  pushFinger(SDL_FINGERMOTION, 1, 0.5f, 0.75f);
  // Finger 1 never lifts, yet finger 2 becomes the pointer after the focus loss and finger 1's
  // later motion is dropped. The loss brings no PointerUp of its own, and regaining focus gives no
  // event.
  EXPECT_EQ(collect(), (Events{"PointerDown 400,240", "FocusLost", "PointerDown 200,240"}));
}

// Closing the window is an event of the frame like any other, in its place among them; the world answers it.
TEST_F(SdlInputTest, ClosingTheWindowIsPassedOnInItsPlace) {
  pushKey(SDL_KEYDOWN, SDL_SCANCODE_SPACE);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  pushKey(SDL_KEYUP, SDL_SCANCODE_SPACE);
  EXPECT_EQ(collect(), (Events{"KeyDown Space", "Quit", "KeyUp Space"}));
}

// The collected events drive the game's per-frame key states.
class SdlInputStateTest : public SdlInputTest {
 protected:
  // Runs beginFrame even when nothing was collected, as an empty frame is what ends the pressed
  // and released states of the one before.
  void frame() {
    std::vector<InputEvent> events;
    input.collect(0, events);
    state.beginFrame(events);
  }
  InputState state;
};

TEST_F(SdlInputStateTest, DownAndUpInOneFrameIsPressedHeldAndReleasedInThatFrame) {
  pushTap(SDL_SCANCODE_J);
  frame();
  EXPECT_TRUE(state.pressed(Key::J));
  // The key is already up again when the frame begins, but a quick tap still counts as held for
  // that one frame, so code that only asks held() sees it.
  EXPECT_TRUE(state.held(Key::J));
  EXPECT_TRUE(state.released(Key::J));
  frame();
  EXPECT_FALSE(state.pressed(Key::J));
  EXPECT_FALSE(state.held(Key::J));
  EXPECT_FALSE(state.released(Key::J));
}

TEST_F(SdlInputStateTest, HeldAcrossFramesUntilReleased) {
  pushKey(SDL_KEYDOWN, SDL_SCANCODE_LCTRL);
  frame();
  EXPECT_TRUE(state.pressed(Key::Ctrl));
  EXPECT_TRUE(state.held(Key::Ctrl));
  // The repeat is dropped by SdlInput, so the key stays held from the earlier press without
  // counting as pressed again.
  pushKey(SDL_KEYDOWN, SDL_SCANCODE_LCTRL, KMOD_LCTRL, 1);
  frame();
  EXPECT_FALSE(state.pressed(Key::Ctrl));
  EXPECT_TRUE(state.held(Key::Ctrl));
  pushKey(SDL_KEYUP, SDL_SCANCODE_LCTRL);
  frame();
  EXPECT_TRUE(state.released(Key::Ctrl));
  EXPECT_FALSE(state.held(Key::Ctrl));
}

TEST_F(SdlInputStateTest, FocusLossReleasesKeysAndPointer) {
  pushKey(SDL_KEYDOWN, SDL_SCANCODE_A);
  pushFinger(SDL_FINGERDOWN, 1, 0.5f, 0.5f);
  frame();
  EXPECT_TRUE(state.held(Key::A));
  EXPECT_TRUE(state.pointerPressed());
  EXPECT_EQ(state.pointerX(), 400);
  EXPECT_EQ(state.pointerY(), 240);
  // No key-up or finger-up is pushed: the focus loss alone must release both, or they would stay
  // held while the window gets no input.
  pushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
  frame();
  EXPECT_TRUE(state.released(Key::A));
  EXPECT_FALSE(state.held(Key::A));
  EXPECT_TRUE(state.pointerReleased());
  EXPECT_FALSE(state.pointerDown());
}

}  // namespace
}  // namespace rt
