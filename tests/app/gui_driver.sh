# Sourced by the tests that drive the real program through its test input: a
# scratch folder that state, settings and home all point to (removed at the end,
# with every program started still running killed), the programs started with
# their commands from a FIFO, and waiting for what they print or for their end.
# The sourcing test sets gui, and fail_lines for how much of each output a
# failure shows (30 lines unless set).
dir=$(mktemp -d)
pids=""
cleanup() {
  for p in $pids; do kill -9 "$p" 2>/dev/null || true; done
  rm -rf "$dir"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  for f in "$dir"/out* "$dir"/err*; do
    [ -f "$f" ] && { echo "== $f" >&2; tail -n "${fail_lines:-30}" "$f" >&2; }
  done
  exit 1
}
export LC_ALL=C.UTF-8 FUNDOLO_TEST_INPUT=1
export XDG_STATE_HOME="$dir/state" XDG_CONFIG_HOME="$dir/config" HOME="$dir/home"
export XDG_RUNTIME_DIR="$dir/run"
mkdir -p "$dir/home" "$dir/run"
chmod 700 "$dir/run"
state="$XDG_STATE_HOME/fundolo"

# Starts the program NAME with its commands from a FIFO the test holds open.
start() {
  mkfifo "$dir/in$1"
  "$gui" < "$dir/in$1" > "$dir/out$1" 2> "$dir/err$1" &
  eval "pid$1=\$!"
  pids="$pids $!"
}
# Waits up to 20 s for a line with TEXT in the output of NAME.
wait_for() {
  i=0
  until grep -qF -- "$2" "$dir/out$1" 2>/dev/null; do
    i=$((i + 1))
    [ $i -le 200 ] || fail "program $1 never printed $2"
    sleep 0.1
  done
}
# A program that ends by itself must end well (a sanitizer build reports leaks
# and errors through the status).
ended_well() {
  wait_gone "$1"
  status=0
  wait "$1" || status=$?
  [ "$status" = 0 ] || fail "program $1 ended with status $status"
}
wait_gone() {
  i=0
  while kill -0 "$1" 2>/dev/null; do
    i=$((i + 1))
    [ $i -le 200 ] || fail "program $1 did not end"
    sleep 0.1
  done
}
