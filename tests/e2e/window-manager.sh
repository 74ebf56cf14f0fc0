#!/bin/bash
# With a window manager the editor's windows are the manager's: the editor on the factory project on
# a virtual display where the manager runs (openbox or xfwm4), another program (an xterm) opened over
# it, all driven with the mouse and keys. In the screen's stacking, the other program clicked comes
# above the editor's window and its palettes, also after a menu of the editor opened while a palette
# had the keyboard and after a dialog of the editor closed, and a click on the editor's caption brings
# the editor above it again; the block palettes and the world map's chip palette, dragged inside their
# owners, lie above them after the stage opens again, after the manager minimises and restores the
# editor, after the database closes and after the map opens again, and a dialog opens above the
# palettes. After the stage opens again, the restore, the database closing and the world map closing,
# the keys typed reach the stage editor, which the manager shows as the active window: Alt+P opens its
# Project menu. A click on a palette's title bar gives it the keyboard (Alt+D opens its menu), one on
# the editor's title bar gives it back, in its middle and 2 px below the frame's top edge, also after
# another program's always-on-top window came and went.
# With the pointer resting over a palette, and again on the desktop, never clicked: as a sheet closes
# (stage settings, project options), a dialog closes (stage options, new stage), a stage opens by the
# keys, and the editor is minimised and restored, the stage editor keeps the keyboard and the manager
# shows it active; so it does as a dialog and a sheet close with its palettes hidden. A sheet closes as fast after a restore as before it. The block palettes dragged
# over the editor again and again lie where they were dropped.
# After each step the display settles: the editor and the manager do not restack each other without
# end.
# A click where the pointer rested as a sheet closed, without a move, gives the window it lands on the
# keyboard: inside a palette after the stage settings closed, on the map after a palette's data sheet
# closed. With another program's window clicked, a click on a title bar of the editor's where the
# pointer came to rest gives that window the keyboard, above the other program.
# The author's choice of the other program stands: clicked as a sheet closes (once the editor's
# window is back, at the close key, or up to 300 ms after) or switched to by the manager's keys once
# it closed, or as it closes or opens (Alt held 0.3 s and 0.8 s), it keeps the keyboard; each word
# judged is typed once the manager has moved the display's focus there. A test play's game comes up
# above the editor with the keyboard, and as it ends, the keys come back to the stage editor. A
# waiting dialog the author left for the other program and came back to gives the keyboard back as it
# closes, or to the box that follows it; a tooltip leaves the keyboard where it was. No window of the
# editor's that the author did not open is ever listed by the manager or left on the screen.
# The checks run in parts, each from a start of its own: the stacking and the clicks, after a menu
# (order), the stage opened again (order-stage), after a restore (order-restore), after the database
# (order-database), after another program's window (order-ontop), after a dialog (order-dialog), or
# after the world map (order-map); the keyboard with the pointer resting over a palette or on the
# desktop, as sheets close (resting-palette, resting-desktop), as dialogs close (dialogs-palette,
# dialogs-desktop), as they close with no palette beside the stage editor (dialogs-alone) or as a stage
# opens and the editor comes back (reopens-palette, reopens-desktop);
# the clicks where the pointer rested, inside a palette (resting-clicks) and on the map (map-clicks),
# and on a title bar after another program took the keyboard (titles-rested);
# the other program chosen as a sheet closes (click-away), switched to as a sheet closes or opens
# (switch-closes, switch-opens), a test play's game (test-play), a waiting dialog visited (dialog-visits),
# a tooltip (tooltip); the sheet's close before and after a restore (close-times); and the palettes
# dragged over the editor again and again (drags).
# Usage: window-manager.sh BUILD_DIR MANAGER PART (MANAGER openbox or xfwm4)
set -u
build=$(cd "$1" && pwd)
manager=$2
part=$3
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=$build/testwork/e2e_window_manager_${manager}_$part
rm -rf "$work"
mkdir -p "$work/run"
: >"$work/tips"
cp -r "$build/project/bmp" "$build/project/e_bmp" "$work/run/"
cp -r "$build/project/default" "$work/run/data"

source "$here/../../tools/wine/virtual-display.sh" "$build" "$work" 1024x768 "$manager"
# Every window the manager lists and every window shown without it, from before the editor starts,
# and the window the manager shows active, as they come (tests/e2e/WindowWatch.c).
"$build/tests/window-watch" >"$work/windows.log" 2>&1 &
window_watch=$!
# The editor's companion on the display says in the editor's log what it read and did.
# A test play's game, where one is played, shows a window of that title (tools/fakegame).
(cd "$work/run" && VX_KEYBOARD_TRACE=1 VX_FAKEGAME_WINDOW=vx-game exec wine "$build/tests/VontarisQuick.exe" \
  >"$work/wine.log" 2>&1) &
# Every change of the root's children (the manager's frames, unmanaged windows): restacks among them.
stdbuf -oL xev -root -event substructure >"$work/root-events.log" 2>&1 &
watcher=$!
trap 'kill $watcher $window_watch 2>/dev/null; vd_end' EXIT
root=$(xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')

fail() {
  import -window root "$work/failed.png"
  wineserver -k
  tail -n 20 "$work/wine.log"
  echo "FAILED: $* (the screen: $work/failed.png)"
  exit 1
}

# window TITLE: the decimal id of the largest mapped window of the manager's whose title begins with
# TITLE (xfwm4 names its frames too), waiting for it (a minute at most: a loaded machine maps a window
# shown just now a little later); empty if none.
window() {
  local id best="" area most=0
  for _ in $(seq 240); do
    for id in $(xdotool search --onlyvisible --name "^$1" 2>/dev/null); do
      managed "$id" || continue
      area=$(xwininfo -id "$id" 2>/dev/null | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w * h}')
      [ "${area:-0}" -gt "$most" ] && { most=$area; best=$id; }
    done
    [ -n "$best" ] && break
    sleep 0.25
  done
  echo "$best"
}

# shown VAR TITLE: the window of that title into VAR, or the test fails.
shown() {
  local id
  id=$(window "$2")
  [ -n "$id" ] || fail "no window $2 on the screen"
  printf -v "$1" '%s' "$id"
}

# gone ID: waits until the window is no longer mapped (a minute at most).
gone() {
  for _ in $(seq 240); do
    xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable' || return 0
    sleep 0.25
  done
  fail "window $1 stays on the screen"
}

# frame ID: the window's child of the root, the manager's frame around it where it has one.
frame() {
  local window=$1 parent
  while parent=$(xwininfo -children -id "$window" 2>/dev/null | sed -n 's/.*Parent window id: \(0x[0-9a-f]*\).*/\1/p') &&
    [ -n "$parent" ] && [ "$parent" != "$root" ]; do
    window=$parent
  done
  printf '%d\n' "$window"
}

# geometry ID: left top width height on the screen.
geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
    /Width:/ {w = $2} /Height:/ {h = $2} END {print x, y, w, h}'
}

# caption ID: the middle of the title bar that the manager's frame puts above the window, into
# caption_x and caption_y.
caption() {
  local outer fx fy fw inner
  outer=$(frame "$1")
  [ "$outer" != "$(printf '%d' "$1")" ] || fail "$(xdotool getwindowname "$1") has no frame of the window manager"
  read -r fx fy fw _ <<<"$(geometry "$outer")"
  read -r _ inner _ _ <<<"$(geometry "$1")"
  caption_x=$((fx + fw / 2))
  caption_y=$(((fy + inner) / 2))
}

# move_to X Y: the pointer moved there, once it lies there (at once where it lies there already, which
# xdotool would wait for a motion that never comes).
move_to() {
  local X Y SCREEN WINDOW
  eval "$(xdotool getmouselocation --shell)"
  [ "$X" -eq "$1" ] && [ "$Y" -eq "$2" ] || xdotool mousemove --sync "$1" "$2"
}

# pointer_free: waits until no client holds the pointer (ten seconds at most): a manager holds it after
# a press on a title bar while it waits for a second click of a double click (xfwm4), which takes the
# next click wherever it lands.
pointer_free() {
  for _ in $(seq 40); do
    "$build/tests/pointer-grabbed" || return 0
    sleep 0.25
  done
  fail "the pointer stays held by another program $1"
}

# click_caption ID: a click in the middle of the window's title bar; the manager then shows it active
# and lets the pointer go.
click_caption() {
  caption "$1"
  move_to "$caption_x" "$caption_y"
  xdotool click 1
  shown_active "$1" "after a click on its title bar"
  pointer_free "after a click on the title bar of $(xdotool getwindowname "$1")"
}

# at_place ID X Y: waits until the window lies at X,Y (ten seconds at most); whether it came to.
at_place() {
  local x y
  for _ in $(seq 40); do
    read -r x y _ _ <<<"$(geometry "$1")"
    [ "$x" -eq "$2" ] && [ "$y" -eq "$3" ] && return 0
    sleep 0.25
  done
  return 1
}

# moved_from ID X Y: waits until the window no longer lies at X,Y (a second at most); whether it moved.
moved_from() {
  local x y
  for _ in $(seq 4); do
    read -r x y _ _ <<<"$(geometry "$1")"
    [ "$x" -ne "$2" ] || [ "$y" -ne "$3" ] && return 0
    sleep 0.25
  done
  return 1
}

# drag_inside WINDOW OWNER DX DY: drags the window by its title bar so that it lies at DX,DY inside
# the owner's window. The pointer goes on moving, as an author's does, until the manager moves the
# window with it, and the button is held until the window lies there; a drag the manager did not
# follow is made again.
drag_inside() {
  local x y ox oy wx wy to_x to_y step
  read -r ox oy _ _ <<<"$(geometry "$2")"
  to_x=$((ox + $3))
  to_y=$((oy + $4))
  for _ in 1 2 3; do
    caption "$1"
    x=$caption_x
    y=$caption_y
    read -r wx wy _ _ <<<"$(geometry "$1")"
    move_to "$x" "$y"
    xdotool mousedown 1
    for step in $(seq 10 2 40); do
      move_to $((x + step)) $((y + step))
      moved_from "$1" "$wx" "$wy" && break
    done
    move_to $((x + to_x - wx)) $((y + to_y - wy))
    at_place "$1" "$to_x" "$to_y"
    xdotool mouseup 1
    pointer_free "after a drag of $(xdotool getwindowname "$1")"
    at_place "$1" "$to_x" "$to_y" && return 0
  done
  fail "$(xdotool getwindowname "$1") was not dragged to $to_x,$to_y"
}

# places_after FRAME FROM: the places the display reported the frame at, from line FROM of the root's
# events on, after it first lay where it lies now; none when it stayed there.
places_after() {
  local x y
  read -r x y _ _ <<<"$(geometry "$1")"
  tail -n +"$2" "$work/root-events.log" | awk -v id="$(printf 'window 0x%x, (' "$1")" -v at="($x,$y)" '
    index($0, id) { match($0, /\([-0-9]+,[-0-9]+\)/); place = substr($0, RSTART, RLENGTH)
      if (place == at) there = 1; else if (there) printf "%s ", place }'
}

# drag_held WINDOW NAME DX DY: drags the palette inside the stage editor's window (drag_inside); once
# the manager had it where it was dropped, it lay nowhere else, the button held or not.
drag_held() {
  local from back
  from=$(($(wc -l <"$work/root-events.log") + 1))
  drag_inside "$1" "$stage" "$3" "$4"
  back=$(places_after "$(frame "$1")" "$from")
  [ -z "$back" ] || fail "$2 went back as it was dragged: it lay at ${back% } after it had come where it was dropped"
}

# file_name TITLE NAME: types the name into the file dialog of that title once the manager shows it
# active and answers it, again while the dialog stays: keys typed as it shows can come before its name
# box takes them.
file_name() {
  local dialog
  shown dialog "$1"
  shown_active "$dialog" "as it opened"
  for _ in $(seq 10); do
    xdotool key Home shift+End
    xdotool type --delay 30 "$2"
    xdotool key Return
    for _ in $(seq 20); do
      xwininfo -id "$dialog" 2>/dev/null | grep -q 'IsViewable' || return 0
      sleep 0.25
    done
  done
  fail "the file dialog $1 took no name"
}

# menus: how many menus of the editor are on the screen (unnamed windows of its own, mapped), the
# tooltips that tip_shows saw not counted: one shown as a menu key is typed hides as the menu opens.
menus() {
  xwininfo -root -children | grep '(has no name): ("vontarisquick.exe" "vontarisquick.exe")  [0-9][0-9][0-9]*x[0-9]' |
    grep -c -v -w -F -f "$work/tips"
}

# menus_wait OP COUNT: waits up to 30 s until the editor's menus on the screen are -gt or -le COUNT;
# whether they came to be.
menus_wait() {
  for _ in $(seq 120); do [ "$(menus)" "$1" "$2" ] && return 0; sleep 0.25; done
  return 1
}

# active_window: the window the manager shows active, in hexadecimal; empty for none.
active_window() {
  xprop -root _NET_ACTIVE_WINDOW | sed -n 's/.*# \(0x[0-9a-f]*\).*/\1/p'
}

# shown_active ID WHEN: waits until the manager shows the window active (half a minute at most), or
# the test fails.
shown_active() {
  local active=""
  for _ in $(seq 120); do
    active=$(active_window)
    [ -n "$active" ] && [ $((active)) -eq "$1" ] && return 0
    sleep 0.25
  done
  fail "the manager shows $(xdotool getwindowname $((active)) 2>/dev/null) active, not $(xdotool getwindowname "$1") $2"
}

# menu_keys KEYS...: the keys typed one by one, each Alt key waiting for the menu it opens.
menu_keys() {
  local key before
  for key in "$@"; do
    before=$(menus)
    xdotool key "$key"
    case $key in alt+[a-z]) menus_wait -gt "$before" || fail "$key opened no menu" ;; esac
  done
}

# keys_reach WINDOW KEY WHEN: the window has the keyboard, the manager showing it as the active one,
# and the menu key typed opens its menu, which Escape closes again.
keys_reach() {
  local before
  shown_active "$1" "$3"
  before=$(menus)
  xdotool key "$2"
  menus_wait -gt "$before" ||
    fail "$2 opened no menu of $(xdotool getwindowname "$1") $3: the keys went to $(xdotool getwindowfocus getwindowname 2>/dev/null)"
  xdotool key Escape Escape
  menus_wait -le "$before"
}

# title_bars WHEN: a click on the stage palette's title bar gives the palette the keyboard, a click on
# the editor's title bar gives it back.
title_bars() {
  click_caption "$own"
  keys_reach "$own" alt+d "after a click on its title bar $1"
  click_caption "$stage"
  keys_reach "$stage" alt+p "after a click on its title bar $1"
  click_top "$own"
  keys_reach "$own" alt+d "after a click 2 px below its frame's top edge $1"
  click_top "$stage"
  keys_reach "$stage" alt+p "after a click 2 px below its frame's top edge $1"
}

# click_top ID: a click 2 px below the top edge of the manager's frame, in its middle.
click_top() {
  local fx fy fw
  read -r fx fy fw _ <<<"$(geometry "$(frame "$1")")"
  move_to $((fx + fw / 2)) $((fy + 2))
  xdotool click 1
  pointer_free "after a click on the top edge of $(xdotool getwindowname "$1")"
}

# manager_menu KEY: the key opens the manager's window menu, a window of the manager's mapped anew.
manager_menu() {
  local before
  before=$(grep -c MapNotify "$work/root-events.log")
  xdotool key "$1"
  for _ in $(seq 40); do [ "$(grep -c MapNotify "$work/root-events.log")" -gt "$before" ] && return 0; sleep 0.25; done
  fail "$1 opened no menu of the manager"
}

# minimise: the manager minimises the stage editor, by its window menu where it has one for it (xfwm4
# offers none for the editor's window: asked as a program asks), and the editor's windows go.
minimise() {
  if [ "$manager" = openbox ]; then
    manager_menu alt+space
    xdotool key n
  else
    xdotool windowminimize "$stage"
  fi
  gone "$stage"
  settled "after the editor was minimised"
}

# restore: the manager's window switch restores the editor.
restore() {
  xdotool key alt+Tab
  shown stage 'ヴォンタリス  '
  settled "after the editor was restored"
}

# rest_at WHERE: where the pointer is to rest, never clicked: over the stage palette's status bar, or
# on the desktop; into rest_x and rest_y, from where the palette lies now.
rest_at() {
  local x y w h
  if [ "$1" = palette ]; then
    read -r x y w h <<<"$(geometry "$own")"
    rest_x=$((x + w / 2))
    rest_y=$((y + h - 5))
  else
    rest_x=1015
    rest_y=755
  fi
}

rest() {
  move_to "$rest_x" "$rest_y"
}

# stage_again: the stage editor and its block palettes, after a stage opened and made them anew.
stage_again() {
  shown stage 'ヴォンタリス  '
  shown common '\[コモン\]ブロックパレット'
  shown own '\[ステージ\]ブロックパレット'
}

# closes_resting TITLE WHERE CLOSE KEYS...: the keys open the window of that title from the stage
# editor; the pointer comes to rest WHERE, and the CLOSE key closes it: the stage editor has the
# keyboard, the manager showing it active.
closes_resting() {
  local title=$1 where=$2 close=$3 opened key
  shift 3
  rest_at "$where"
  click_caption "$stage"
  menu_keys "$@"
  shown opened "$title"
  settled "as $title opened"
  rest
  shown_active "$opened" "as $title opened, before $close"
  xdotool key "$close"
  gone "$opened"
  shown stage 'ヴォンタリス  '
  keys_reach "$stage" alt+p "after $title closed, the pointer resting on the $where"
}

# opens_resting WHERE: the stage opened by Ctrl+O, its name typed and Return, the pointer resting WHERE
# (over the palette: where the palette shows again).
opens_resting() {
  local dialog
  rest_at "$1"
  click_caption "$stage"
  xdotool key ctrl+o
  shown dialog '読み込むファイルの選択'
  shown_active "$dialog" "as it opened"
  xdotool type --delay 30 wm.stg4_771
  rest
  xdotool key Return
  gone "$stage"
  stage_again
  settled "after the stage opened by the keys"
  keys_reach "$stage" alt+p "after the stage opened by the keys, the pointer resting on the $1"
}

# restores_resting WHERE: the editor minimised and restored with the pointer resting WHERE.
restores_resting() {
  rest_at "$1"
  click_caption "$stage"
  rest
  minimise
  restore
  keys_reach "$stage" alt+p "after a minimise and restore, the pointer resting on the $1"
}

# clicks_resting ROUND: the stage settings sheet closes by Escape with the pointer resting on the stage
# palette's status bar, the stage editor keeping the keyboard; one click there, the pointer unmoved,
# gives the palette the keyboard, and the manager shows it active.
clicks_resting() {
  local opened
  rest_at palette
  click_caption "$stage"
  menu_keys alt+s e
  shown opened 'ステージの設定'
  settled "as the stage settings opened"
  rest
  shown_active "$opened" "as the stage settings opened"
  xdotool key Escape
  gone "$opened"
  shown stage 'ヴォンタリス  '
  keys_reach "$stage" alt+p "after the stage settings closed, the pointer resting on the palette (round $1)"
  xdotool click 1
  keys_reach "$own" alt+d "after a click where the pointer rested as the stage settings closed (round $1)"
}

# map_click_resting ROUND: the stage palette's data sheet, opened by a right click on its second entry,
# closes by Escape with the pointer resting on the map, the palette keeping the keyboard; one click on
# the map there gives the stage editor the keyboard, and the manager shows it active.
map_click_resting() {
  local x y w h sheet
  click_caption "$own"
  read -r x y w h <<<"$(geometry "$own")"
  move_to $((x + 48)) $((y + 64))
  xdotool click 3
  shown sheet 'ブロックデータ'
  settled "as the palette's data sheet opened"
  read -r x y w h <<<"$(geometry "$stage")"
  rest_x=$((x + w - 60))
  rest_y=$((y + h / 2))
  rest
  shown_active "$sheet" "as the palette's data sheet opened"
  xdotool key Escape
  gone "$sheet"
  keys_reach "$own" alt+d "after the palette's data sheet closed, the pointer resting on the map (round $1)"
  xdotool click 1
  keys_reach "$stage" alt+p "after a click on the map where the pointer rested (round $1)"
}

# glide_to X Y: the pointer moves there as a hand moves it, through a dozen points on the way in a third
# of a second.
glide_to() {
  local X Y SCREEN WINDOW step
  eval "$(xdotool getmouselocation --shell)"
  for step in $(seq 12); do
    xdotool mousemove $((X + ($1 - X) * step / 12)) $((Y + ($2 - Y) * step / 12))
    sleep 0.025
  done
  move_to "$1" "$2"
}

# click_other WHEN: a click on the other program, near its right edge; the manager shows it active.
click_other() {
  local x y w h
  read -r x y w h <<<"$(geometry "$(frame "$other")")"
  move_to $((x + w - 10)) $((y + h / 2))
  xdotool click 1
  shown_active "$other" "$1"
}

# title_rested WINDOW KEY REST ROUND: the other program clicked takes the keyboard; the pointer moves
# onto the window's title bar, rests there REST seconds as a hand does, and clicks: the window lies
# above the other program, the manager shows it active, and KEY opens its menu.
title_rested() {
  local when="after a click on its title bar where the pointer rested $3 s, another program having had the keyboard (round $4)"
  click_other "after a click on the other program (round $4)"
  caption "$1"
  glide_to "$caption_x" "$caption_y"
  sleep "$3"
  xdotool click 1
  pointer_free "$when"
  keys_reach "$1" "$2" "$when"
  above "$1" "$other" "$when"
}

# active_for SECONDS WINDOW WHEN: the manager shows the window active all that time, looked at four
# times a second.
active_for() {
  local active
  for _ in $(seq $(($1 * 4))); do
    active=$(active_window)
    [ -n "$active" ] && [ $((active)) -eq "$2" ] ||
      fail "the manager shows $(xdotool getwindowname $((active)) 2>/dev/null) active, not $(xdotool getwindowname "$2") $3"
    sleep 0.25
  done
}

# focus_with WINDOW WHEN: waits until the manager shows the window active and the display's focus lies
# in it (half a minute at most): the manager moves the focus a moment after its click or switch.
focus_with() {
  shown_active "$1" "$2"
  for _ in $(seq 120); do
    [ "$(frame "$(xdotool getwindowfocus -f 2>/dev/null)")" = "$(frame "$1")" ] && return 0
    sleep 0.25
  done
  fail "the display's focus is in $(xdotool getwindowfocus getwindowname 2>/dev/null), not in $(xdotool getwindowname "$1") $2"
}

# typed_into WINDOW FILE WORD WHEN: once the window has the display's focus, the word typed with
# Return reached the program, which keeps each line typed into it in the file: every key of it.
typed_into() {
  focus_with "$1" "$4"
  xdotool type "$3"
  xdotool key Return
  for _ in $(seq 40); do grep -qx "$3" "$2" 2>/dev/null && return 0; sleep 0.25; done
  fail "$3, typed $4, did not reach $(xdotool getwindowname "$1"): the keys went to $(xdotool getwindowfocus getwindowname 2>/dev/null)"
}

# typed_into_other WORD WHEN: the word, typed once the other program has the display's focus, reached it.
typed_into_other() {
  typed_into "$other" "$work/typed.txt" "$1" "$2"
}

# keys_stay_with_other WORD WHEN: a word typed once the other program has the display's focus and
# another five seconds later reach it, which the manager shows active all the while.
keys_stay_with_other() {
  typed_into_other "${1}once" "$2"
  active_for 5 "$other" "$2"
  typed_into_other "${1}later" "five seconds $2"
}

# later_line FROM PATTERN: the line number (in the watcher's log, from line FROM on) of the first line
# matching the pattern; empty for none.
later_line() {
  tail -n +"$1" "$work/windows.log" | grep -n -m 1 -- "$2" | cut -d: -f1
}

# click_away WHEN ROUND: with the pointer resting on the other program where the stage settings do not
# cover it, the sheet's close key, then a click on the other program WHEN: "before", once the stage
# editor is back on the screen and before the sheet has gone, or the milliseconds after the key. A
# word typed at once and another five seconds later reach the other program, which the manager shows
# active all the while. A close key that the display's driver dropped as the click took the keyboard
# away before the editor read it (Wine hands no key over once the editor has lost the keyboard) is
# pressed again in another try.
click_away() {
  local sheet from lines follower clicker line sheet_gone other_active when="after a click on it $1 the sheet's close key (round $2)"
  for try in 1 2 3 4 5; do
    click_caption "$stage"
    menu_keys alt+s e
    shown sheet 'ステージの設定'
    settled "as the stage settings opened"
    shown_active "$sheet" "as the stage settings opened"
    move_to 960 440
    from=$(($(wc -l <"$work/windows.log") + 1))
    # The watcher's lines as they come, and a click made by a program started before the key: on a
    # busy machine a search of the log at each turn, and a program started for the click, came too
    # late for the moment between the stage editor's coming back and the sheet's going.
    exec {lines}< <(exec tail -s 0.01 -n +"$from" -f "$work/windows.log")
    follower=$!
    exec {clicker}> >(exec xdotool - >/dev/null 2>&1)
    xdotool key Escape
    if [ "$1" = before ]; then
      while read -r -t 10 line <&$lines; do [[ $line == *" listed $(printf 0x%x "$stage") "* ]] && break; done
    else
      sleep "$(awk "BEGIN {print $1 / 1000}")"
    fi
    echo "click 1" >&$clicker
    exec {clicker}>&-
    kill $follower 2>/dev/null
    exec {lines}<&-
    keys_stay_with_other "at$2try$try" "$when"
    if xwininfo -id "$sheet" 2>/dev/null | grep -q IsViewable; then
      echo "the close key was dropped as the other program took the keyboard (round $2, try $try): again"
      click_caption "$sheet"
      xdotool key Escape
      gone "$sheet"
      continue
    fi
    gone "$sheet"
    [ "$1" = before ] || return 0
    # Before the sheet went: the manager showed the other program active before it stopped listing it.
    other_active=$(later_line "$from" "active $(printf 0x%x "$other")")
    sheet_gone=$(later_line "$from" "unlisted $(printf 0x%x "$sheet")")
    [ -n "$other_active" ] && [ -n "$sheet_gone" ] && [ "$other_active" -lt "$sheet_gone" ] && return 0
    echo "the click came only after the sheet went (round $2, try $try): again"
  done
  fail "no try of round $2 clicked the other program $1 the sheet's close key"
}

# switch_to_other: the manager's window switch, Tab pressed once more with Alt held at each try until
# the other program is chosen (openbox puts the palettes shown again after the stage editor first).
switch_to_other() {
  local tabs
  for tabs in 1 2 3 4 5; do
    xdotool keydown alt
    for _ in $(seq $tabs); do xdotool key Tab; done
    xdotool keyup alt
    for _ in $(seq 8); do [ "$(active_window)" ] && [ $(( $(active_window) )) -eq "$other" ] && return 0; sleep 0.25; done
  done
}

# switch_away: with the other program last clicked before the stage editor's title bar, the stage
# settings' close key and, once the stage editor has the keyboard back, the manager's window switch
# (Alt+Tab) to the other program at once: the manager shows the other program active, and a word typed at once and another
# five seconds later reach it.
switch_away() {
  local when="after a switch to it by the manager's keys as the sheet closed"
  click_other "before the stage settings opened"
  click_caption "$stage"
  menu_keys alt+s e
  shown sheet 'ステージの設定'
  settled "as the stage settings opened"
  xdotool key Escape
  gone "$sheet"
  shown_active "$stage" "as the stage settings closed"
  switch_to_other
  keys_stay_with_other switched "$when"
}

# sheet_for_switch ROUND: the other program clicked, then the stage editor's title bar (the manager's
# window switch goes to the other program first), the stage settings' menu open.
sheet_for_switch() {
  click_other "before the stage settings opened (round $1)"
  click_caption "$stage"
  menu_keys alt+s
}

# switch_over_close HOLD ROUND: the stage settings open; their close key, then at once the manager's
# window switch, Alt held HOLD s after Tab: the keys stay with the other program.
switch_over_close() {
  local sheet
  sheet_for_switch "$2"
  menu_keys e
  shown sheet 'ステージの設定'
  settled "as the stage settings opened"
  shown_active "$sheet" "as the stage settings opened"
  xdotool key Escape keydown alt key Tab sleep "$1" keyup alt
  keys_stay_with_other "close$2" "after a switch to it by the manager's keys, Alt held $1 s, as the sheet closed (round $2)"
  gone "$sheet"
}

# switch_over_open HOLD ROUND: the stage settings' menu key, then at once the manager's window switch,
# Alt held HOLD s after Tab as the sheet opens: the keys stay with the other program; the sheet, once
# on the screen, is closed again from its title bar.
switch_over_open() {
  local sheet
  sheet_for_switch "$2"
  xdotool key e keydown alt key Tab sleep "$1" keyup alt
  keys_stay_with_other "open$2" "after a switch to it by the manager's keys, Alt held $1 s, as the sheet opened (round $2)"
  shown sheet 'ステージの設定'
  click_caption "$sheet"
  xdotool key Escape
  gone "$sheet"
  settled "after the stage settings closed"
}

# test_play KEY ROUND: the test play's key in the stage editor starts the game, whose window comes up
# above the editor's with the keyboard: a word typed reaches the game. Escape ends the game, and the
# keys come back to the stage editor.
test_play() {
  local game when="as the game of a test play by $1 opened (round $2)"
  click_caption "$stage"
  xdotool key "$1"
  shown game vx-game
  for window in "$stage" "$common" "$own"; do above "$game" "$window" "$when"; done
  typed_into "$game" "$work/run/GameKeys.txt" "play$2" "$when"
  active_for 2 "$game" "$when"
  xdotool key Escape
  gone "$game"
  keys_reach "$stage" alt+p "after the game of a test play by $1 ended (round $2)"
}

# back_to_waiting DIALOG: while the dialog waits, a click on the other program, then one on the stage
# editor's title bar: the dialog takes the keyboard, and the manager shows it active.
back_to_waiting() {
  local name
  name=$(xdotool getwindowname "$1")
  click_other "after a click on it while $name waited"
  caption "$stage"
  glide_to "$caption_x" "$caption_y"
  xdotool click 1
  pointer_free "after a click on the stage editor's title bar while $name waited"
  shown_active "$1" "after a click on the stage editor's title bar while it waited, the other program visited"
}

# paint ROUND: the stage palette's second entry chosen and a cell of the map painted with it, a cell of
# each round's own: the stage has changes.
paint() {
  local x y w h
  click_caption "$own"
  read -r x y w h <<<"$(geometry "$own")"
  move_to $((x + 48)) $((y + 64))
  xdotool click 1
  read -r x y w h <<<"$(geometry "$stage")"
  move_to $((x + 40 + 32 * $1)) $((y + 120))
  xdotool click 1
}

# tip_shows X Y: the pointer glides onto X,Y and rests there until a tooltip of the editor's shows, an
# untitled window of its own, the manager's or not (half a minute at most).
tip_shows() {
  local from tip
  from=$(($(wc -l <"$work/windows.log") + 1))
  glide_to "$1" "$2"
  for _ in $(seq 120); do
    tip=$(tail -n +"$from" "$work/windows.log" | grep -m 1 " \(shown\|listed\) .*class=vontarisquick\.exe title=$")
    [ -n "$tip" ] && { cut -d' ' -f3 <<<"$tip" >>"$work/tips"; return 0; }
    sleep 0.25
  done
  fail "no tooltip showed over the tool button at $1,$2"
}

# sheet_close_ms: the stage settings sheet opened and closed by Escape, the time from the key to the
# sheet's window gone into close_ms.
sheet_close_ms() {
  local sheet start
  click_caption "$stage"
  menu_keys alt+s e
  shown sheet 'ステージの設定'
  settled "as the stage settings opened"
  shown_active "$sheet" "as the stage settings opened"
  start=$(date +%s%N)
  xdotool key Escape
  for _ in $(seq 1000); do xwininfo -id "$sheet" 2>/dev/null | grep -q 'IsViewable' || break; sleep 0.01; done
  close_ms=$((($(date +%s%N) - start) / 1000000))
  gone "$sheet"
  settled "as the stage settings closed"
}

# quickest_close TRIES [WITHIN_MS]: the shortest of TRIES sheet closes into quickest_ms, ending early
# at a close within WITHIN_MS. A close is the editor's own work, which a busy machine stretches; a wait
# for the manager lengthens every one.
quickest_close() {
  quickest_ms=
  for _ in $(seq "$1"); do
    sheet_close_ms
    [ -z "$quickest_ms" ] || [ "$close_ms" -lt "$quickest_ms" ] && quickest_ms=$close_ms
    [ $# -gt 1 ] && [ "$quickest_ms" -le "$2" ] && return
  done
}

# unopened WHEN: no window of the editor's that the author did not open was ever listed by the manager
# (every one it listed had a title as it came, and lay there long enough to be read, unless it was
# listed with its title before: a window of the author's as it closes; the editor's task-list entry,
# its main window, is listed while the editor is minimised), and none is on the screen now, with the
# manager or without it (a menu or tooltip left behind).
unopened() {
  local listed shown
  listed=$(awk '$2 == "listed" && $NF != "title=" && $4 != "gone" { titled[$3] = 1 }
    $2 == "listed" && (($4 == "gone" && !titled[$3]) || ($5 == "class=vontarisquick.exe" && $NF == "title="))' \
    "$work/windows.log" | head -n 3)
  [ -z "$listed" ] || fail "the manager listed a window of the editor's that the author did not open $1: $listed"
  shown=$(awk '$2 == "shown" && /class=vontarisquick\.exe/ { up[$3] = $0 } $2 == "hidden" { delete up[$3] }
    END { for (id in up) print up[id] }' "$work/windows.log" | head -n 3)
  [ -z "$shown" ] || fail "a window of the editor's the author did not open is on the screen $1: $shown"
}

# finish: no window the author did not open, the screen pictured, the editor ended, the script's end.
finish() {
  settled "at the end"
  unopened "at the end"
  import -window root "$work/screen.png"
  wineserver -k
  wineserver -w
  echo "pictures and logs in $work"
  exit 0
}

# other_above WHEN: a click on the other program brings it above the editor and its block palettes,
# once the display has settled.
other_above() {
  click_other "$1"
  settled "$1"
  for window in "$stage" "$common" "$own"; do above "$other" "$window" "$1"; done
}

# inside WINDOW OWNER: the window lies whole inside the owner's window.
inside() {
  local x y w h ox oy ow oh
  read -r x y w h <<<"$(geometry "$1")"
  read -r ox oy ow oh <<<"$(geometry "$2")"
  [ "$x" -ge "$ox" ] && [ "$y" -ge "$oy" ] && [ $((x + w)) -le $((ox + ow)) ] && [ $((y + h)) -le $((oy + oh)) ] ||
    fail "$(xdotool getwindowname "$1") at $x,$y ${w}x$h is not inside its owner at $ox,$oy ${ow}x$oh"
}

# managed ID: the window is among the windows the manager manages.
managed() {
  local id
  for id in $(xprop -root _NET_CLIENT_LIST | sed 's/.*# //' | grep -o '0x[0-9a-f]*'); do
    [ $((id)) -eq "$1" ] && return 0
  done
  return 1
}

# above A B: window A, the manager's, lies above the manager's window B in the screen's stacking.
above() {
  local id a b top
  for id in "$1" "$2"; do managed "$id" || fail "$(xdotool getwindowname "$id") is not the window manager's"; done
  a=$(frame "$1")
  b=$(frame "$2")
  # The root's children from the top down.
  for top in $(xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p'); do
    [ $((top)) -eq "$a" ] && return 0
    [ $((top)) -eq "$b" ] && fail "$(xdotool getwindowname "$1") lies under $(xdotool getwindowname "$2") $3"
  done
  fail "$(xdotool getwindowname "$1") is not on the screen $3"
}

# settled STEP: the root's children stop changing, two seconds without a change within half a minute:
# the editor and the manager do not restack each other without end.
settled() {
  local count last=-1 still=0
  for _ in $(seq 120); do
    count=$(wc -l <"$work/root-events.log")
    if [ "$count" -eq "$last" ]; then
      still=$((still + 1))
      [ $still -ge 8 ] && return 0
    else
      still=0
      last=$count
    fi
    sleep 0.25
  done
  fail "the windows are still restacked half a minute $1"
}

shown stage 'ヴォンタリス'
settled "after the start"

# The other program keeps each line typed into it.
xterm -geometry 60x20+430+300 -title vx-other -e sh -c 'exec cat >"$1"' sh "$work/typed.txt" >"$work/xterm.log" 2>&1 &
other_program=$!
trap 'kill $other_program $watcher 2>/dev/null; vd_end' EXIT
shown other 'vx-other'
read -r x y w h <<<"$(geometry "$(frame "$other")")"
read -r sx _ sw _ <<<"$(geometry "$(frame "$stage")")"
[ $((x + w)) -gt $((sx + sw + 20)) ] || fail "the other program lies whole over the editor"
click_other "after a click on the other program"
above "$other" "$stage" "after a click on the other program"
settled "after a click on the other program"
click_caption "$stage"
above "$stage" "$other" "after a click on the editor's caption"
settled "after a click on the editor's caption"
echo "the other program comes above the editor when clicked, the editor above it again"

# A new stage makes the editor's window anew, with the block palettes; inside the editor's window
# they go with the stage saved.
xdotool key ctrl+n
shown dialog 'ステージの新規作成'
shown_active "$dialog" "as it opened"
xdotool key Return
gone "$stage"
shown stage 'ヴォンタリス'
shown common '\[コモン\]ブロックパレット'
shown own '\[ステージ\]ブロックパレット'
drag_inside "$common" "$stage" 150 120
drag_inside "$own" "$stage" 150 340

# The palettes dragged over the editor's window again and again lie where they were dropped, and the
# display settles after each round: the editor's restacks never send a palette back where it lay.
if [ "$part" = drags ]; then
  read -r ox oy _ _ <<<"$(geometry "$stage")"
  for round in 1 2 3 4; do
    dx=$((150 + round % 2 * 120))
    drag_held "$common" '[コモン]ブロックパレット' $dx 120
    drag_held "$own" '[ステージ]ブロックパレット' $dx 340
    settled "after the palettes were dragged in round $round"
    at_place "$common" $((ox + dx)) $((oy + 120)) ||
      fail "[コモン]ブロックパレット at $(geometry "$common") after round $round, not at $((ox + dx)),$((oy + 120))"
    at_place "$own" $((ox + dx)) $((oy + 340)) ||
      fail "[ステージ]ブロックパレット at $(geometry "$own") after round $round, not at $((ox + dx)),$((oy + 340))"
  done
  echo "the palettes dragged over the editor four times each lie where they were dropped"
  finish
fi

click_caption "$stage"
xdotool key ctrl+s
shown dialog '警告'
shown_active "$dialog" "as it opened"
xdotool key Return
file_name '保存先のファイルの選択' wm.stg4_771
for _ in $(seq 120); do [ -f "$work/run/data/stg4/wm.stg4_771" ] && break; sleep 0.25; done
[ -f "$work/run/data/stg4/wm.stg4_771" ] || fail "the stage was not saved"
settled "after the save"

# A sheet closes as quickly after a restore as before it.
if [ "$part" = close-times ]; then
  quickest_close 3
  closes_before=$quickest_ms
  within=$((closes_before * 3 / 2 + 150))
  restores_resting palette
  quickest_close 8 $within
  echo "a sheet closes in $closes_before ms before a restore and in $quickest_ms ms after it:" \
    "$(awk "BEGIN {printf \"%.2f\", $quickest_ms / ($closes_before + 1)}") times as long"
  [ "$quickest_ms" -le $within ] ||
    fail "a sheet closes in $quickest_ms ms after a restore, $closes_before ms before it"
  finish
fi

# One click where the pointer rested as a sheet closed goes to the window it lands on, inside a
# palette and on the map, in a row with the pointer resting.
if [ "$part" = map-clicks ]; then
  for round in 1 2; do map_click_resting "$round"; done
  echo "a click on the map where the pointer rested as a palette's data sheet closed gives the stage editor the keyboard"
  finish
fi
# The stage editor alone, its palettes hidden by its View menu: a dialog and a sheet close, three times
# each, with the pointer resting on the desktop.
if [ "$part" = dialogs-alone ]; then
  click_caption "$stage"
  menu_keys alt+v c
  gone "$common"
  menu_keys alt+v s
  gone "$own"
  settled "after the palettes were hidden"
  for _ in 1 2 3; do
    closes_resting 'ステージオプション' desktop alt+F4 alt+s o
    closes_resting 'ステージの設定' desktop Escape alt+s e
  done
  echo "with no palette beside it, the stage editor keeps the keyboard as a dialog and a sheet close"
  finish
fi
if [ "$part" = titles-rested ]; then
  for round in 1 2; do
    title_rested "$stage" alt+p 0.4 "$round"
    title_rested "$own" alt+d 0.4 "$round"
    title_rested "$stage" alt+p 2 "$round"
    title_rested "$own" alt+d 2 "$round"
  done
  echo "with another program's window clicked, a click on a title bar of the editor's where the pointer rested gives that window the keyboard"
  finish
fi
# With the other program clicked at each moment around a sheet's close, the keyboard stays with it.
if [ "$part" = click-away ]; then
  # Where the sheet does not cover it.
  xdotool windowmove "$other" 880 300
  for _ in $(seq 40); do read -r x _ _ _ <<<"$(geometry "$(frame "$other")")"; [ "$x" -ge 880 ] && break; sleep 0.25; done
  [ "$x" -ge 880 ] || fail "the other program was not moved beside the stage settings"
  round=0
  for when in before 0 50 150 300; do
    round=$((round + 1))
    click_away "$when" "$round"
  done
  switch_away
  echo "a click on the other program before, as and after a sheet closes, or a switch to it as it closes, keeps the keyboard there"
  finish
fi
# A waiting dialog the author left for the other program and came back to: answered, it gives the
# keyboard back to the stage editor, or to the box that follows it.
if [ "$part" = dialog-visits ]; then
  for round in 1 2; do
    click_caption "$stage"
    xdotool key ctrl+o
    shown dialog '読み込むファイルの選択'
    shown_active "$dialog" "as it opened (round $round)"
    back_to_waiting "$dialog"
    xdotool key Escape
    gone "$dialog"
    keys_reach "$stage" alt+p "after the file dialog the author came back to was cancelled (round $round)"
    saved=$(stat -c %y "$work/run/data/stg4/wm.stg4_771")
    paint "$round"
    click_caption "$stage"
    xdotool key ctrl+o
    shown question '保存確認'
    shown_active "$question" "as it opened (round $round)"
    back_to_waiting "$question"
    xdotool key Return
    shown warning '警告'
    shown_active "$warning" "as it opened after the save question the author came back to was answered (round $round)"
    xdotool key Return
    gone "$warning"
    shown dialog '読み込むファイルの選択'
    shown_active "$dialog" "as it opened after the stage was saved (round $round)"
    [ "$(stat -c %y "$work/run/data/stg4/wm.stg4_771")" != "$saved" ] || fail "the stage was not saved (round $round)"
    xdotool key Escape
    gone "$dialog"
    keys_reach "$stage" alt+p "after the save question the author came back to (round $round)"
  done
  echo "a waiting dialog the author came back to gives the keyboard back as it closes, or to the box after it"
  finish
fi
# The manager's window switch (Alt+Tab) to the other program as a sheet closes or opens, Alt held a
# short and a long while: the keys stay with the other program.
if [ "$part" = switch-closes ] || [ "$part" = switch-opens ]; then
  round=0
  for hold in 0.3 0.8 0.3 0.8; do
    round=$((round + 1))
    if [ "$part" = switch-closes ]; then switch_over_close $hold $round; else switch_over_open $hold $round; fi
  done
  echo "a switch to the other program by the manager's keys as a sheet ${part#switch-} keeps the keyboard there"
  finish
fi
# A test play's game comes up in front with the keyboard, by F5 on a stage with a player and by F7;
# as it ends, the keys come back to the stage editor.
if [ "$part" = test-play ]; then
  cp "$build/tools/fakegame/FakeGame.exe" "$work/run/Game.exe"
  cp "$work/run/data/stg4/Default.stg4_771" "$work/run/data/stg4/play.stg4_771"
  (cd "$work/run" && wine "$build/tests/PlayerStage.exe" 'data\stg4\play.stg4_771' >"$work/player-stage.log" 2>&1) ||
    fail "no player was put into the stage: $(cat "$work/player-stage.log")"
  click_caption "$stage"
  xdotool key ctrl+o
  file_name '読み込むファイルの選択' play.stg4_771
  gone "$stage"
  stage_again
  settled "after the stage with a player opened"
  test_play F5 1
  test_play F7 2
  test_play F5 3
  echo "a test play's game comes up in front with the keyboard, which comes back to the stage editor as it ends"
  finish
fi
# A tooltip over a palette's tool button shows and goes without the keyboard: it stays with the stage
# editor, which the manager shows active all the while.
if [ "$part" = tooltip ]; then
  # Beside the stage editor, where it covers no part of them, apart from each other and from the other
  # program, moved lower down (openbox stops a window dragged near another's edge).
  xdotool windowmove "$other" 430 420
  drag_inside "$own" "$stage" 680 0
  drag_inside "$common" "$stage" 680 160
  for palette in "$own" "$common"; do
    for button in 0 1 2; do
      click_caption "$stage"
      read -r x y w h <<<"$(geometry "$palette")"
      tip_shows $((x + 12 + 23 * button)) $((y + 31))
      active_for 1 "$stage" "with a tooltip over a palette's tool button"
      keys_reach "$stage" alt+p "with a tooltip over a palette's tool button"
      rest_at desktop
      glide_to "$rest_x" "$rest_y"
      settled "after the pointer left the tool button"
      keys_reach "$stage" alt+p "after a tooltip over a palette's tool button went"
    done
  done
  echo "a tooltip over a palette's tool button leaves the keyboard with the stage editor"
  finish
fi
if [ "$part" = resting-clicks ]; then
  for round in 1 2 3; do clicks_resting "$round"; done
  echo "a click inside a palette where the pointer rested as the stage settings closed gives the palette the keyboard"
  finish
fi

# With the pointer resting over a palette, or on the desktop, never clicked: sheets close (resting-*),
# dialogs close (dialogs-*), or a stage opens by the keys and the editor is minimised and restored
# (reopens-*); the stage editor keeps the keyboard each time.
if [[ $part == resting-* || $part == dialogs-* || $part == reopens-* ]]; then
  where=${part#*-}
  if [[ $part == resting-* ]]; then
    closes_resting 'ステージの設定' "$where" Escape alt+s e
    closes_resting 'プロジェクトオプション' "$where" Escape alt+p o
    echo "with the pointer resting on the $where, the stage editor keeps the keyboard as sheets close"
  elif [[ $part == dialogs-* ]]; then
    closes_resting 'ステージオプション' "$where" alt+F4 alt+s o
    closes_resting 'ステージの新規作成' "$where" alt+F4 ctrl+n
    echo "with the pointer resting on the $where, the stage editor keeps the keyboard as dialogs close"
  else
    opens_resting "$where"
    restores_resting "$where"
    echo "with the pointer resting on the $where, the stage editor keeps the keyboard as a stage opens and the editor comes back"
  fi
  finish
fi

# A menu of the stage editor opened from its menu bar while a palette has the keyboard, closed again:
# the other program clicked comes above them all.
if [ "$part" = order ]; then
  click_caption "$own"
  read -r x y _ _ <<<"$(geometry "$stage")"
  before=$(menus)
  move_to $((x + 150)) $((y + 10))
  xdotool click 1
  menus_wait -gt "$before" || fail "the editor's menu did not open from its menu bar"
  # A click while the menu shows would only close it: the other program is clicked once it is gone.
  xdotool key Escape Escape
  menus_wait -le "$before"
  other_above "after a menu of the editor closed"
  echo "the other program comes above the editor and its palettes after a menu of the editor"
  finish
fi

if [ "$part" = order-stage ]; then
  # Opening the stage makes the stage editor's window and palettes anew, at their places.
  click_caption "$stage"
  xdotool key ctrl+o
  file_name '読み込むファイルの選択' wm.stg4_771
  for old in "$stage" "$common" "$own"; do gone "$old"; done
  stage_again
  settled "after the stage opened"
  for palette in "$common" "$own"; do
    inside "$palette" "$stage"
    above "$palette" "$stage" "after the stage opened"
  done
  keys_reach "$stage" alt+p "after the stage opened"
  title_bars "after the stage opened"
  echo "the block palettes lie above the stage editor after the stage opened, and the keys reach it and go where the author clicks"
  finish
fi

# The manager's keys: its window menu minimises the editor, its window switch restores it.
if [ "$part" = order-restore ]; then
  click_caption "$stage"
  minimise
  restore
  for palette in "$common" "$own"; do
    inside "$palette" "$stage"
    above "$palette" "$stage" "after the editor was restored"
  done
  keys_reach "$stage" alt+p "after the editor was restored"
  echo "the block palettes lie above the stage editor after the manager minimised and restored it, and the keys reach it"
  finish
fi

if [ "$part" = order-database ]; then
  # The database opened from the Project menu and closed: the palettes above the editor, the keys in
  # it.
  menu_keys alt+p d
  shown database 'データベース'
  shown_active "$database" "as it opened"
  xdotool key alt+F4
  gone "$database"
  shown stage 'ヴォンタリス  '
  settled "after the database closed"
  for palette in "$common" "$own"; do above "$palette" "$stage" "after the database closed"; done
  keys_reach "$stage" alt+p "after the database closed"
  echo "the block palettes lie above the stage editor after the database closed, and the keys reach it"
  finish
fi

if [ "$part" = order-ontop ]; then
  # Another program shows an always-on-top window for a moment and ends; the other program is
  # clicked, then the editor's title bar: the keys go where the author clicks.
  (cd "$work" && exec wine "$build/tests/OnTopWindow.exe" >"$work/ontop.log" 2>&1) || fail "the always-on-top program failed"
  click_other "after a click on the other program"
  above "$other" "$stage" "after a click on the other program"
  click_caption "$stage"
  keys_reach "$stage" alt+p "after another program's window came and went"
  title_bars "after another program's window came and went"
  echo "after another program's window came and went, the keys go where the author clicks"
  finish
fi

# A dialog of the editor opens above its palettes; once it is cancelled, the other program clicked
# comes above them all.
if [ "$part" = order-dialog ]; then
  click_caption "$stage"
  xdotool key ctrl+n
  shown dialog 'ステージの新規作成'
  settled "after the new-stage dialog opened"
  for palette in "$common" "$own"; do above "$dialog" "$palette" "as the new-stage dialog opened"; done
  read -r x y w h <<<"$(geometry "$dialog")"
  move_to $((x + w - 57)) $((y + h - 22))
  xdotool click 1
  gone "$dialog"
  # The author clicks the other program once the editor's windows have settled: the editor takes the
  # keyboard back as the dialog goes, and the manager may not tell it of a click that comes meanwhile.
  settled "after a dialog of the editor closed"
  other_above "after a dialog of the editor closed"
  echo "a dialog opens above the palettes; the other program comes above them all after it closes"
  finish
fi

# The world map's chip palette, dragged inside the map, lies above it when the map opens again.
open_map() {
  click_caption "$stage"
  menu_keys alt+p w
  shown map 'ワールドマップ'
  shown chips 'マップチップパレット'
}
open_map
drag_inside "$chips" "$map" 200 200
click_caption "$map"
xdotool key alt+F4
gone "$map"
shown stage 'ヴォンタリス  '
keys_reach "$stage" alt+p "after the world map closed"
open_map
settled "after the map opened again"
inside "$chips" "$map"
above "$chips" "$map" "after the map opened again"
echo "the chip palette lies above the world map after it opened again"
finish
