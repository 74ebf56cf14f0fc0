#!/bin/bash
# The real editor keeps its palettes above their owners on a virtual X display, driven with the
# mouse and the keys by OwnedOrderRunTest.cpp, in three parts: `stage` (the stage editor's block
# palettes through stage openings, a restart, windows closing, a restore and boxes), `worldmap_reopens`
# (the world map's chip palette as the map opens again and again) and `worldmap` (its chip palette
# while its save question waits, and its event palette); each row's progress shows as it comes.
# Usage: owned-order-run.sh BUILD_DIR stage|worldmap_reopens|worldmap
set -u
build=$(cd "$1" && pwd)
part=${2:-}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
case $part in
  stage) test=TheStageEditorsPalettesStayAboveIt ;;
  worldmap_reopens) test=TheWorldMapsChipPaletteStaysAboveItAsTheMapOpensAgain ;;
  worldmap) test=TheWorldMapsPalettesStayAboveIt ;;
  *) echo "FAILED: usage: owned-order-run.sh BUILD_DIR stage|worldmap_reopens|worldmap"; exit 1 ;;
esac
work=$build/testwork/e2e_owned_order_$part
rm -rf "$work"
mkdir -p "$work"

source "$here/../../tools/wine/virtual-display.sh" "$build" "$work" 1024x768
(cd "$work" && vx_own_desktop "$build" "$build/tests/e2e_editor.exe" --gtest_filter="OwnedOrderRunTest.$test" >"$work/wine.log" 2>&1) &
runner=$!
follow_progress $runner
wait $runner
tests_ended $? "the editor's owned windows"
echo "log in $work"
