/*
 * Puts the C runtime's stdout descriptor into binary mode with _setmode.
 */
#include <fcntl.h>
#include <io.h>

#include <cstdio>

#include "runtime/os/Stdout.h"

namespace rt {

void useBinaryStdout() { _setmode(_fileno(stdout), _O_BINARY); }

}  // namespace rt
