# Sourced after wine-env.sh: test programs on desktops of their own (tools/desktop/DesktopRun.cpp).
# Wine's own messages about desktops, windows and display drivers are kept: where a program can make
# no window they tell why.
export WINEDEBUG=-all,+winstation,err+win,err+winediag

# vx_own_desktop BUILD PROGRAM [ARGS...]: runs the program (a path of this machine) under Wine on a
# desktop of its own, served before it starts, through BUILD's launcher; its exit code.
vx_own_desktop() {
  local build=$1 program=$2
  shift 2
  program=$(cd "$(dirname "$program")" && pwd)/$(basename "$program")
  wine "$build/tests/DesktopRun.exe" run "Z:${program//\//\\}" "$@"
}
