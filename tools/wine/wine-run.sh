#!/bin/bash
# Runs a Windows program under the build tree's own Wine prefix: wine-run.sh WINEDIR PROGRAM [ARGS...]
# The prefix is made once (serialised with flock); a kept-alive wineserver makes later starts cheap.
# The program runs on a desktop of its own, through the build's launcher (tools/wine/desktop.sh).
set -u
root=$1; shift
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=$(dirname "$root")
# Programs run side by side in lanes (tools/wine/lanes.sh): the prefix WINEDIR-laneK, on lane K's
# processor.
source "$here/lanes.sh"
vx_take_lane "$root-lanes"
vx_pin_lane "$vx_lane"
lane_root=$root-lane$vx_lane
mkdir -p "$lane_root"
# Of the build's width, as the build wrote it for WINEDIR (whole, for a reader beside it).
[ -f "$lane_root/arch" ] || [ ! -f "$root/arch" ] || { cp "$root/arch" "$lane_root/arch.$$" && mv "$lane_root/arch.$$" "$lane_root/arch"; }
root=$lane_root
"$here/prefix-setup.sh" "$root" 7>&- || { echo "wine prefix setup failed" >&2; exit 1; }
source "$here/wine-env.sh" "$root"
# The scripts on displays wait for windows shown just now and time some steps: a headless program
# beside them yields.
renice -n 5 $$ >/dev/null
source "$here/desktop.sh"
wineserver -p10 </dev/null >/dev/null 2>&1 7>&- 9>&- || true
out=$(mktemp)
# Wine's helper processes inherit our output and outlive the program: the program writes into a
# file, copied out as it grows, so that a program stopped for its time limit shows how far it came.
vx_own_desktop "$build" "$@" >"$out" 2>&1 </dev/null 7>&- 9>&- &
program=$!
tail -c +1 -f --pid=$program "$out" 7>&- 9>&- &
copier=$!
wait $program
rc=$?
wait $copier
rm -f "$out"
exit $rc
