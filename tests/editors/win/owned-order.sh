#!/bin/bash
# The editor's owned windows stay above their owners on a virtual X display, where the system raises
# a window that takes the keyboard above its own palettes: the tables of OwnedWindowOrderWndTest.cpp,
# with the mouse itself, in two parts: `stage` (the stage editor's palettes and group window, a data
# sheet) and `worldmap` (the world map's two palettes; the map with its chip palette inside it after
# a restart is photographed). Usage: owned-order.sh BUILD_DIR stage|worldmap
set -u
build=$(cd "$1" && pwd)
part=${2:-}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
case $part in
  stage) suite="Rows/StageEditorOwnedOrderTest.*:Rows/StageEditorStatesTest.*" ;;
  worldmap) suite="Rows/WorldMapOwnedOrderTest.*:Rows/WorldMapStatesTest.*" ;;
  *) echo "FAILED: usage: owned-order.sh BUILD_DIR stage|worldmap"; exit 1 ;;
esac
work=$build/testwork/editors_owned_order_$part
rm -rf "$work"
mkdir -p "$work"

source "$here/../../../tools/wine/virtual-display.sh" "$build" "$work" 1024x768
(cd "$work" && exec wine "$build/tests/wintest_editors.exe" --gtest_filter="$suite" >"$work/wine.log" 2>&1) &
runner=$!

[ $part = worldmap ] && shoot 0 '' worldmap_chip_palette.png
wait $runner
tests_ended $? "the owned windows' table"
echo "pictures and log in $work"
