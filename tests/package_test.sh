#!/usr/bin/env bash
# The Debian package as a teacher would get it: build it with cpack from the
# build tree, check its control fields and contents, run lintian, check its
# changelog, copyright and manual page, validate the menu entry
# and the AppStream metadata, check that this machine has what it depends
# on, unpack it into a scratch root and start the program there from the
# menu entry's own command.
#
# usage: package_test.sh <build folder> <output folder>
set -euo pipefail

build=$1
out=$2
app_id=io.github.zahyou.zahyou

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

rm -rf "$out"
mkdir -p "$out"
(cd "$build" && cpack -G DEB -B "$out" >"$out/cpack.log" 2>&1) || {
  cat "$out/cpack.log" >&2
  fail "cpack"
}
debs=("$out"/*.deb)
((${#debs[@]} == 1)) || fail "expected one .deb, found: ${debs[*]}"
deb=${debs[0]}
echo "package: $deb"

field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == zahyou ]] || fail "Package: $(field Package)"
[[ $(field Architecture) == "$(dpkg --print-architecture)" ]] || fail "Architecture: $(field Architecture)"
depends=$(field Depends)
echo "Depends: $depends"
# From dpkg-shlibdeps, and the fonts the window's text is drawn with.
for needed in libc6 libqt6core6 libqt6gui6 libqt6widgets6 fonts-ipafont-gothic fonts-ipafont-mincho \
  qt6-translations-l10n; do
  [[ ", $depends," == *", $needed"[\ ,]* ]] || fail "Depends lacks $needed"
done

# Exactly these files, nothing else.
expected_files="./usr/bin/zahyou
./usr/share/applications/$app_id.desktop
./usr/share/doc/zahyou/changelog.gz
./usr/share/doc/zahyou/copyright
./usr/share/icons/hicolor/scalable/apps/zahyou.svg
./usr/share/man/ja/man1/zahyou.1.gz
./usr/share/man/man1/zahyou.1.gz
./usr/share/metainfo/$app_id.metainfo.xml"
files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sort)
[[ $files == "$expected_files" ]] || fail "contents:"$'\n'"$files"

# Debian's own checks, as the school's IT staff run them: no error and no
# warning. What lintian says below that is shown.
lintian --info --fail-on error,warning "$deb" >"$out/lintian.log" 2>&1 || {
  cat "$out/lintian.log" >&2
  fail "lintian"
}
grep -v '^running with root privileges' "$out/lintian.log" || true

root=$out/root
dpkg-deb -x "$deb" "$root"

# The changelog's latest entry is this version; the copyright file is in
# the machine-readable format; the manual page renders without a warning
# and tells of the link argument.
zcat "$root/usr/share/doc/zahyou/changelog.gz" | head -1 | grep -qF "zahyou ($(field Version))" ||
  fail "changelog's latest entry is not $(field Version)"
head -1 "$root/usr/share/doc/zahyou/copyright" |
  grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "copyright is not machine-readable"
for page in "$root/usr/share/man/ja/man1/zahyou.1.gz" "$root/usr/share/man/man1/zahyou.1.gz"; do
  # col -b: the plain text, without the overstrikes of bold and underline.
  rendered=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 "$page" 2>"$out/man.log" |
    col -b) || fail "man $page"
  [[ ! -s $out/man.log ]] || fail "man $page: $(cat "$out/man.log")"
  for word in 書式 リンク hide= anim= ZAHYOU_SITE_URL; do
    [[ $rendered == *"$word"* ]] || fail "the manual page lacks $word"
  done
done
desktop=$root/usr/share/applications/$app_id.desktop
metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml

desktop-file-validate "$desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
# Also checks that the metadata's launchable is the entry installed beside it.
appstreamcli validate-tree --no-net "$root" || fail "appstreamcli validate-tree"

entry() { sed -n "s/^$1=//p" "$desktop" | head -1; }
[[ $(entry Categories) == "Education;Math;" ]] || fail "Categories: $(entry Categories)"
icon=$(entry Icon)
[[ -f $root/usr/share/icons/hicolor/scalable/apps/$icon.svg ]] || fail "no icon $icon"
xmllint --noout "$root/usr/share/icons/hicolor/scalable/apps/$icon.svg" || fail "icon is no XML"
release=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -1)
[[ $release == "$(field Version)" ]] || fail "metadata's latest release $release, package $(field Version)"

# Every dependency is satisfied here, as installing the package would need.
IFS=',' read -ra clauses <<<"$depends"
for clause in "${clauses[@]}"; do
  satisfied=false
  IFS='|' read -ra alternatives <<<"$clause"
  for alternative in "${alternatives[@]}"; do
    read -r name op version <<<"$(tr -d '()' <<<"$alternative")"
    installed=$(dpkg-query -W -f='${Status} ${Version}' "$name" 2>/dev/null | sed -n 's/^install ok installed //p')
    [[ -n $installed ]] || continue
    if [[ -z ${op:-} ]] || dpkg --compare-versions "$installed" "$op" "$version"; then
      satisfied=true
      break
    fi
  done
  $satisfied || fail "dependency not satisfied here: $clause"
done

# The menu entry's command, found on a PATH of the package's own bin only,
# runs the program; it keeps running until it is stopped.
exec_line=$(entry Exec)
command=${exec_line%% *}
program=$(PATH=$root/usr/bin command -v "$command") || fail "Exec=$exec_line is not in the package"
QT_QPA_PLATFORM=offscreen "$program" >"$out/program.log" 2>&1 &
pid=$!
sleep 1
if ! kill -0 "$pid" 2>/dev/null; then
  cat "$out/program.log" >&2
  fail "the program did not keep running"
fi
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
((status == 128 + 15)) || fail "the program ended with status $status, not by the signal"
echo "started $program from Exec=$exec_line and stopped it"
