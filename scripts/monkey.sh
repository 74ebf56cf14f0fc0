#!/bin/bash
# A monkey run: the real editor, on a scratch copy of the factory project and a virtual display of
# its own, driven with seeded random but plausible input by a driver program of ours (tools/monkey)
# that logs every action, hashes the project's files after each, and reports crashes, hangs, windows
# that take input while a dialog or box waits, and files changed without a save or an OK.
#   scripts/monkey.sh [SEED] [ACTIONS]          (defaults 1 and 300)
#   scripts/monkey.sh --replay LOG [ACTIONS]    the actions of a log (lines may be left out)
# The same seed and count make the same actions. Exit status 0 when nothing was found, 1 with
# findings, 2 when the run could not be made. Not part of scripts/test.sh. VX_JOBS: the build's
# parallel jobs (all processors by default).
set -u
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$top"
replay=""
if [ "${1:-}" = --replay ]; then
  [ $# -ge 2 ] && [ -f "$2" ] || { echo "usage: scripts/monkey.sh --replay LOG [ACTIONS]"; exit 2; }
  replay=$(realpath "$2")
  name=replay
  shift 2
  actions=${1:-0}
else
  seed=${1:-1}
  actions=${2:-300}
  name=seed-$seed
fi
case "${seed:-0}$actions" in *[!0-9]*) echo "usage: scripts/monkey.sh [SEED] [ACTIONS]"; exit 2 ;; esac

source tools/wine/route.sh
build=$top/$VX_WIN_BUILD
if [ ! -f "$build/build.ninja" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE=$VX_WIN_TOOLCHAIN -DCMAKE_BUILD_TYPE=Release \
    >"$build.configure.log" 2>&1 || { cat "$build.configure.log"; exit 2; }
fi
cmake --build "$build" -j "${VX_JOBS:-$(nproc)}" --target workdir FakeGame vx_monkey >"$build.monkey-build.log" 2>&1 ||
  { tail -n 40 "$build.monkey-build.log"; exit 2; }

# One run at a time on each of the build's monkey prefixes, whose Wine server draws on the run's
# display: a run takes the first one free, so that up to four runs go side by side.
wine_root=""
for slot in "" -1 -2 -3; do
  exec 9>"$build/wine-monkey$slot.lock"
  flock -n 9 && { wine_root=$build/wine-monkey$slot; break; }
  exec 9>&-
done
[ -n "$wine_root" ] || { echo "four monkey runs of $VX_WIN_BUILD are going on"; exit 2; }
mkdir -p "$wine_root"

# The scratch working folder: the editor, the factory project with data\ made from default\ (as the
# first start's Yes makes it), and the fake game for test plays; none of the author's data\ or
# e_data\.
run=$build/monkey/$name
# The log to replay may lie in the folder of the run before.
[ -n "$replay" ] && { mkdir -p "$build/monkey"; cp "$replay" "$build/monkey/replayed.log"; }
rm -rf "$run"
mkdir -p "$run/work"
[ -n "$replay" ] && mv "$build/monkey/replayed.log" "$run/replayed.log"
cp -r "$build/workdir/." "$run/work/"
rm -rf "$run/work/data" "$run/work/workdir.stamp" "$run/work/e_data" "$run/work/Report_Editor.txt"
mkdir -p "$run/work/e_data"
cp -r "$build/project/default" "$run/work/data"
cp "$build/tools/fakegame/FakeGame.exe" "$run/work/"

# Never reset as a client goes: a program connecting while the server resets is refused.
Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp -noreset 5>"$run/display" 2>/dev/null &
xvfb=$!
cleanup() {
  wineserver -k 2>/dev/null
  kill $xvfb 2>/dev/null
}
trap cleanup EXIT
for _ in $(seq 200); do [ -s "$run/display" ] && break; sleep 0.05; done
[ -s "$run/display" ] || { echo "no virtual display"; exit 2; }
display=:$(cat "$run/display")

echo "win$VX_ROUTE" > "$wine_root/arch"
tools/wine/prefix-setup.sh "$wine_root" || exit 2
VX_WINE_DISPLAY=$display source tools/wine/wine-env.sh "$wine_root"
wineserver -k 2>/dev/null
wineserver -w
# A crash ends the editor with the system's report in the log instead of a dialog that waits.
wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1

windows() { echo "Z:$1" | tr / '\\'; }
args=(--editor "$(windows "$run/work/Vontaris.exe")" --folder "$(windows "$run/work")"
      --log "$(windows "$run/actions.log")" --wine-log "$(windows "$run/wine.log")" --actions "$actions")
if [ -n "$replay" ]; then
  args+=(--replay "$(windows "$run/replayed.log")")
  echo "replaying $replay on $display, in $run"
else
  args+=(--seed "$seed")
  echo "seed $seed, $actions actions on $display, in $run"
fi
wine "$build/tools/monkey/vx_monkey.exe" "${args[@]}" >"$run/wine.log" 2>&1
rc=$?
for picture in "$run"/*.bmp; do
  [ -f "$picture" ] && convert "$picture" "${picture%.bmp}.png" && rm -f "$picture"
done

echo "log: $run/actions.log (a line an action; the last screen: $run/last.png)"
grep -E '^(FOUND|# [0-9]+ actions|# seen)' "$run/actions.log"
grep -E 'Unhandled|page fault' "$run/wine.log" | head -n 5
case $rc in
  0) echo "nothing found" ;;
  1) echo "findings above; the same run again: scripts/monkey.sh ${seed:-"--replay $run/replayed.log"} ${actions#0}" ;;
  *) echo "the run could not be made ($rc)"; tail -n 20 "$run/wine.log" ;;
esac
exit $rc
