#pragma once
// What scenario tests read back from a run of the runner: an instance in one of its printed frames, and the
// entries of a slot file it left.
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "tests/shell/GameFixture.h"

namespace testing_support {

// The first instance of this type in one printed frame, or none.
inline const nlohmann::json* instanceIn(const nlohmann::json& line, const std::string& type) {
  for (const nlohmann::json& i : line["instances"])
    if (i["type"] == type) return &i;
  return nullptr;
}

// "SECTION/key" -> value of a slot file as it lies on disk.
inline std::map<std::string, std::string> fileEntries(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return iniEntries(s.str());
}

}  // namespace testing_support
