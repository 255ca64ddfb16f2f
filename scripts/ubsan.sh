#!/usr/bin/env bash
# Builds everything with clang and UndefinedBehaviorSanitizer alone, and runs every test. GCC turns a real
# rounded and converted to a whole number into one library call when it optimises, and the check of that
# conversion goes with it; clang keeps every conversion of a real to a whole number checked.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/install-packages.sh clang libclang-rt-14-dev
cmake --preset ubsan >/dev/null
cmake --build --preset ubsan
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --preset ubsan
