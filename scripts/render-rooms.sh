#!/usr/bin/env bash
# Renders every room file with Tiled's tmxrasterizer, for looking at layouts outside the game. Run by hand:
# it installs Debian's tiled when missing, writes the sprite sheets the room files' tilesets point at
# (build/sheets/), and the pictures to build/room-renders/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
if ! command -v tmxrasterizer >/dev/null; then
  if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq tiled
fi
cmake --preset debug >/dev/null
cmake --build --preset debug --target zudoz-sheets
mkdir -p build/sheets build/room-renders
build/debug/zudoz-sheets build/sheets >/dev/null
for room in rooms/*.tmj; do
  name=$(basename "$room" .tmj)
  QT_QPA_PLATFORM=offscreen tmxrasterizer "$room" "build/room-renders/$name.png"
  echo "build/room-renders/$name.png"
done
