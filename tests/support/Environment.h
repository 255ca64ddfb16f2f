#pragma once
// Setting and clearing environment variables in tests, alike on every platform.
#include <cstdlib>

#ifdef _WIN32
#include <stdlib.h>
#endif

namespace testing_support {

// The variable that names the temporary folder, for this process and the programs it starts.
#ifdef _WIN32
constexpr const char* kTempFolderVariable = "TMP";
#else
constexpr const char* kTempFolderVariable = "TMPDIR";
#endif

// Leaves a variable that is already set alone unless `overwrite`.
inline void setEnv(const char* name, const char* value, bool overwrite = true) {
#ifdef _WIN32
  if (!overwrite && std::getenv(name)) return;
  _putenv_s(name, value);
#else
  setenv(name, value, overwrite ? 1 : 0);
#endif
}

inline void unsetEnv(const char* name) {
#ifdef _WIN32
  _putenv_s(name, "");  // an empty value removes the variable
#else
  unsetenv(name);
#endif
}

}  // namespace testing_support
