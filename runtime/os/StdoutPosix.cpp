#include "runtime/os/Stdout.h"

namespace rt {

// POSIX streams never translate line ends.
void useBinaryStdout() {}

}  // namespace rt
