#!/usr/bin/env bash
# The real game's CPU load while it idles on the board screen (a person's
# turn, the pulse running) on a 1920 x 1080 X screen: starts Xvfb, clicks
# New game and the start dialog's OK, then reads the process's user + system
# time over SECONDS seconds. Needs xvfb, xdotool and imagemagick (import).
# Usage: tools/idle-cpu.sh [BUILD_DIR] [SECONDS] [SHOT.png]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
seconds=${2:-10}
shot=${3:-}
display=:77

Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
game=
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

runtime=$(mktemp -d)
(cd "$build/data" && XDG_RUNTIME_DIR=$runtime QT_QPA_PLATFORM=xcb exec ../app/zelvoria) \
  >/dev/null 2>&1 &
game=$!
sleep 2

# The surface is scaled by 1.8 and centred: x offset 240. New game is the
# title button at (340, 250); click well inside it.
xdotool mousemove $((240 + 370 * 18 / 10)) $((265 * 18 / 10)) click 1
dialog=$(xdotool search --sync --onlyvisible --name '^Start$' | head -1)
eval "$(xdotool getwindowgeometry --shell "$dialog")"
xdotool mousemove $((X + 7 + 37)) $((Y + 180 + 12)) click 1
# Park the pointer on the board's background, away from every button.
xdotool mousemove 1000 300
sleep 2
[ -n "$shot" ] && import -window root "$shot"

ticks() { awk '{ print $14 + $15 }' "/proc/$game/stat"; }
hz=$(getconf CLK_TCK)
before=$(ticks)
start=$(date +%s.%N)
sleep "$seconds"
after=$(ticks)
end=$(date +%s.%N)
awk -v t=$((after - before)) -v hz="$hz" -v s="$start" -v e="$end" \
  'BEGIN { printf "idle on the board at 1920x1080: %.2f %% of one core (%.2f s CPU in %.1f s)\n", 100 * t / hz / (e - s), t / hz, e - s }'
