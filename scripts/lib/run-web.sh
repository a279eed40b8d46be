# scripts/run --web: builds the site, serves it on 127.0.0.1 as a production server would
# (compressed, with validators and Cache-Control: no-cache: scripts/lib/serve-site.py) and
# prints the address. With a display it serves until Ctrl+C; with none it saves a screenshot
# taken in headless Chromium and stops. Browsers trust 127.0.0.1 as they trust https, so the page served here installs
# and keeps its files for offline use.
set -euo pipefail
cd "$(dirname "$0")/../.."
. scripts/lib/packages.sh

ensure_packages "${WEB_PACKAGES[@]}" "${WEB_TEST_PACKAGES[@]}"
bash scripts/build-web >/dev/null

fifo=$(mktemp -u) && mkfifo "$fifo"
python3 -u scripts/lib/serve-site.py build-web/site >"$fifo" 2>/dev/null &
server=$!
profile=$(mktemp -d)
trap 'kill $server 2>/dev/null || true; rm -rf "$fifo" "$profile"' EXIT
# "Serving HTTP on 127.0.0.1 port 41234 (http://127.0.0.1:41234/) ..."
read -r -t 20 line <"$fifo" || { echo "error: the site's server did not start" >&2; exit 1; }
port=$(sed -n 's/.* port \([0-9]*\) .*/\1/p' <<<"$line")
address="http://127.0.0.1:$port/"
echo "The page: $address (the single file, to open from disk: $(pwd)/build-web/site/veirosa-single.html)"

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  echo "Open it in a browser; Ctrl+C stops the server."
  wait "$server"
  exit 0
fi

echo "No display: taking a screenshot in headless Chromium."
mkdir -p out
# The time budget lets the page load its module and draw its first frame before the picture.
# Chromium will not start as root with its sandbox; anyone else keeps it.
sandbox=()
[ "$(id -u)" -eq 0 ] && sandbox=(--no-sandbox)
timeout 120 chromium --headless=new "${sandbox[@]}" --use-gl=angle --use-angle=swiftshader --enable-unsafe-swiftshader \
  --force-device-scale-factor=1 --disable-gpu-sandbox --disable-background-networking --disable-component-update \
  --disable-sync --no-first-run --user-data-dir="$profile" --window-size=1024,768 --virtual-time-budget=10000 \
  --screenshot="$(pwd)/out/screenshot-web.png" "$address" >/dev/null 2>&1 || true
[ -s out/screenshot-web.png ] || { echo "error: Chromium took no screenshot" >&2; exit 1; }
echo "Screenshot saved to $(pwd)/out/screenshot-web.png"
