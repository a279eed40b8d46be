# Debian packages the project needs, and a check that installs them or says what is missing.
# Sourced by scripts/run and scripts/test.

BUILD_PACKAGES=(
  build-essential cmake
  libfltk1.3-dev libgl-dev libglu1-mesa-dev libx11-dev libpng-dev
  libgl1-mesa-dri fonts-dejavu-core
)
RUN_PACKAGES=(xvfb xauth x11-utils xdotool)
# The Windows program, cross-compiled (scripts/build-windows): MinGW-w64 with the posix
# thread model, the build machine's compiler for the icon tool, makensis for the
# installers (CPack writes the ZIP itself).
WINDOWS_PACKAGES=(
  build-essential cmake
  g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix binutils-mingw-w64-i686 binutils-mingw-w64-x86-64
  nsis
)
# Checking the Windows build's files from the Linux build (tests/windows): resources,
# imports, and the installers under Wine (64-bit; 32-bit programs also need wine32:i386,
# which multiarch must allow first).
WINDOWS_TEST_PACKAGES=(icoutils wine wine64 binutils-mingw-w64-i686 binutils-mingw-w64-x86-64)
TEST_PACKAGES=(
  libgtest-dev libgmock-dev libbenchmark-dev libxtst-dev
  xvfb xauth x11-utils mesa-utils dpkg-dev file desktop-file-utils lintian appstream librsvg2-bin
)
# scripts/fresh-machine-check: makes a new Debian 12 and runs the two commands above in it.
FRESH_CHECK_PACKAGES=(mmdebstrap git)

# ensure_packages PKG... : installs what is missing when run as root, otherwise prints
# the exact command and fails.
ensure_packages() {
  local missing=() pkg
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}\n' "$pkg" 2>/dev/null | grep -q '^install ok installed$' || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ] && command -v apt-get >/dev/null; then
    echo "Installing missing packages: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq >/dev/null && apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null || {
      echo "error: apt-get could not install: ${missing[*]}" >&2
      return 1
    }
    return 0
  fi
  echo "error: missing Debian packages: ${missing[*]}" >&2
  echo "Install them with:" >&2
  echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
  return 1
}
