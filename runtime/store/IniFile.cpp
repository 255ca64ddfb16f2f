/*
 * Turns INI text into blocks of lines and back, with an index from section and key to the line
 * that counts. parse cuts the text into lines; addLine starts a block at a header, files a key
 * through append, or keeps the line verbatim. find and set go through the index, while serialize
 * walks the blocks alone. The index holds positions, not pointers, because the vectors reallocate
 * as they grow; the positions stay right because blocks and lines are only added at the end.
 */
#include "runtime/store/IniFile.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace rt {
namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// The characters a value cannot hold as they are, and the letter that follows the backslash for each.
struct Escape {
  char plain;
  char letter;
};
constexpr Escape kEscapes[] = {{'\\', '\\'}, {'\n', 'n'}, {'\r', 'r'}};

// `side` picks the direction: writing looks up `plain`, reading looks up `letter`, so both share
// one table.
const Escape* findEscape(char Escape::*side, char c) {
  for (const Escape& e : kEscapes)
    if (e.*side == c) return &e;
  return nullptr;
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view trim(std::string_view s) {
  while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
  return s;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Reading trims values, so a space at either end is written as \xHH to survive.
void appendEscaped(std::string& out, std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // The table is tried first, so a carriage return becomes \r even at an end. In "a " the last
    // space, 0x20, splits into the digits 2 and 0 and gives a\x20; spaces inside stay.
    if (const Escape* escape = findEscape(&Escape::plain, c)) {
      out += '\\';
      out += escape->letter;
    } else if (isSpace(c) && (i == 0 || i + 1 == text.size())) {
      constexpr char kHex[] = "0123456789ABCDEF";
      out += "\\x";
      out += kHex[static_cast<unsigned char>(c) >> 4];
      out += kHex[c & 0xF];
    } else {
      out += c;
    }
  }
}

// An unknown escape (typed by hand) stays as it is.
std::string unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '\\' || i + 1 == text.size()) {
      out += c;
      continue;
    }
    const char next = text[i + 1];
    if (const Escape* escape = findEscape(&Escape::letter, next)) {
      out += escape->plain;
      i += 1;
    } else if (next == 'x' && i + 3 < text.size() && hexDigit(text[i + 2]) >= 0 && hexDigit(text[i + 3]) >= 0) {
      // \x20 gives 2 * 16 + 0 = 32, a space. The skip of 3 and the loop's own step together pass
      // the four characters.
      out += static_cast<char>(hexDigit(text[i + 2]) * 16 + hexDigit(text[i + 3]));
      i += 3;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

IniFile IniFile::parse(std::string_view text) {
  IniFile file;
  // Every mark and every carriage return at a line's end goes, as a rewrite drops them: a file reads the same
  // before and after the game rewrites it.
  while (text.starts_with(kBom)) text.remove_prefix(kBom.size());
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    while (line.ends_with('\r')) line.remove_suffix(1);
    file.addLine(line);
  }
  return file;
}

void IniFile::addLine(std::string_view line) {
  const std::string_view t = trim(line);
  if (t.starts_with('[')) {
    const std::string_view name = t.size() >= 2 && t.ends_with(']') ? trim(t.substr(1, t.size() - 2)) : "";
    if (isValidName(name)) {
      startBlock(name);
    } else {
      // The unnamed block cuts off the section before it: after a bad header such as [a=b], keys
      // are kept verbatim and not filed under the previous section.
      blocks_.emplace_back();
      blocks_.back().lines.push_back({{}, {std::string(line), {}}});
    }
    return;
  }
  // Only the first '=' splits: a=b=c is key a with value b=c. Without one the key is empty, which
  // isValidName refuses.
  const std::size_t eq = t.find('=');
  const std::string_view key = eq == std::string_view::npos ? "" : trim(t.substr(0, eq));
  const std::string& section = blocks_.back().name;
  if (section.empty() || !isValidName(key)) {
    blocks_.back().lines.push_back({{}, {std::string(line), {}}});
    return;
  }
  // The lookup cannot miss: a block gets a name only in startBlock, which also enters it in
  // sections_.
  append(sections_.find(section)->second, key, unescape(trim(t.substr(eq + 1))));
}

IniFile::Section& IniFile::startBlock(std::string_view name) {
  blocks_.push_back({std::string(name), {}});
  auto [it, added] = sections_.try_emplace(std::string(name));
  it->second.lastBlock = blocks_.size() - 1;
  return it->second;
}

void IniFile::append(Section& section, std::string_view key, std::string text) {
  std::vector<Line>& lines = blocks_[section.lastBlock].lines;
  // try_emplace keeps the first line of a key: that one is read and written.
  section.keys.try_emplace(std::string(key), Place{section.lastBlock, lines.size()});
  // Parsed before the move below, which may leave `text` empty.
  std::optional<double> number = parseNumber(text);
  lines.push_back({std::string(key), {std::move(text), number}});
}

std::string IniFile::serialize() const {
  std::string out;
  for (const Block& block : blocks_) {
    // A malformed header is stored as the first verbatim line of its unnamed block, so it comes
    // out again without a header being made here.
    if (!block.name.empty()) {
      out += '[';
      out += block.name;
      out += "]\n";
    }
    for (const Line& line : block.lines) {
      if (line.key.empty()) {
        out += line.value.text;
      } else {
        out += line.key;
        out += '=';
        appendEscaped(out, line.value.text);
      }
      out += '\n';
    }
  }
  return out;
}

const IniFile::Value* IniFile::find(std::string_view section, std::string_view key) const {
  const auto s = sections_.find(section);
  if (s == sections_.end()) return nullptr;
  const auto k = s->second.keys.find(key);
  if (k == s->second.keys.end()) return nullptr;
  return &blocks_[k->second.block].lines[k->second.line].value;
}

bool IniFile::set(std::string_view section, std::string_view key, std::string_view text) {
  // Both names are checked before startBlock can run, so a refused call leaves no empty section
  // behind.
  if (!isValidName(section) || !isValidName(key)) return false;
  auto s = sections_.find(section);
  Section& target = s != sections_.end() ? s->second : startBlock(section);
  const auto k = target.keys.find(key);
  if (k == target.keys.end()) {
    append(target, key, std::string(text));
    return true;
  }
  Value& value = blocks_[k->second.block].lines[k->second.line].value;
  if (value.text == text) return false;
  value.text = text;
  // Both fields change together, or `number` would still give the old value.
  value.number = parseNumber(text);
  return true;
}

bool IniFile::isValidName(std::string_view name) {
  if (name.empty() || isSpace(name.front()) || isSpace(name.back())) return false;
  for (const char c : name)
    if (c == '\n' || c == '\r' || c == '[' || c == ']' || c == '=' || c == '\0') return false;
  return true;
}

std::optional<double> IniFile::parseNumber(std::string_view text) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // from_chars takes no leading space or plus sign. 1.5x stops early, 1e999 is out of range, and
  // inf parses but is not finite, so each gives nullopt.
  if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace rt
