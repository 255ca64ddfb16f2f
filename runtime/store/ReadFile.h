#pragma once
// Reads a whole file that is outside input: it may be anything a user can put under its name.
#include <cstddef>
#include <filesystem>
#include <string>

namespace rt {

struct FileRead {
  enum class Status {
    Read,        // `text` holds the whole file
    Missing,     // nothing by that name (a link to nothing included)
    Unreadable,  // something is there but cannot be read; `why` says what
  };
  Status status = Status::Missing;
  std::string text;
  std::string why;
};

// Reads only a regular file (through links) of at most `maxBytes`, and never blocks: a folder, a FIFO, a
// device, a file larger than `maxBytes`, one without read permission or one that fails while being read is
// unreadable.
FileRead readFile(const std::filesystem::path& path, std::size_t maxBytes);

}  // namespace rt
