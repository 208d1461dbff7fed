# shellcheck shell=bash
# Shared by the scripts in this folder: moves to the project's root and offers the steps they have in common.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# Installs the packages of packages.txt that are missing. Off Debian 12 it only names them.
install_packages() {
  local package missing=() as_root=()
  for package in $(grep -v '^#' scripts/packages.txt); do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0

  if ! grep -qsx 'VERSION_CODENAME=bookworm' /etc/os-release; then
    echo "This is not Debian 12. Make sure that the equivalents of these are installed: ${missing[*]}" >&2
    return 0
  fi
  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "Some packages are missing, and installing them needs root. As root, run:" >&2
      echo "  apt-get install ${missing[*]}" >&2
      return 1
    fi
    as_root=(sudo)
  fi
  echo "Installing ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  # Paths below the project count from it, so that another clone of it finds what this one compiled.
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
  cmake --preset "$preset" --log-level=WARNING >/dev/null
  cmake --build --preset "$preset" ${1:+--target} "$@"
}

# What the browser build is made from: source packages of Debian 13 for the toolchain and the window library, of
# Debian 12 for the rest. Raise WEB_TOOLCHAIN_REVISION when scripts/web-toolchain builds them differently.
EMSCRIPTEN_VERSION=3.1.69
TRIXIE_SOURCES=(emscripten=3.1.69+dfsg-3 binaryen=120-4 libsdl2/trixie libunibreak/trixie)
BOOKWORM_SOURCES=(freetype sqlite3 zlib libpng1.6 libogg libvorbis libsdl2-mixer libsdl2-image openssl
  fmtlib)
WEB_TOOLCHAIN_REVISION=2
# How everything for the browser is compiled and linked: C++ exceptions and setjmp/longjmp by WebAssembly's own
# exception handling, which costs nothing until something throws, where Emscripten's default sends every call that
# may throw through JavaScript. Objects made the other way do not link with these, so the libraries, the game
# (cmake/Web.cmake) and the empty page (bench/web/build-empty-page) all take them.
WEB_EXCEPTION_FLAGS=(-fwasm-exceptions -sSUPPORT_LONGJMP=wasm)

# Where scripts/web-toolchain keeps the toolchain and libraries it made.
web_toolchain_dir() {
  echo "${XDG_CACHE_HOME:-$HOME/.cache}/chainkeep-web/emscripten-$EMSCRIPTEN_VERSION-r$WEB_TOOLCHAIN_REVISION"
}
