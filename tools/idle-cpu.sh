#!/usr/bin/env bash
# The game idling on its board, measured from outside: a fresh copy of the
# data with a saved two-player game (made by the script driver), the game
# loading it full screen on an Xvfb screen, then the process's CPU time,
# resident memory and wake-ups over a span.
#   bash tools/idle-cpu.sh [BUILD_DIR [SECONDS [WIDTHxHEIGHT]]]
# The pointer rests where the X server puts it, in the middle of the screen,
# on the board's background: a person's turn, the pulse running.
# Needs Xvfb (scripts/install-deps.sh installs it).
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(cd "${1:-build}" && pwd)
seconds=${2:-10}
size=${3:-1920x1080}
game=$build/app/zelvoria
driver=$build/app/zelvoria-script
for f in "$game" "$driver"; do
  [ -x "$f" ] || { echo "idle-cpu: $f is missing (build it first)" >&2; exit 1; }
done
command -v Xvfb >/dev/null || { echo "idle-cpu: Xvfb is missing" >&2; exit 1; }

work=$(mktemp -d)
xvfb_pid=
game_pid=
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

cp -r "$build/data" "$work/data"
export XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/share
mkdir -m 700 -p "$XDG_RUNTIME_DIR"
# A new game from the start dialog's defaults, saved as "idle".
(cd "$work/data" && "$driver" - >/dev/null) <<'EOF'
start
click 440 280
dialog D1 OKBtn click
wait 100
click 120 500
dialog DOptions Edit1 set idle
dialog DOptions BBSave click
dialog DOptions BitBtn1 click
quit
EOF

# A free display number.
display=90
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
  display=$((display + 1))
done
Xvfb ":$display" -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done

DISPLAY=:$display QT_QPA_PLATFORM=xcb "$game" --data-dir "$work/data" --load "$work/data/Save/idle.sav" --fullscreen \
  >/dev/null 2>&1 &
game_pid=$!
sleep 3  # start-up, the first frames and the first full repaint
kill -0 "$game_pid" 2>/dev/null || { echo "idle-cpu: the game did not start" >&2; exit 1; }

tick=$(getconf CLK_TCK)
cpu() { awk '{ print $14 + $15 }' "/proc/$game_pid/stat"; }
switches() {
  awk '/^(voluntary|nonvoluntary)_ctxt_switches/ { n += $2 } END { print n }' \
    "/proc/$game_pid/status"
}
c0=$(cpu) s0=$(switches) t0=$(date +%s.%N)
sleep "$seconds"
c1=$(cpu) s1=$(switches) t1=$(date +%s.%N)
rss=$(awk '/^VmRSS/ { print $2 }' "/proc/$game_pid/status")
hwm=$(awk '/^VmHWM/ { print $2 }' "/proc/$game_pid/status")
awk -v c="$((c1 - c0))" -v tick="$tick" -v s="$((s1 - s0))" -v t0="$t0" -v t1="$t1" \
  -v rss="$rss" -v hwm="$hwm" -v size="$size" 'BEGIN {
    wall = t1 - t0
    printf "idle on the board at %s over %.1f s\n", size, wall
    printf "  CPU time          %8.2f s   (%.2f %% of one core)\n", c / tick, 100 * c / tick / wall
    printf "  wake-ups          %8.1f /s  (context switches)\n", s / wall
    printf "  resident memory   %8.1f MB  (peak %.1f MB)\n", rss / 1024, hwm / 1024
  }'
