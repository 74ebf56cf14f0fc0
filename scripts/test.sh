#!/bin/bash
# Installs what is missing, builds both programs and runs every test: native (ASan, UBSan),
# Windows under Wine, and each fuzz target for a few seconds. The Windows tests run on the 32-bit
# program where this machine runs 32-bit programs, else on the 64-bit build (tools/wine/route.sh).
#
# The Windows build and its tests go first. The Windows tests spend much of their time waiting for
# windows, so the other builds and tests run beside them at the lowest priority, taking only the
# processor time the Windows tests leave; their output follows the Windows tests'.
set -u
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$top"
source tools/checkout-depth.sh
depth=$(vx_checkout_bytes "$top")
if [ "$depth" -gt $vx_deepest_checkout ]; then
  echo "The tests need a checkout's folder of $vx_deepest_checkout bytes at most; this one has $depth: clone it into a shorter folder"
  exit 1
fi
scripts/deps.sh || exit 1
source tools/wine/route.sh
jobs=$(nproc)
status=0

build() {  # build DIR CMAKE-ARGS... [-- TARGETS...]
  local dir=$1; shift
  local args=() targets=()
  while [ $# -gt 0 ] && [ "$1" != -- ]; do args+=("$1"); shift; done
  [ $# -gt 0 ] && { shift; targets=(--target "$@"); }
  cmake -S . -B "$dir" -G Ninja "${args[@]}" >"$dir.configure.log" 2>&1 || { cat "$dir.configure.log"; return 1; }
  cmake --build "$dir" -j "$jobs" "${targets[@]}" 2>&1 | grep -E 'error|warning|FAILED' ; test "${PIPESTATUS[0]}" -eq 0
}

summary() {  # summary NAME DIR PARALLEL [CTEST-ARGS...]
  echo "== $1 tests"
  (cd "$2" && ctest -j "$3" --output-on-failure --timeout 900 "${@:4}" > "$top/build/ctest-$1.log" 2>&1)
  local rc=$?
  # Every test's output and time, for a look at what failed or took long.
  cp "$2/Testing/Temporary/LastTest.log" "$top/build/ctest-$1.full.log" 2>/dev/null
  grep -E 'tests passed|tests failed|Total Test time' "build/ctest-$1.log"
  failures "build/ctest-$1.log"
  # The slowest, and any past a third of its time limit: a part that slow on a busy machine is split
  # before it fails.
  local times
  times=$(sed -nE 's/.*Test +#[0-9]+: ([^ ]+) .* ([0-9.]+) sec$/\1 \2/p' "build/ctest-$1.log")
  echo "slowest: $(sort -k2 -rn <<<"$times" | head -5 | awk '{printf "%s%s s %s", (NR > 1 ? ", " : ""), $2, $1}')"
  local past
  past=$(cd "$2" && ctest --show-only=json-v1 "${@:4}" | limits |
    awk 'NR == FNR { limit[$1] = $2; next } limit[$1] && $2 > limit[$1] / 3 { printf "%s%s (%s s of %s)", (n++ ? ", " : ""), $1, $2, limit[$1] }' - <(echo "$times"))
  echo "past a third of the time limit: ${past:-none}"
  return $rc
}

# limits: from CTest's list of tests as JSON, each test's name and time limit.
limits() {
  awk -F'"' '/^\t\t\t"name" : / || /^      "name" : / { test = $4 }
    /"name" : "TIMEOUT"/ { timeout = 1; next }
    timeout && /"value"/ { sub(/.*: */, ""); sub(/,.*/, ""); print test, $0; timeout = 0 }'
}

# failures LOG: each test of a CTest log that did not pass, with its failure lines (a program that
# could not start and Wine's own loader messages among them) and its last lines
# (where it stood when it ended), so that a run read only from its printed output tells what failed.
failures() {
  awk 'function show() { if (name == "") return
         print "--- " name; for (i = 0; i < nfail && i < 20; i++) print fail[i]
         print "  (its last lines)"; for (i = (n > 15 ? n - 15 : 0); i < n; i++) print line[i]; name = "" }
       /^ *Start +[0-9]+: / || /Test +#[0-9]+: / { show() }
       /Test +#[0-9]+: / && !/ Passed / { name = $0; n = 0; nfail = 0; next }
       name != "" { line[n++] = $0
         if ($0 ~ /Failure$|^FAILED: |\[  FAILED  \]|^Expected|^ *Actual|^ *Which is|^Value of|OUT OF TIME|^could not start .*\(error [0-9]+\)$|^wine: /) fail[nfail++] = $0 }
       /^[0-9]+% tests passed/ { show() }
       END { show() }' "$1"
}

mkdir -p build
# The last run's logs are kept for a look at what it met.
rm -rf build/previous && mkdir build/previous && mv build/ctest-*.log build/others.log build/previous/ 2>/dev/null
# The factory project of every build that writes one is compared byte for byte with the tested one's.
peers="$top/build/native/project"
win32_targets=""
if [ $VX_ROUTE = 64 ]; then
  echo "Windows tests on the 64-bit build under 64-bit Wine: $VX_ROUTE_WHY; the 32-bit program is only built"
  win32_targets="Vontaris Vox"
  # Where 32-bit programs do run (the route was forced), the 32-bit factory tool writes its project too.
  /usr/lib/wine/wine --version >/dev/null 2>&1 && { win32_targets="$win32_targets factory_project"; peers="$peers;$top/build/win/project"; }
else
  echo "Windows tests on the 32-bit program under 32-bit Wine: $VX_ROUTE_WHY"
fi

# Everything but the Windows build and its tests; 0 when all of it passed.
others() {
  local rc=0
  echo "== native build"
  if build build/native -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_C_FLAGS_DEBUG=-g1; then
    summary native build/native "$jobs" || rc=1
  else
    rc=1
  fi
  if [ -n "$win32_targets" ]; then
    echo "== windows build (32-bit program)"
    build build/win -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake -DCMAKE_BUILD_TYPE=Release -- $win32_targets || rc=1
  fi
  echo "== fuzz"
  if build build/fuzz -DVX_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang -DCMAKE_BUILD_TYPE=RelWithDebInfo; then
    scripts/fuzz.sh build/fuzz "${VX_FUZZ_SECONDS:-5}" || rc=1
  else
    rc=1
  fi
  return $rc
}

echo "== windows build ($VX_WIN_BUILD)"
build "$VX_WIN_BUILD" -DCMAKE_TOOLCHAIN_FILE=$VX_WIN_TOOLCHAIN -DCMAKE_BUILD_TYPE=Release "-DVX_FACTORY_PEERS=$peers"
win_built=$?
[ $win_built -eq 0 ] || status=1

nice -n 19 bash -c "$(declare -f build summary limits failures others); top='$top' jobs=$jobs win32_targets='$win32_targets' others" \
  >build/others.log 2>&1 &
others_pid=$!

# One test a processor: each test and its server take a lane of their own (tools/wine/lanes.sh). A
# third test on two processors shared a lane with another, and on busy processors both took twice as
# long (up to 246 s where 90 s was the rule).
# (The factory projects of the other builds are compared once those are built.)
if [ $win_built -eq 0 ]; then
  summary windows "$VX_WIN_BUILD" "$jobs" -E '^factory_same_as_' || status=1
fi
wait $others_pid || status=1
cat build/others.log
if [ $win_built -eq 0 ]; then
  summary factory "$VX_WIN_BUILD" "$jobs" -R '^factory_same_as_' || status=1
fi

[ $status -eq 0 ] && echo "ALL TESTS PASSED" || echo "SOME TESTS FAILED"
exit $status
