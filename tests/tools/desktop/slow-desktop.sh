#!/bin/bash
# A busy machine, where a desktop's own process is ready later than Wine waits for it (ten seconds):
# here each such process of the display's Wine prefix is stopped for fifteen seconds as it starts.
# The programs still make their windows: one that the script starts on the display's desktop (a
# small always-on-top program), and a test program on a desktop of its own.
# Usage: slow-desktop.sh BUILD_DIR
set -u
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=$build/testwork/slow_desktop
rm -rf "$work"
mkdir -p "$work"
fail() { echo "FAILED: $*"; exit 1; }
prefix=$build/wine-display${VX_DISPLAY_PREFIX:-1}/prefix

# Stops each desktop process of the prefix as it starts, for fifteen seconds; ends with the script,
# however the script ends (the display's set-up may end it before any trap of its own is set).
hold_desktops() {
  local seen=" " pid
  while kill -0 $$ 2>/dev/null; do
    for pid in $(pgrep -f 'explorer\.exe'); do
      [[ $seen == *" $pid "* ]] && continue
      { tr "\0" "\n" <"/proc/$pid/environ"; } 2>/dev/null | grep -qx "WINEPREFIX=$prefix" || continue
      seen+="$pid "
      kill -STOP "$pid" && echo "stopped the desktop process $pid for 15 s" >>"$work/held.log"
      (sleep 15; kill -CONT "$pid") >/dev/null 2>&1 &
    done
    sleep 0.02
  done
}
hold_desktops >/dev/null 2>&1 &

source "$here/../../../tools/wine/virtual-display.sh" "$build" "$work" 1024x768
(cd "$work" && exec wine "$build/tests/OnTopWindow.exe" >"$work/ontop.log" 2>&1) ||
  { cat "$work/ontop.log"; fail "the program on the display's desktop made no window"; }
echo "a program on the display's desktop made its window"
held_count() { cat "$work/held.log" 2>/dev/null | grep -c stopped; }
# The check holds a desktop process only if it looks while the process lives: on a loaded machine the
# test program's may come and go between two looks. The program then runs again, three times at most.
before=$(held_count)
for try in 1 2 3; do
  (cd "$work" && vx_own_desktop "$build" "$build/tests/wintest_ui.exe" --gtest_filter='TestProgram.*' >"$work/wine.log" 2>&1)
  rc=$?
  [ $rc -ne 0 ] || [ "$(held_count)" -gt "$before" ] && break
  echo "the test program's desktop process, try $try, ended before the check held it: run again"
done
tests_ended $rc "a test program on a desktop of its own made no window"
held=$(held_count)
[ "$held" -ge 2 ] || fail "only $held desktop processes were held: the check held none of the test program's"
echo "$held desktop processes were held for 15 s each; log in $work"
