#!/bin/bash
# The editor's owned windows (the stage editor's palettes and group window, the world map's two
# palettes, a data sheet) stay above their owners on a virtual X display, where the system raises a
# window that takes the keyboard above its own palettes: the table of OwnedWindowOrderWndTest, with
# the mouse itself. The world map with its chip palette inside it, after a restart, is photographed.
# Usage: owned-order.sh BUILD_DIR
set -u
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=$build/testwork/editors_owned_order
rm -rf "$work"
mkdir -p "$work"

source "$here/../../../tools/wine/virtual-display.sh" "$build" "$work" 1024x768
(cd "$work" && exec wine "$build/tests/wintest_editors.exe" \
  --gtest_filter='Rows/OwnedWindowOrderWndTest.*' >"$work/wine.log" 2>&1) &
runner=$!

shoot 0 '' worldmap_chip_palette.png
wait $runner
rc=$?
wineserver -k; wineserver -w
grep -a -E '^\[ +(OK|FAILED|SKIPPED) +\]' "$work/wine.log"
[ $rc -eq 0 ] || { cat "$work/wine.log"; echo "FAILED: the owned windows' table"; exit 1; }
grep -aq 'SKIPPED' "$work/wine.log" && { echo "FAILED: the table did not run on the display"; exit 1; }
echo "screenshot in $work"
