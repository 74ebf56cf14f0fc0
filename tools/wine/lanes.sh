# Sourced: the processors a Wine server and its programs share. Each request a program makes wakes
# its server; a wake-up on another processor costs more than the request's work (an interrupt
# between processors, a trip through the host on a virtual machine), so that programs spread over
# processors beside one server took twice the processor time of the same programs on one. A lane is
# one processor with a server of its own (a prefix of its own) and the programs that use it.

# The processors this process may run on, in order.
vx_cpus() {
  local list part first last cpus=()
  list=$(taskset -cp $$ 2>/dev/null | sed 's/.*: //')
  for part in ${list//,/ }; do
    if [[ $part == *-* ]]; then
      first=${part%-*}; last=${part#*-}
      for ((cpu = first; cpu <= last; cpu++)); do cpus+=("$cpu"); done
    else
      cpus+=("$part")
    fi
  done
  echo "${cpus[@]}"
}

# vx_pin_lane K: this shell, and all it starts from now on, to lane K's processor (K modulo their
# number).
vx_pin_lane() {
  local cpus=($(vx_cpus))
  [ ${#cpus[@]} -gt 0 ] && taskset -cp "${cpus[$(($1 % ${#cpus[@]}))]}" $$ >/dev/null 2>&1
  return 0
}

# vx_take_lane DIR: takes the least busy lane into vx_lane, one slot of it held by a lock on
# descriptor 7 until this shell and every process that keeps 7 open end (a program killed for its
# time limit frees it too). Lanes fill evenly: the first slot of each before a second.
vx_take_lane() {
  local lanes slot lane
  lanes=$(vx_cpus | wc -w)
  [ "$lanes" -gt 0 ] || lanes=1
  mkdir -p "$1"
  for ((slot = 0; ; slot++)); do
    for ((lane = 0; lane < lanes; lane++)); do
      exec 7>"$1/$lane.$slot"
      if flock -n 7; then vx_lane=$lane; return 0; fi
      exec 7>&-
    done
  done
}
