#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR with `cmake --install` and checks the layout:
#   install_test.sh <build folder> "<programs>" "<modules>" "<games>"
# - every program and module, the generated data, the delivered settings and the korimbo.installed
#   marker in lib/korimbo, and no korimbo.cfg anywhere (the build's program folder has one);
# - games/korimbo and games/korimbo-<game>: relative links that resolve to the programs;
# - the desktop entries, the metainfo, the manual page, every icon and the copyright file;
# - nothing written outside DESTDIR, and no marker in the build's own program folder.
set -uo pipefail
build=$1
read -r -a programs <<<"$2"
read -r -a modules <<<"$3"
read -r -a games <<<"$4"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

stage=$(mktemp -d "${TMPDIR:-/tmp}/korimbo-install.XXXXXX")
trap 'rm -rf "$stage"' EXIT
# A prefix nobody has: whatever lands there instead of under DESTDIR shows.
prefix="/opt/korimbo-install-test-$$"
if ! out=$(DESTDIR="$stage" cmake --install "$build" --prefix "$prefix" 2>&1); then
  echo "FAIL: cmake --install: $out"
  exit 1
fi
[ -e "$prefix" ] && fail "the install wrote to $prefix outside DESTDIR"
root="$stage$prefix"
lib="$root/lib/korimbo"

[ -f "$build/bin/korimbo.cfg" ] || fail "the build's program folder has no korimbo.cfg to leave out"
[ -e "$build/bin/korimbo.installed" ] && fail "the build's program folder has the korimbo.installed marker"
[ -z "$(find "$stage" -name korimbo.cfg)" ] || fail "korimbo.cfg installed: $(find "$stage" -name korimbo.cfg)"

for program in "${programs[@]}"; do
  [ -f "$lib/$program" ] && [ -x "$lib/$program" ] || fail "lib/korimbo/$program is missing or not executable"
done
for module in "${modules[@]}"; do
  [ -f "$lib/$module.so" ] || fail "lib/korimbo/$module.so is missing"
done
for folder in Cardsets Pieces images; do
  [ -n "$(find "$lib/$folder" -name '*.bmp' 2>/dev/null)" ] || fail "lib/korimbo/$folder has no pictures"
done
[ -s "$lib/music.dat" ] || fail "lib/korimbo/music.dat is missing"
cmp -s "$lib/korimbo.defaults.cfg" "$build/data/korimbo.defaults.cfg" \
  || fail "lib/korimbo/korimbo.defaults.cfg is not the delivered settings"
[ "$(wc -l <"$lib/korimbo.installed" 2>/dev/null)" = 1 ] || fail "lib/korimbo/korimbo.installed is not one line"

for program in korimbo "${games[@]}"; do
  if [ "$program" = korimbo ]; then id=korimbo; else id="korimbo-$program"; fi
  link="$root/games/$id"
  if [ ! -L "$link" ]; then
    fail "games/$id is not a link"
  else
    [ "$(readlink "$link")" = "../lib/korimbo/$program" ] || fail "games/$id points to $(readlink "$link")"
    [ -x "$link" ] && [ "$(readlink -f "$link")" = "$(readlink -f "$lib/$program")" ] \
      || fail "games/$id does not resolve to lib/korimbo/$program"
  fi
  entry="$root/share/applications/$id.desktop"
  [ -f "$entry" ] || fail "share/applications/$id.desktop is missing"
  [ "$(sed -n 's/^Exec=//p' "$entry" 2>/dev/null)" = "$id" ] || fail "$id.desktop does not start $id"
  for size in 16 22 24 32 48 64 128 256; do
    [ -s "$root/share/icons/hicolor/${size}x$size/apps/$id.png" ] || fail "the ${size} px icon of $id is missing"
  done
  [ -s "$root/share/icons/hicolor/scalable/apps/$id.svg" ] || fail "the scalable icon of $id is missing"
done
[ -z "$(find "$root/share/icons" -name 'contact-sheet*')" ] || fail "the contact sheet is installed"
[ -f "$root/share/metainfo/korimbo.metainfo.xml" ] || fail "the metainfo is missing"
[ -f "$root/share/man/man6/korimbo.6" ] || fail "the manual page is missing"

copyright="$root/share/doc/korimbo/copyright"
if [ ! -f "$copyright" ]; then
  fail "share/doc/korimbo/copyright is missing"
else
  head -n 1 "$copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' \
    || fail "the copyright file is not in the machine-readable format"
  grep -q '^License: GPL-3+$' "$copyright" || fail "the copyright file does not give the pack's licence"
  for deck in "$lib"/Cardsets/*/; do
    deck=$(basename "$deck")
    grep -qxF "Files: lib/korimbo/Cardsets/$deck/*" "$copyright" || fail "the copyright file does not name the deck $deck"
  done
  grep -q '^Files: lib/korimbo/Pieces/\*$' "$copyright" || fail "the copyright file does not name the piece sets"
  # Every licence a Files paragraph names is spelled out in a paragraph of its own.
  while IFS= read -r name; do
    [ -n "$(awk -v l="License: $name" '$0 == l { getline n; if (n ~ /^ /) print "y" }' "$copyright")" ] \
      || fail "the copyright file does not spell out the licence $name"
  done < <(sed -n 's/^License: //p' "$copyright" | sed 's/ and /\n/g' | sort -u)
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures problems in the installed layout"
  exit 1
fi
echo "The installed layout is complete."
