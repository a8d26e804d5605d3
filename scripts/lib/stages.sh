# Sourced by the entry scripts: named stages with their wall-clock seconds,
# run in the foreground or side by side, and one table of them all printed
# when the outermost script ends, whether it passes or fails. A script
# started by another one's stage adds its own stages to that table, named
# after that stage ("test/release-build").
#   stage NAME COMMAND...        runs COMMAND now, its output as it comes
#   stage_start NAME COMMAND...  runs COMMAND in the background at the lowest
#                                priority, so that it takes only processor
#                                time the foreground leaves; its output goes
#                                to a log shown when it is waited for
#   stage_wait NAME...           waits for background stages, shows their
#                                logs, fails if any of them failed

stage_logs=$(mktemp -d)
declare -A stage_pids=() stage_began=()
stage_outermost=false
if [[ -z ${TABLOR_STAGES:-} ]]; then
  export TABLOR_STAGES=$stage_logs/table
  : >"$TABLOR_STAGES"
  stage_outermost=true
fi
stage_prefix=${TABLOR_STAGE:+$TABLOR_STAGE/}

# stage_record NAME SECONDS STATUS
stage_record() {
  local result=ok
  [[ $3 == 0 ]] || result="FAILED ($3)"
  printf '%s\t%s\t%s\n' "$stage_prefix$1" "$2" "$result" >>"$TABLOR_STAGES"
}

# A stage runs in a subshell of its own with errexit on, so that a function
# given as the command stops at its first failing step. Call it as a command
# of its own: inside an if, && or || bash ignores errexit in everything the
# stage runs.
stage() {
  local name=$1 began=$SECONDS status errexit=${-//[^e]/}
  shift
  echo "=== stage $name"
  set +e
  ( export TABLOR_STAGE=$stage_prefix$name; set -e; "$@" )
  status=$?
  [[ -n $errexit ]] && set -e
  stage_record "$name" $((SECONDS - began)) "$status"
  return "$status"
}

stage_start() {
  local name=$1
  shift
  echo "=== stage $name: started beside the others"
  stage_began[$name]=$SECONDS
  ( export TABLOR_STAGE=$stage_prefix$name; renice -n 19 -p "$BASHPID" >/dev/null; set -e; "$@" ) >"$stage_logs/$name.log" 2>&1 &
  stage_pids[$name]=$!
}

stage_wait() {
  local name status failed=0
  for name in "$@"; do
    status=0
    wait "${stage_pids[$name]}" || status=$?
    echo "=== stage $name: its output"
    cat "$stage_logs/$name.log"
    stage_record "$name" $((SECONDS - stage_began[$name])) "$status"
    unset "stage_pids[$name]"
    ((status == 0)) || failed=$status
  done
  return "$failed"
}

stage_end() {
  local name pid
  for name in "${!stage_pids[@]}"; do
    pid=${stage_pids[$name]}
    pkill -P "$pid" 2>/dev/null || true
    kill "$pid" 2>/dev/null || true
    stage_record "$name" $((SECONDS - stage_began[$name])) "stopped"
  done
  if $stage_outermost; then
    echo
    echo "Stages, as they ended (parent/stage: a stage of the script a stage ran):"
    printf '%-36s %8s  %s\n' stage seconds result
    while IFS=$'\t' read -r name seconds result; do
      printf '%-36s %8s  %s\n' "$name" "$seconds" "$result"
    done <"$TABLOR_STAGES"
    printf '%-36s %8s\n' "the whole run, wall clock" "$SECONDS"
  fi
  rm -rf "$stage_logs"
}
trap stage_end EXIT
