#!/usr/bin/env bash
# Renders every room file with Tiled's tmxrasterizer, for looking at layouts outside the game. Run by hand:
# it installs Debian's tiled (and jq) when missing, writes the sprite sheets the room files' tilesets point at
# (build/sheets/), and the pictures to build/room-renders/. A picture shows the room as the game lays it out:
# floors, walls and every tile object with its sprite; point objects (types that show no sprite, such as the
# music) and hidden objects are left out, as the game draws nothing where they stand.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/install-packages.sh tiled jq
cmake --preset debug >/dev/null
cmake --build --preset debug --target zudoz-sheets
mkdir -p build/sheets build/room-renders/maps
build/debug/zudoz-sheets build/sheets >/dev/null
for room in rooms/*.tmj; do
  name=$(basename "$room" .tmj)
  # A copy without the point objects, its tilesets pointing at the sheets from where it lies.
  jq --arg sheets "$PWD/build/sheets" '
    .tilesets |= map(if .image then .image |= ($sheets + "/" + (split("/") | last)) else . end)
    | .layers |= map(if .type == "objectgroup" then .objects |= map(select(has("gid"))) else . end)' \
    "$room" >"build/room-renders/maps/$name.tmj"
  QT_QPA_PLATFORM=offscreen tmxrasterizer "build/room-renders/maps/$name.tmj" "build/room-renders/$name.png" 2>/dev/null
  echo "build/room-renders/$name.png"
done
