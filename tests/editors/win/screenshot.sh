#!/bin/bash
# The character data sheet's four pages and the element editors' dialogs, the command dialogs of
# the flow of commands, and the block and item data sheets with the item effect command chooser
# on the factory project, on a virtual X display:
# the layout test holds each window on screen and announces it with a file "shot-N.ready"; each
# is photographed then and checked for labels drawn with glyphs (tests/e2e/glyphs.cpp). The shots
# come in two parts, each a test of its own: the character sheet with its dialogs, and the command
# dialogs with the block and item sheets.
# Usage: screenshot.sh BUILD_DIR chara|commands
set -u
build=$(cd "$1" && pwd)
part=${2:-}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
wine_tools=$here/../../../tools/wine

fail() { echo "FAILED: $*"; exit 1; }

# Each shot: its number, the window's title and the picture's name (and "picture" for one without
# labels to check).
case $part in
  chara)
    filter=LayoutWndTest.EveryLabelFitsInsideItsControl
    shots=("0 ^キャラデータ$ page1" "1 ^キャラデータ$ page2" "2 ^キャラデータ$ page3" "3 ^キャラデータ$ page4"
           "4 ^条件$ cond_chooser" "5 ^ステータス条件$ cond_status" "6 ^距離条件$ cond_distance"
           "7 ^コマンド$ command_chooser" "8 ^キー条件$ key_condition" "9 ^グラフィック$ picker picture"
           "10 ^キャラのグループ情報$ group_window") ;;
  commands)
    filter=LayoutWndTest.CommandDialogsOnTheFactoryProject:LayoutWndTest.BlockAndItemSheetsOnTheFactoryProject
    shots=("11 ^直線移動$ move_straight" "12 ^コードの実行$ code" "13 ^ウエイト$ wait" "14 ^向き変更$ turn"
           "15 ^ジャンプ$ jump" "16 ^フローの操作$ flow_operation" "17 ^フローの変更$ item_flow_change"
           "18 ^メッセージ$ message" "19 ^アレンジ$ arrange" "20 ^ループ$ loop" "30 ^ブロックデータ$ block_sheet"
           "31 ^アイテムデータ$ item_page1" "32 ^アイテムデータ$ item_effects" "33 ^コマンド$ item_command_chooser") ;;
  *) fail "usage: screenshot.sh BUILD_DIR chara|commands" ;;
esac
work=$build/testwork/editors_screenshot_$part
rm -rf "$work"
mkdir -p "$work"

source "$wine_tools/virtual-display.sh" "$build" "$work" 1024x768
(cd "$work" && vx_own_desktop "$build" "$build/tests/wintest_editors.exe" --gtest_filter=$filter >"$work/wine.log" 2>&1) &
runner=$!

for entry in "${shots[@]}"; do
  read -r number title name <<<"$entry"
  shoot "$number" "$title" "$name.png"
done
wait $runner
rc=$?
wineserver -k; wineserver -w
[ $rc -eq 0 ] || { cat "$work/wine.log"; fail "the layout test failed"; }

for entry in "${shots[@]}"; do
  read -r _ _ shot kind <<<"$entry"
  [ -z "$kind" ] || continue
  counts=$(convert "$work/$shot.png" -bordercolor '#F0F0F0' -border 10 -shave 16x16 -colorspace Gray -depth 8 \
    -compress none pgm:- | "$build/glyphs" 12)
  glyphs=$?
  echo "$shot.png: text lines, ink segments, distinct shapes: $counts"
  [ $glyphs -eq 0 ] || fail "the labels are not drawn with glyphs (see $work/$shot.png)"
done
echo "screenshots in $work"
