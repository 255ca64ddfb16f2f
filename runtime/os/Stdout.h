#pragma once
// The standard output as a stream of bytes.

namespace rt {

// From now on the standard output writes what it is given: a line ends in "\n" on every platform (Windows
// would otherwise write "\r\n"). Call before anything is written.
void useBinaryStdout();

}  // namespace rt
