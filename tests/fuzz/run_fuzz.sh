#!/usr/bin/env bash
# Runs the fuzz targets side by side for a bounded time:
#   fuzz_savegame     the saved-game decoder
#   fuzz_settings     the settings parser
#   fuzz_play         a loaded game played on by computer seats
#   fuzz_coordinates  coordinates.txt, parsed and painted
#   fuzz_names        a skin's names.txt, taken by a new game and painted
#   fuzz_picture      a skin picture decoded, converted and drawn
# Usage: run_fuzz.sh DIR [SECONDS] [TARGET...], DIR holding the targets as the
# fuzz preset builds them (build-fuzz/tests/fuzz). Seeds for fuzz_picture
# come from the generated data folder named by ZELVORIA_DATA, when set.
# Fails on any crash, hang, leak or sanitizer report.
set -euo pipefail

out=${1:?usage: run_fuzz.sh DIR [SECONDS] [TARGET...]}
seconds=${2:-15}
shift $(( $# >= 2 ? 2 : 1 ))
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

declare -A max_len=([fuzz_savegame]=4096 [fuzz_settings]=256 [fuzz_play]=4096
                    [fuzz_coordinates]=2048 [fuzz_names]=2048 [fuzz_picture]=65536)
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(fuzz_savegame fuzz_settings fuzz_play fuzz_coordinates
                                     fuzz_names fuzz_picture)

for t in "${targets[@]}"; do
  [ -x "$out/$t" ] || { echo "$out/$t is not built (cmake --build --preset fuzz)"; exit 1; }
done

run() {
  local name=$1
  local corpus="$out/$name-corpus"
  rm -rf "$corpus"
  mkdir -p "$corpus"
  if [ "$name" = fuzz_picture ] && [ -d "${ZELVORIA_DATA:-}/Skins" ]; then
    local seeds
    mapfile -t seeds < <(find "$ZELVORIA_DATA/Skins" -iname '*.bmp' -size -8k | sort)
    for f in "${seeds[@]:0:24}"; do cp "$f" "$corpus/$(basename "$(dirname "$f")")_$(basename "$f")"; done
  fi
  # A non-zero exit means a crash, a timeout (hang), a leak or a sanitizer finding.
  # fontconfig keeps its caches to the end, which LeakSanitizer counts as leaks.
  if ! LSAN_OPTIONS="suppressions=$root/tests/fuzz/lsan.supp" "$out/$name" "$corpus" -max_total_time="$seconds" \
      -max_len="${max_len[$name]}" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$out/$name-" >"$out/$name.log" 2>&1; then
    tail -n 40 "$out/$name.log"
    echo "$name FAILED (artifacts in $out)"
    return 1
  fi
  echo "$name: $(grep -E '^stat::number_of_executed_units' "$out/$name.log" | awk '{print $2}') runs in ${seconds}s"
}

echo "running each for ${seconds}s"
status=0
pids=()
for t in "${targets[@]}"; do run "$t" & pids+=($!); done
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
exit $status
