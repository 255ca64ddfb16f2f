#!/usr/bin/env bash
# Builds the libraries the Windows build links, from Debian's source packages, into PREFIX: SDL2, SDL2_ttf
# with FreeType and HarfBuzz, libpng, GoogleTest (from /usr/src/googletest), and nlohmann-json's headers.
# zlib comes built from Debian's libz-mingw-w64-dev. scripts/windows.sh runs this once per change of this file
# or of cmake/mingw-w64.cmake; it needs the packages windows.sh installs.
#   scripts/windows-libraries.sh PREFIX WORKDIR
set -euo pipefail
cd "$(dirname "$0")/.."
prefix=$1
work=$2
toolchain=$PWD/cmake/mingw-w64.cmake
mkdir -p "$prefix" "$work"

# A private apt configuration that lists the source packages of the Debian release the machine runs, from
# the machine's own Debian archives: no root needed, the system's apt settings untouched.
apt_dir=$work/apt
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/parts"
codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
for f in /etc/apt/sources.list.d/*.sources; do
  [ -e "$f" ] || continue
  # deb822 paragraphs of binary Debian archives for this release, turned into source entries.
  awk -v RS= -v ORS='\n\n' -v codename="$codename" \
    '/(^|\n)Types:[^\n]*deb/ && $0 ~ "(^|\n)Suites:[^\n]*" codename { sub(/Types:[^\n]*/, "Types: deb-src"); print }' \
    "$f" >>"$apt_dir/parts/debian-src.sources"
done
if [ -f /etc/apt/sources.list ]; then
  awk -v codename="$codename" '$1 == "deb" && $0 ~ " " codename { $1 = "deb-src"; print }' /etc/apt/sources.list \
    >"$apt_dir/parts/debian-src.list"
fi
apt_opts=(-q -o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$apt_dir/parts"
  -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache="$apt_dir/cache" -o Debug::NoLocking=1
  -o APT::Sandbox::User="$(id -un)")
apt-get "${apt_opts[@]}" update >/dev/null

# Unpacks a source package (Debian's patches applied) into $work/src/NAME; prints that folder. The newest
# version the archive still serves wins.
fetch() {
  local package=$1 into=$work/src/$1 version
  mkdir -p "$work/download/$package" "$work/src"
  for version in $(apt-cache "${apt_opts[@]}" showsrc "$package" | awk '/^Version:/ { print $2 }' | sort -uVr); do
    if (cd "$work/download/$package" && apt-get "${apt_opts[@]}" source --download-only "$package=$version") \
      >"$work/download/$package.log" 2>&1; then
      rm -rf "$into"
      dpkg-source -x --no-copy "$work/download/$package/${package}_${version#*:}.dsc" "$into" \
        >>"$work/download/$package.log" 2>&1
      echo "$into"
      return
    fi
  done
  echo "cannot fetch the source package $package:" >&2
  cat "$work/download/$package.log" >&2
  return 1
}

# Configures, builds and installs one CMake project into the prefix.
build() {
  local name=$1 source=$2
  shift 2
  echo "building $name"
  cmake -S "$source" -B "$work/build/$name" -G Ninja --toolchain "$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DZUDOZ_WINDOWS_DEPS="$prefix" -DBUILD_SHARED_LIBS=ON "$@" \
    >"$work/build/$name.log" 2>&1 &&
    cmake --build "$work/build/$name" -j4 >>"$work/build/$name.log" 2>&1 &&
    cmake --install "$work/build/$name" >>"$work/build/$name.log" 2>&1 || {
    tail -40 "$work/build/$name.log" >&2
    return 1
  }
}

# Each library's licence travels with its DLL.
licence() {
  mkdir -p "$prefix/share/licenses/$1"
  cp "$2" "$prefix/share/licenses/$1/"
}

mkdir -p "$work/build"
src=$(fetch libsdl2)
build SDL2 "$src" -DSDL_STATIC=OFF -DSDL_TEST=OFF
licence SDL2 "$src/LICENSE.txt"

src=$(fetch libpng1.6)
build libpng "$src" -DPNG_STATIC=OFF -DPNG_EXECUTABLES=OFF -DPNG_TESTS=OFF
licence libpng "$src/LICENSE"

# FreeType without HarfBuzz (HarfBuzz builds on FreeType, and SDL2_ttf shapes text with it).
src=$(fetch freetype)
build FreeType "$src" -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_BROTLI=ON \
  -DFT_DISABLE_HARFBUZZ=ON
licence FreeType "$src/docs/FTL.TXT"

src=$(fetch harfbuzz)
build HarfBuzz "$src" -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF
licence HarfBuzz "$src/COPYING"

src=$(fetch libsdl2-ttf)
build SDL2_ttf "$src" -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF
licence SDL2_ttf "$src/LICENSE.txt"

licence zlib /usr/share/doc/libz-mingw-w64/copyright

# Static, as on Linux the tests link it.
build GoogleTest /usr/src/googletest -DBUILD_SHARED_LIBS=OFF

# Header-only: Debian's own headers and CMake package, copied so that the cross-build finds nothing else of
# the host's.
mkdir -p "$prefix/include" "$prefix/share/cmake"
cp -r /usr/include/nlohmann "$prefix/include/"
cp -r /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"
