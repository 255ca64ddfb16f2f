#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test, when any is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-ttf-dev libpng-dev libfontconfig-dev fonts-dejavu-core fonts-dejavu-extra nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
)

"$(dirname "$0")/install-packages.sh" "${packages[@]}"
