#!/usr/bin/env bash
# Installs every Debian package the build, the program and the tests need,
# and the node modules of the browser tests (npm ci).
# Idempotent: packages already present are skipped, and apt is not touched
# at all when nothing is missing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

packages=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libgif-dev libqrencode-dev qt6-multimedia-dev libboost-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  fonts-ipafont-gothic fonts-ipafont-mincho
  qt6-translations-l10n
  xvfb xdotool xclip x11-apps imagemagick time locales openbox zbar-tools
  clang libclang-rt-14-dev
  dpkg-dev file desktop-file-utils appstream libxml2-utils lintian man-db bsdextrautils
  emscripten chromium chromium-driver python3-selenium python3-fonttools python3-brotli
  webkit2gtk-driver libwebkit2gtk-4.1-0 firefox-esr nodejs
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
# Debian's node comes without npm; a node that brings its own npm (and
# conflicts with Debian's) needs none.
if ! command -v npm >/dev/null; then
  missing+=(npm)
fi

# puppeteer-core for the Firefox browser tests and axe-core, which they
# inject into the page, exactly as locked; neither downloads a browser. Skipped when node_modules was installed from this
# very lock file.
install_node_modules() {
  local dir=$root/tests/web
  if cmp -s "$dir/package-lock.json" "$dir/node_modules/.zahyou-lock" 2>/dev/null; then
    return
  fi
  echo "Installing the browser tests' node modules"
  (cd "$dir" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
  cp "$dir/package-lock.json" "$dir/node_modules/.zahyou-lock"
}

if ((${#missing[@]} == 0)); then
  install_node_modules
  exit 0
fi

sudo=()
if [[ $(id -u) -ne 0 ]]; then
  sudo=(sudo)
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
install_node_modules
