#pragma once
// One INI file's content in memory. The lines stay in file order, blank and malformed ones included, so that a
// hand-edited file is still recognisable when it is rewritten; an index finds the first line of every key.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace rt {

class IniFile {
 public:
  struct Value {
    std::string text;              // unescaped
    std::optional<double> number;  // the text as a finite number, when it is one
  };

  static IniFile parse(std::string_view text);
  std::string serialize() const;

  // The first line of `key` in the section, or nullptr.
  const Value* find(std::string_view section, std::string_view key) const;
  // Sets the first line of `key`, or appends one at the end of the section (a new section goes at the end of
  // the file). Refuses names that could not be read back. Returns whether the content changed.
  bool set(std::string_view section, std::string_view key, std::string_view text);

  // A name that serializes to itself: not empty, no line break, bracket or '=', no space at either end.
  static bool isValidName(std::string_view name);
  // The whole text as a finite number; anything else is no number.
  static std::optional<double> parseNumber(std::string_view text);

 private:
  // An empty key marks a line kept verbatim in `value.text`.
  struct Line {
    std::string key;
    Value value;
  };
  // The lines under one header. The name is empty for the lines before the first header and for those after a
  // malformed header, whose keys belong to no section.
  struct Block {
    std::string name;
    std::vector<Line> lines;
  };
  // Lets the indices be searched with a string_view, without making a string per read.
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
  };
  template <typename T>
  using ByName = std::unordered_map<std::string, T, NameHash, std::equal_to<>>;

  struct Place {
    std::size_t block;
    std::size_t line;
  };
  struct Section {
    std::size_t lastBlock;  // where new keys go: a section may appear more than once in a hand-edited file
    ByName<Place> keys;
  };

  void addLine(std::string_view line);
  Section& startBlock(std::string_view name);
  void append(Section& section, std::string_view key, std::string text);

  std::vector<Block> blocks_{1};
  ByName<Section> sections_;
};

}  // namespace rt
