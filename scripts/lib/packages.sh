# Debian packages the project needs, and a check that installs them or says what is missing.
# Sourced by scripts/run and scripts/test.

BUILD_PACKAGES=(
  build-essential cmake
  libfltk1.3-dev libgl-dev libglu1-mesa-dev libx11-dev libpng-dev
  libgl1-mesa-dri fonts-dejavu-core
)
RUN_PACKAGES=(xvfb xauth x11-utils xdotool)
TEST_PACKAGES=(
  libgtest-dev libgmock-dev libbenchmark-dev libxtst-dev
  xvfb xauth x11-utils mesa-utils dpkg-dev file desktop-file-utils lintian appstream librsvg2-bin
)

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
