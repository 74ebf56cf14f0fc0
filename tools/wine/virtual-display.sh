# Sourced by the screenshot scripts with BUILD_DIR WORK_DIR SIZE (e.g. 1024x768) [WINDOW_MANAGER]:
# starts a virtual X display of their own (with that window manager running on it, from the
# installed packages), ended when the script exits, and gives the build tree's Wine a server session
# that draws on it, its windows the manager's where there is one. Sets DISPLAY and Wine's
# environment, or ends the script with FAILED.
vd_build=$1
vd_work=$2
vd_tools=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# The display's server, the display and the programs on it share a processor (tools/wine/lanes.sh):
# the least busy lane, taken from the headless programs' pool. A lane fixed by the display prefix put
# two displays on one processor while the other had none on two busy processors.
source "$vd_tools/lanes.sh"
vx_take_lane "$vd_build/wine-lanes"
vx_pin_lane "$vx_lane"
# Never reset as its last client goes: a reset between the manager's check and the manager's own
# connection refused the manager the display.
Xvfb -displayfd 5 -screen 0 "$3x24" -nolisten tcp -noreset 5>"$vd_work/display" 2>"$vd_work/display.log" &
vd_xvfb=$!
vd_manager="" vd_keeper="" vd_watchdog=""
# vd_end: ends what the script started on the display; the EXIT trap of a script that starts more
# ends that and calls this.
vd_end() {
  [ -n "${WINEPREFIX:-}" ] && wineserver -k 2>/dev/null
  # The watchdog's sleep too: left behind, it would hold the script's output open until it ends.
  [ -n "$vd_watchdog" ] && pkill -P $vd_watchdog
  kill $vd_watchdog $vd_keeper $vd_manager $vd_xvfb 2>/dev/null
}
trap vd_end EXIT
# Two minutes at most while the server lives: on two busy processors it took 40 s to name its display.
vd_waited=$SECONDS
while [ ! -s "$vd_work/display" ] && [ $((SECONDS - vd_waited)) -lt 120 ] && kill -0 $vd_xvfb 2>/dev/null; do sleep 0.1; done
[ -s "$vd_work/display" ] || {
  cat "$vd_work/display.log"
  echo "FAILED: no virtual display: $(kill -0 $vd_xvfb 2>/dev/null && echo "its server named none in $((SECONDS - vd_waited)) s" || echo "its server ended")"
  exit 1
}
export DISPLAY=:$(cat "$vd_work/display")
# The display is this script's own: the server started here listens on both its sockets (another
# server's display number is refused, ours takes the next), and it answers.
vd_sockets=$(ss -xlpn 2>/dev/null | grep -E " @?/tmp/\.X11-unix/X${DISPLAY#:} ")
[ "$(grep -c "pid=$vd_xvfb," <<<"$vd_sockets")" -eq 2 ] || {
  echo "FAILED: the display $DISPLAY is not this script's own (its server is process $vd_xvfb): ${vd_sockets:-no server listens on it}"
  exit 1
}
for _ in $(seq 600); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
xdpyinfo >/dev/null 2>&1 || { cat "$vd_work/display.log"; echo "FAILED: the display $DISPLAY does not answer"; exit 1; }
source "$vd_tools/window-manager.sh"
if [ -n "${4:-}" ]; then
  if [ "$4" = xfwm4 ]; then
    # xfwm4 reads its settings over a session bus: one of its own, ended with the script, with no
    # accessibility bus beside it.
    vd_bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1)
    DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<<"$vd_bus") NO_AT_BRIDGE=1 xfwm4 --compositor=off --sm-client-disable \
      >"$vd_work/window-manager.log" 2>&1 &
    vd_manager="$! $(sed -n 2p <<<"$vd_bus")"
  else
    "$4" >"$vd_work/window-manager.log" 2>&1 &
    vd_manager=$!
  fi
  for _ in $(seq 200); do vx_window_manager "$DISPLAY" && break; sleep 0.05; done
  vx_window_manager "$DISPLAY" || { cat "$vd_work/window-manager.log"; echo "FAILED: $4 did not start"; exit 1; }
fi

# The tests behind a picture hold each window until the script says it is taken (tests/support/win's
# HoldForShot); this is only the longest they wait, for a script that stopped.
export VX_SCREENSHOT_HOLD_MS=60000

# The graphics driver is chosen per server session, so the tests on a display have prefixes (and
# servers) of their own beside the headless one, VX_DISPLAY_PREFIX of the build's (CTest gives each
# script one); the scripts on one prefix run one at a time, a session left by the one before ending
# first.
vd_root=$vd_build/wine-display${VX_DISPLAY_PREFIX:-1}
"$vd_tools/prefix-setup.sh" "$vd_root" || { echo "FAILED: wine prefix"; exit 1; }
VX_WINE_DISPLAY=$DISPLAY source "$vd_tools/wine-env.sh" "$vd_root"
source "$vd_tools/desktop.sh"
wineserver -k 2>/dev/null
wineserver -w
vx_manage_windows || { echo "FAILED: Managed=$vx_managed not written into $WINEPREFIX"; exit 1; }
# The programs the script starts on the display's own desktop (the editor) find it served: the
# launcher serves it and holds it from here on (tools/desktop/DesktopRun.cpp); test programs run on
# desktops of their own (vx_own_desktop).
wine "$vd_build/tests/DesktopRun.exe" hold >"$vd_work/desktop.log" 2>&1 </dev/null &
vd_keeper=$!
disown $vd_keeper
for _ in $(seq 3000); do
  grep -q ^ready "$vd_work/desktop.log" 2>/dev/null || ! kill -0 $vd_keeper 2>/dev/null && break
  sleep 0.05
done
grep -q ^ready "$vd_work/desktop.log" || { cat "$vd_work/desktop.log"; echo "FAILED: the display's desktop was not served"; exit 1; }

# A script that runs out of time shows where it stood: shortly before its time limit (VX_TIME_LIMIT
# seconds, CTest's), the last lines of each log of its work folder, the windows on the display and a
# picture of it; then it ends as failed. The test command keeps its output for the next run.
vd_out_of_time() {
  local log
  echo "OUT OF TIME after $SECONDS s of $VX_TIME_LIMIT s; where the script stood:"
  for log in "$vd_work"/*.log; do
    echo "== the last lines of $log"
    tail -n 40 "$log"
  done
  echo "== the windows on the display"
  xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null
  import -window root "$vd_work/out-of-time.png" && echo "== the screen: $vd_work/out-of-time.png"
  wineserver -k 2>/dev/null
  kill -TERM $$
}
if [ -n "${VX_TIME_LIMIT:-}" ]; then
  trap 'echo "FAILED: out of time"; exit 1' TERM
  (sleep $((VX_TIME_LIMIT * 9 / 10 - SECONDS)) && vd_out_of_time) 2>/dev/null &
  vd_watchdog=$!
  disown $vd_watchdog
fi

# visible_window TITLE: the id of a mapped window of that title, waiting for it (a minute at most,
# as a loaded machine maps and names a window shown just now only a little later); empty if none.
visible_window() {
  local window=""
  for _ in $(seq 1200); do
    window=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
    [ -n "$window" ] && break
    sleep 0.05
  done
  echo "$window"
}

# shoot N TITLE FILE [TITLE2 FILE2]: waits until the test announces window N (a file "shot-N.ready"
# below WORK_DIR; two minutes at most, for a loaded machine), photographs the window of that title into WORK_DIR/FILE (the whole screen for an
# empty title; a second window shown with it into FILE2), and tells the test that it may go on.
shoot() {
  local ready="" window
  for _ in $(seq 2400); do
    ready=$(find "$vd_work" -name "shot-$1.ready" 2>/dev/null | head -n 1)
    [ -n "$ready" ] && break
    sleep 0.05
  done
  [ -n "$ready" ] || { cat "$vd_work/wine.log"; echo "FAILED: window $1 was not announced"; exit 1; }
  sleep 0.5  # its controls are painted after it is shown
  if [ -z "$2" ]; then
    import -window root "$vd_work/$3"
  else
    window=$(visible_window "$2")
    [ -n "$window" ] || { echo "FAILED: the window $2 is not on screen"; exit 1; }
    import -window "$window" "$vd_work/$3"
  fi
  [ $# -ge 5 ] && import -window "$(visible_window "$4")" "$vd_work/$5"
  touch "${ready%.ready}.taken"
}

# follow_progress PID: shows the lines of the tests begun and their progress from WORK_DIR's
# wine.log as they come, until the test program PID has ended: a script stopped at its time limit
# shows in its output how far its tests had come. tests_ended waits for the last of them.
follow_progress() {
  tail -n +1 -F -s 0.2 --pid="$1" "$vd_work/wine.log" 2>/dev/null |
    grep -a --line-buffered -E '^\[ (RUN +|progress) \]' &
  vd_follower=$!
}

# tests_ended RC WHAT: after a test program on the display ended with RC (its output in WORK_DIR's
# wine.log), ends the server session, lists the tests' results, and ends the script with FAILED
# when one failed, none ran on the display, or the program ended before its tests had (a server
# session ended under it ends it with 0).
tests_ended() {
  [ -z "${vd_follower:-}" ] || wait "$vd_follower"
  wineserver -k; wineserver -w
  grep -a -E '^\[ +(OK|FAILED|SKIPPED) +\]' "$vd_work/wine.log"
  [ "$1" -eq 0 ] || { cat "$vd_work/wine.log"; echo "FAILED: $2"; exit 1; }
  grep -aqE '^\[==========\] .* ran\.' "$vd_work/wine.log" ||
    { cat "$vd_work/wine.log"; echo "FAILED: $2: the test program ended before its tests had"; exit 1; }
  grep -aq 'SKIPPED' "$vd_work/wine.log" && { echo "FAILED: the tests did not run on the display"; exit 1; }
  return 0
}
