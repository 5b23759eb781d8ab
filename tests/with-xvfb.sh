#!/usr/bin/env bash
# Runs a command on an X server of its own: a fresh Xvfb screen, its display
# number chosen by the server and read back once it is ready. Exits 77 (a
# skipped test) where Xvfb is missing.
#   with-xvfb.sh WIDTHxHEIGHT COMMAND [ARGS...]
set -euo pipefail
size=$1
shift
command -v Xvfb >/dev/null || { echo "with-xvfb: Xvfb is missing" >&2; exit 77; }
dir=$(mktemp -d)
server=
cleanup() {
  [ -n "$server" ] && kill "$server" 2>/dev/null || true
  rm -rf "$dir"
}
trap cleanup EXIT
mkfifo "$dir/display"
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$dir/display" >/dev/null 2>&1 &
server=$!
read -r -t 30 display <"$dir/display" || { echo "with-xvfb: Xvfb did not start" >&2; exit 1; }
DISPLAY=":$display" "$@"
