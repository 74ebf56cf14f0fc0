#!/bin/bash
# Runs a Windows program under the build tree's own Wine prefix: wine-run.sh WINEDIR PROGRAM [ARGS...]
# The prefix is made once (serialised with flock); a kept-alive wineserver makes later starts cheap.
set -u
root=$1; shift
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
"$here/prefix-setup.sh" "$root" || { echo "wine prefix setup failed" >&2; exit 1; }
source "$here/wine-env.sh" "$root"
wineserver -p10 </dev/null >/dev/null 2>&1 9>&- || true
out=$(mktemp)
# Wine's helper processes inherit our output and outlive the program: the program writes into a
# file, copied out as it grows, so that a program stopped for its time limit shows how far it came.
wine "$@" >"$out" 2>&1 </dev/null 9>&- &
program=$!
tail -c +1 -f --pid=$program "$out" 9>&- &
copier=$!
wait $program
rc=$?
wait $copier
rm -f "$out"
exit $rc
