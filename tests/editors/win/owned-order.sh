#!/bin/bash
# The editor's owned windows stay above their owners on a virtual X display, where the system raises
# a window that takes the keyboard above its own palettes: the tables of OwnedWindowOrderWndTest.cpp,
# with the mouse itself, in seven parts: `stage` (the stage editor's palettes and group window, a data
# sheet, and its first states), `stage_reshown` (the editor shown again after the world map closes,
# after a dialog closes while a tooltip shows, after a menu while a palette has the keyboard, and
# after a minimise), `stage_states` (the editor after a sheet or a dialog closes, dragged over its
# palettes beside it, and a box waiting over it; the two parts took as long as each other, idle and
# on a loaded machine) and `stage_presses` (a palette pressed where another covers it, and palettes
# shown again under a tooltip); `worldmap` (the world map's chip palette and its first ten openings;
# the map with its chip palette inside it after a restart is photographed), `worldmap_states` (its
# event palette and its other states) and `worldmap_moves` (a menu of the map, and the map dragged
# over its palette). Each row's progress shows as it comes.
# Usage: owned-order.sh BUILD_DIR stage|stage_reshown|stage_states|stage_presses|worldmap|worldmap_states|worldmap_moves
set -u
build=$(cd "$1" && pwd)
part=${2:-}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# rows SUITE N...: the filter for those rows of a table whose rows are tests of their own.
rows() {
  local suite=$1 filter="" row
  shift
  for row in "$@"; do filter+="${filter:+:}Rows/$suite.*/$row"; done
  echo "$filter"
}
case $part in
  stage) suite="Rows/StageEditorOwnedOrderTest.*:$(rows StageEditorStatesTest 0 1 2)" ;;
  stage_reshown) suite=$(rows StageEditorStatesTest 3 6 7 9) ;;
  stage_states) suite=$(rows StageEditorStatesTest 4 5 8 10) ;;
  stage_presses) suite=$(rows StageEditorStatesTest 11 12) ;;
  worldmap) suite="$(rows WorldMapOwnedOrderTest 0):$(rows WorldMapStatesTest 0)" ;;
  worldmap_states) suite="$(rows WorldMapOwnedOrderTest 1):$(rows WorldMapStatesTest 1 2 3 6)" ;;
  worldmap_moves) suite=$(rows WorldMapStatesTest 4 5) ;;
  *) echo "FAILED: usage: owned-order.sh BUILD_DIR stage|stage_reshown|stage_states|stage_presses|worldmap|worldmap_states|worldmap_moves"; exit 1 ;;
esac
work=$build/testwork/editors_owned_order_$part
rm -rf "$work"
mkdir -p "$work"

source "$here/../../../tools/wine/virtual-display.sh" "$build" "$work" 1024x768
(cd "$work" && vx_own_desktop "$build" "$build/tests/wintest_editors.exe" --gtest_filter="$suite" >"$work/wine.log" 2>&1) &
runner=$!
follow_progress $runner

[ $part = worldmap ] && shoot 0 '' worldmap_chip_palette.png
wait $runner
tests_ended $? "the owned windows' table"
echo "pictures and log in $work"
