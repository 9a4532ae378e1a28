#!/usr/bin/env bash
# Checks the pack's desktop files with the tools a distribution checks them with:
#   desktop_files_test.sh <folder of the desktop files> <program>...
# - every program has its entry <id>.desktop ("korimbo" for the pack, "korimbo-<program>" for a
#   game), which desktop-file-validate passes without an error or a warning, whose Icon and
#   StartupWMClass are its id, whose Exec starts the program by the same id (the name an installed
#   pack links on the games path) and whose categories begin with Game;
# - the AppStream metainfo passes appstreamcli without an error or a warning;
# - the manual page renders without a warning.
set -uo pipefail
folder=$1
shift
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

for tool in desktop-file-validate appstreamcli groff; do
  if ! command -v "$tool" >/dev/null; then
    echo "FAIL: $tool is missing (scripts/setup.sh installs the packages of scripts/packages.txt)"
    exit 1
  fi
done

field() { sed -n "s/^$2=//p" "$1"; }

for program in "$@"; do
  if [ "$program" = korimbo ]; then id=korimbo; else id="korimbo-$program"; fi
  file="$folder/$id.desktop"
  if [ ! -f "$file" ]; then
    fail "$file is missing"
    continue
  fi
  out=$(desktop-file-validate "$file" 2>&1)
  if [ $? -ne 0 ] || [ -n "$out" ]; then fail "$file: $out"; fi
  [ "$(field "$file" Icon)" = "$id" ] || fail "$file: Icon is not $id"
  [ "$(field "$file" StartupWMClass)" = "$id" ] || fail "$file: StartupWMClass is not $id"
  [ "$(field "$file" Exec)" = "$id" ] || fail "$file: Exec does not start $id"
  [ "$(field "$file" Type)" = Application ] || fail "$file: Type is not Application"
  case "$(field "$file" Categories)" in
    Game\;*) ;;
    *) fail "$file: the categories do not begin with Game;" ;;
  esac
  [ -n "$(field "$file" 'Name\[hu\]')" ] || fail "$file: no Hungarian name"
  [ -n "$(field "$file" 'Comment\[hu\]')" ] || fail "$file: no Hungarian comment"
done
# No entry that no program starts.
for file in "$folder"/*.desktop; do
  id=$(basename "$file" .desktop)
  program=${id#korimbo-}
  [[ " $* " == *" $program "* ]] || fail "$file belongs to no program"
done

# The pack's ids are plain names on purpose (the entry, the icon and the window class are all
# "korimbo"), so the reverse-DNS advice is only a remark; anything else fails.
metainfo="$folder/korimbo.metainfo.xml"
out=$(appstreamcli validate --no-net --override=cid-desktopapp-is-not-rdns=info "$metainfo" 2>&1)
if [ $? -ne 0 ]; then fail "$metainfo: $out"; fi
grep -q '<launchable type="desktop-id">korimbo.desktop</launchable>' "$metainfo" \
  || fail "$metainfo: does not launch korimbo.desktop"

# Rendered for a UTF-8 terminal, as man does; every warning counts.
page="$folder/korimbo.6"
out=$(groff -ww -man -Tutf8 "$page" 2>&1 >/dev/null)
if [ $? -ne 0 ] || [ -n "$out" ]; then fail "$page: $out"; fi

if [ "$failures" -ne 0 ]; then
  echo "$failures problems in the desktop files"
  exit 1
fi
echo "The desktop entries, the metainfo and the manual page are sound."
