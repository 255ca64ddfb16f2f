// Fuzzes the INI reader of the slot files. Any text parses; a rewrite keeps what was read (every key the text may
// name reads the same before and after it, and a second rewrite changes nothing); a value set reads back exactly.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/store/IniFile.h"

namespace {

void require(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "ini_fuzz: %s\n", what);
  std::abort();
}

std::string_view trim(std::string_view s) {
  constexpr std::string_view kSpace = " \t\r\v\f";
  const std::size_t begin = s.find_first_not_of(kSpace);
  if (begin == std::string_view::npos) return {};
  return s.substr(begin, s.find_last_not_of(kSpace) - begin + 1);
}

// The names the text's lines may stand for: what lies between brackets, and before an '='.
struct Names {
  std::vector<std::string_view> sections, keys;
};

Names namesIn(std::string_view text) {
  constexpr std::size_t kMost = 32;  // enough to probe; the pairs are tried in full
  Names names;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = trim(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.starts_with('[') && line.find(']') != std::string_view::npos && names.sections.size() < kMost)
      names.sections.push_back(trim(line.substr(1, line.rfind(']') - 1)));
    if (const std::size_t eq = line.find('='); eq != std::string_view::npos && names.keys.size() < kMost)
      names.keys.push_back(trim(line.substr(0, eq)));
  }
  return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const rt::IniFile read = rt::IniFile::parse(text);
  const std::string rewritten = read.serialize();
  const rt::IniFile reread = rt::IniFile::parse(rewritten);
  require(reread.serialize() == rewritten, "a second rewrite changed the file");

  const Names names = namesIn(text);
  for (const std::string_view section : names.sections)
    for (const std::string_view key : names.keys) {
      const rt::IniFile::Value* before = read.find(section, key);
      const rt::IniFile::Value* after = reread.find(section, key);
      require(!before == !after, "a rewrite made a key appear or vanish");
      if (before) require(before->text == after->text && before->number == after->number, "a rewrite changed a value");
    }

  // The text itself as a value, under a name of its own and under the first names it holds.
  rt::IniFile edited = rt::IniFile::parse(text);
  const std::string_view value = text.substr(0, 256);
  const std::string_view section = names.sections.empty() ? "FUZZ" : names.sections.front();
  const std::string_view key = names.keys.empty() ? "value" : names.keys.front();
  for (const auto& [s, k] : {std::pair<std::string_view, std::string_view>{"FUZZ", "value"}, {section, key}}) {
    const bool valid = rt::IniFile::isValidName(s) && rt::IniFile::isValidName(k);
    edited.set(s, k, value);
    const rt::IniFile written = rt::IniFile::parse(edited.serialize());
    const rt::IniFile::Value* back = written.find(s, k);
    require(valid == (back != nullptr), "a valid name was not written, or an invalid one was");
    if (back) require(back->text == value, "a value did not read back as written");
  }
  return 0;
}
