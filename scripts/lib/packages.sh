# Debian packages the project needs, and a check that installs them or says what is missing.
# Sourced by the scripts, .ci/run and tests/wine32/machine. The names hold for Debian 12 and
# 13; where they differ, both are known here.

# debian_release : this machine's Debian release number (12, 13, ...); a release without
# one (testing, unstable) counts as the newest known.
debian_release() {
  local VERSION_ID=
  [ -r /etc/os-release ] && . /etc/os-release
  echo "${VERSION_ID:-13}"
}

# Debian 13 renamed the run-time packages of libraries whose interface holds a time_t, for
# 64-bit time, with a "t64" suffix.
if [ "$(debian_release)" -ge 13 ]; then t64=t64; else t64=; fi

BUILD_PACKAGES=(
  build-essential cmake
  libfltk1.3-dev libgl-dev libglu1-mesa-dev libx11-dev libpng-dev
  libgl1-mesa-dri fonts-dejavu-core
)
RUN_PACKAGES=(xvfb xauth x11-utils xdotool)
# The Windows program, cross-compiled (scripts/build-windows): MinGW-w64 with the posix
# thread model, the build machine's compiler for the icon tool, makensis for the
# installers (packaging/windows/veirosa.nsi; CPack writes the ZIP itself).
WINDOWS_PACKAGES=(
  build-essential cmake
  g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix binutils-mingw-w64-i686 binutils-mingw-w64-x86-64
  nsis
)
# The web page (scripts/build-web): Debian's emscripten, Python for writing the page, and
# the build machine's compiler and libpng for the page's icon.
WEB_PACKAGES=(build-essential cmake emscripten python3 libpng-dev)
# Checking the Windows build from the Linux build (tests/windows, tests/e2e): resources,
# imports, the installers and the program itself under Wine, drawing with the same Mesa;
# makensis packs the build's files again as an older version for the upgrade test.
WINDOWS_TEST_PACKAGES=(icoutils wine wine64 binutils-mingw-w64-i686 binutils-mingw-w64-x86-64 nsis)
# The 32-bit program under Wine: the i386 loader and Mesa (multiarch must allow i386 first).
WINDOWS_32BIT_TEST_PACKAGES=(wine32:i386 libgl1:i386 libglx-mesa0:i386 libgl1-mesa-dri:i386)
# Where the kernel refuses 32-bit programs, the 32-bit checks run in a small virtual machine
# (scripts/wine32-vm): software emulation, a root of this machine's Debian release written
# to an ext4 image.
WINE32_VM_PACKAGES=(qemu-system-x86 mmdebstrap e2fsprogs)
# The virtual machine's own system: Debian's kernel, the X server and tools the tests use,
# Wine with its 32-bit parts and the i386 Mesa, what the host's test binaries link, and NSIS
# (the installer test packs an older version).
WINE32_GUEST_PACKAGES=(
  linux-image-amd64 mount kmod procps cmake
  xvfb xauth x11-utils xdotool libgl1-mesa-dri fonts-dejavu-core libxtst6 "libpng16-16$t64"
  "libfltk1.3$t64" "libfltk-gl1.3$t64" libglu1-mesa
  wine wine64 icoutils binutils-mingw-w64-i686 binutils-mingw-w64-x86-64 nsis
  wine32:i386 libgl1:i386 libglx-mesa0:i386 libgl1-mesa-dri:i386
  libxrender1:i386 libxrandr2:i386 libxi6:i386 libxcursor1:i386 libxinerama1:i386
  libxcomposite1:i386 libxfixes3:i386 libxxf86vm1:i386
)
unset t64
# libgmock-dev: Debian's GoogleTest package configuration names GoogleMock's libraries too.
# file: CPack reads the program's dependencies with it when it makes the Debian package.
# libxdamage-dev: the latency benchmark sees each presented frame through X Damage.
# nlohmann-json3-dev: the JSON of the browser tests' DevTools client.
TEST_PACKAGES=(
  libgtest-dev libgmock-dev libbenchmark-dev libxtst-dev libxdamage-dev
  xvfb dpkg-dev file desktop-file-utils lintian appstream librsvg2-bin nlohmann-json3-dev
)
# The web program's tests in headless Chromium, driven through the DevTools protocol by the
# tests' own client (its JSON library is in TEST_PACKAGES: every test build compiles the
# client); python3 serves the site.
WEB_TEST_PACKAGES=(chromium python3)
# scripts/bench also names the OpenGL driver it measured (glxinfo) and sets a desktop scale on
# its server (xrdb).
BENCH_PACKAGES=(mesa-utils x11-xserver-utils)
# scripts/fresh-machine-check: makes a new Debian 12 or 13 and runs the two commands above in it.
FRESH_CHECK_PACKAGES=(mmdebstrap git)

# wine32_runs_here : true when this kernel runs 32-bit Wine (Debian's 32-bit loader).
wine32_runs_here() { /usr/lib/wine/wine --version >/dev/null 2>&1; }

# wine32_needs_machine : true when the 32-bit checks run in their virtual machine
# (scripts/wine32-vm): asked for with VEIROSA_WINE32_VM=1, or where this kernel runs no
# 32-bit Wine, unless VEIROSA_WINE32_VM=0.
wine32_needs_machine() {
  [ "${VEIROSA_WINE32_VM:-}" = 1 ] || { [ "${VEIROSA_WINE32_VM:-}" != 0 ] && ! wine32_runs_here; }
}

# ensure_i386 : lets dpkg install i386 packages beside the machine's own (root only).
ensure_i386() {
  [ "$(dpkg --print-architecture)" = i386 ] && return 0
  dpkg --print-foreign-architectures | grep -qx i386 && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Allowing i386 packages (dpkg --add-architecture i386)"
    dpkg --add-architecture i386
    return 0
  fi
  echo "error: i386 packages are not allowed; run: sudo dpkg --add-architecture i386" >&2
  return 1
}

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
