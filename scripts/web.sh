#!/usr/bin/env bash
# Builds the web edition into build-web/site/ and serves that folder at
# http://127.0.0.1:8000/ (another port with ZAHYOU_WEB_PORT).
#
#   ./scripts/web.sh                 install what is missing, build, serve
#   ./scripts/web.sh --build-only    build only
#   ./scripts/web.sh --module DIR    take zahyou.js and zahyou.wasm from DIR
#                                    instead of building them
#
# The site folder is self-contained and every URL in it is relative, so it can
# be copied anywhere on any static web server.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

build_only=0
module_dir=
while (($#)); do
  case $1 in
    --build-only) build_only=1 ;;
    --module) module_dir=$(cd "${2:?--module needs a folder}" && pwd); shift ;;
    *) echo "usage: $0 [--build-only] [--module DIR]" >&2; exit 2 ;;
  esac
  shift
done

"$root/scripts/setup.sh"

build=$root/build-web
site=$build/site
# fontTools, brotli and selenium are Debian's; another python3 may come first
# on PATH.
python=/usr/bin/python3

if [[ -z $module_dir ]]; then
  # Debian's emscripten finds its node modules only through NODE_PATH.
  export NODE_PATH=/usr/share/nodejs
  emcmake cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DZAHYOU_BUILD_TESTS=OFF >/dev/null
  cmake --build "$build" --target zahyou -j"$(nproc)"
  module_dir=$build/app
fi
for f in zahyou.js zahyou.wasm; do
  [[ -f $module_dir/$f ]] || { echo "web.sh: $module_dir/$f missing" >&2; exit 1; }
done

# The icons, drawn from the program's SVG by headless Chromium (ImageMagick
# here has no SVG reader). Only redrawn when the SVG changes.
icons=$build/icons
svg=$root/packaging/zahyou.svg
mkdir -p "$icons"
for size in 192 512; do
  png=$icons/icon-$size.png
  [[ -f $png && $png -nt $svg ]] && continue
  work=$(mktemp -d)
  cp "$svg" "$work/zahyou.svg"
  cat >"$work/icon.html" <<'EOF'
<!DOCTYPE html>
<html><head><meta charset="utf-8"><style>
html, body { margin: 0; background: transparent; }
img { display: block; width: 100vw; height: 100vh; }
</style></head><body><img src="zahyou.svg" alt=""></body></html>
EOF
  if ! chromium --headless=new --no-sandbox --disable-gpu --disable-dev-shm-usage \
      --disable-background-networking --disable-component-update --disable-sync \
      --no-first-run --user-data-dir="$work/profile" --hide-scrollbars \
      --force-device-scale-factor=1 --default-background-color=00000000 \
      --window-size="$size,$size" --screenshot="$work/icon.png" \
      "file://$work/icon.html" >"$work/log" 2>&1 || [[ ! -s $work/icon.png ]]; then
    cat "$work/log" >&2
    rm -rf "$work"
    echo "web.sh: could not draw $png" >&2
    exit 1
  fi
  mv "$work/icon.png" "$png"
  rm -rf "$work"
done

rm -rf "$site"
mkdir -p "$site"
cp -R "$root/app/web/." "$site/"
cp "$module_dir/zahyou.js" "$module_dir/zahyou.wasm" "$root/platform/web/widgets.css" "$site/"
cp "$svg" "$icons/icon-192.png" "$icons/icon-512.png" "$site/"
"$python" "$root/scripts/web_fonts.py" "$site"

# The page names its files with their contents' hashes, and the service
# worker caches every file of the site under a name that changes with any.
"$python" "$root/scripts/stamp_site.py" "$site"

echo "web.sh: site in $site ($(du -sk "$site" | cut -f1) KiB)"
if ((build_only)); then
  exit 0
fi

port=${ZAHYOU_WEB_PORT:-8000}
echo "Serving the web edition at http://127.0.0.1:$port/ (Ctrl+C stops)"
# Python's server sends application/wasm and application/manifest+json for
# those files, as the browser needs.
exec "$python" -m http.server "$port" --bind 127.0.0.1 --directory "$site"
