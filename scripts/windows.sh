#!/usr/bin/env bash
# The Windows build, cross-built here and tested under wine: installs what is missing (Debian 12), builds the
# libraries once into a cache outside the source tree, cross-builds the game, the runner and the tests with
# MinGW-w64 (preset `windows`, build/windows), runs every test under wine, gathers the game with its DLLs and
# fonts into build/windows/dist and checks that it starts there.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh cmake ninja-build dpkg-dev g++-mingw-w64-x86-64-posix libz-mingw-w64-dev \
  nlohmann-json3-dev googletest fonts-dejavu-core fonts-dejavu-extra wine wine64 xvfb

# The libraries, keyed by the files that say how they are built: a change to either builds them afresh.
cache=${XDG_CACHE_HOME:-$HOME/.cache}/zudoz-windows
key=$(cat scripts/windows-libraries.sh cmake/mingw-w64.cmake | sha256sum | cut -c1-16)
libraries=$cache/libraries-$key
mkdir -p "$cache"
exec 9>"$cache/lock"
flock 9
if [ ! -e "$libraries/.complete" ]; then
  started=$SECONDS
  rm -rf "$libraries" "$cache/work"
  scripts/windows-libraries.sh "$libraries" "$cache/work"
  touch "$libraries/.complete"
  rm -rf "$cache/work"
  find "$cache" -maxdepth 1 -name 'libraries-*' ! -name "libraries-$key" -exec rm -rf {} +
  echo "libraries built in $((SECONDS - started)) s into $libraries"
fi
exec 9>&-

# A wine of our own (the build runs the tests to list them), headless and quiet: no display, no offer to
# install .NET or a browser engine. One server serves every process and is stopped at the end; wineboot
# starts wine's own services first, so that they hold no output pipe of a later program open.
export WINEPREFIX=$PWD/build/windows/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
unset DISPLAY
mkdir -p "$WINEPREFIX"
stop_wine() { wineserver -k 2>/dev/null && wineserver -w || true; }
stop_wine # one an earlier run of this build left
wineserver -p >/dev/null 2>&1
trap stop_wine EXIT
wine wineboot >/dev/null 2>&1

export ZUDOZ_WINDOWS_DEPS=$libraries
cmake --preset windows >/dev/null
cmake --build --preset windows -j4
rm -rf build/windows/dist
cmake --install build/windows --prefix build/windows/dist >/dev/null

# Under wine a program now and then does not start at all (no output, a hundredth of a second; seen about once
# in a few thousand starts), so the preset runs a failed test once more.
ctest --preset windows

# The runner draws the same pictures under wine as the Linux build does, byte for byte: the menu, and the
# intro's first page. The Linux runner is the one ./test.sh builds.
linux_sim=build/asan/zudoz-sim
shots=build/windows/same-shots
same_shot() { # NAME FRAME RUNNER-ARGUMENTS...
  local name=$1 frame=$2
  shift 2
  "$linux_sim" "$@" --frames "$frame" --shot "$frame:$shots/$name-linux.png" >/dev/null
  wine build/windows/zudoz-sim.exe "$@" --frames "$frame" --shot "$frame:$shots/$name-windows.png" >/dev/null
  if ! cmp -s "$shots/$name-linux.png" "$shots/$name-windows.png"; then
    echo "the $name differs under wine from the Linux build: $shots/$name-linux.png, $shots/$name-windows.png"
    return 1
  fi
}
if [ -x "$linux_sim" ]; then
  rm -rf "$shots"
  mkdir -p "$shots"
  same_shot menu 60
  same_shot intro 90 --slot 1
  echo "the runner's screenshots under wine are the Linux build's"
else
  echo "no Linux runner in $linux_sim (./test.sh builds it): screenshots not compared"
fi

# The gathered game starts on its own files, in a window on an X server of its own (Xvfb picks a free
# display): it is still running a few seconds later and has said nothing. The headless wine session ends
# first; wine's services start anew on that display before the game does.
stop_wine
display=$(mktemp)
Xvfb -displayfd 3 -screen 0 1024x640x24 -nolisten tcp 3>"$display" 2>/dev/null &
xvfb=$!
trap 'stop_wine; kill "$xvfb" 2>/dev/null || true; rm -f "$display"' EXIT
until [ -s "$display" ]; do
  kill -0 "$xvfb" 2>/dev/null || { echo "Xvfb did not start"; exit 1; }
  sleep 0.1
done
export DISPLAY=":$(cat "$display")"
unset SDL_VIDEODRIVER
wineserver -p >/dev/null 2>&1
wine wineboot >/dev/null 2>&1
status=0
timeout 10 wine build/windows/dist/zudoz.exe >build/windows/dist-start.log 2>&1 || status=$?
if [ "$status" -ne 124 ] || [ -s build/windows/dist-start.log ]; then
  echo "build/windows/dist/zudoz.exe did not run (exit $status):"
  cat build/windows/dist-start.log
  exit 1
fi
echo "build/windows/dist: zudoz.exe runs under wine"
