// The reading of a file with Win32 calls.
#include <windows.h>

#include <string>
#include <system_error>

#include "runtime/store/ReadFile.h"

namespace rt {
namespace {

FileRead unreadable(std::string why) { return {FileRead::Status::Unreadable, {}, std::move(why)}; }

// Missing also when a folder on the way is missing: nothing can stand under the name then.
FileRead failed() {
  const DWORD error = GetLastError();
  if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return {};
  return unreadable(std::system_category().message(static_cast<int>(error)));
}

}  // namespace

FileRead readFile(const std::filesystem::path& path, std::size_t maxBytes) {
  // A folder is refused by its attributes, a device (NUL, CON, a pipe) by the kind of the open handle. Others
  // may go on reading, replacing or deleting the file meanwhile, as on POSIX.
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return failed();
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) return unreadable("not a regular file");
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return failed();
  FileRead result{FileRead::Status::Read, {}, {}};
  BY_HANDLE_FILE_INFORMATION info{};
  if (GetFileType(file) != FILE_TYPE_DISK) {
    result = unreadable("not a regular file");
  } else if (!GetFileInformationByHandle(file, &info)) {
    result = failed();
  } else if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
    result = unreadable("not a regular file");
  } else {
    // The limit holds for what is read, not for the size the file claimed, so a file growing meanwhile stops too.
    char chunk[4096];
    while (result.status == FileRead::Status::Read) {
      DWORD n = 0;
      if (!ReadFile(file, chunk, sizeof chunk, &n, nullptr)) {
        result = failed();
      } else if (n == 0) {
        break;
      } else if (result.text.size() + n > maxBytes) {
        result = unreadable("larger than " + std::to_string(maxBytes) + " bytes");
      } else {
        result.text.append(chunk, n);
      }
    }
  }
  CloseHandle(file);
  return result;
}

}  // namespace rt
