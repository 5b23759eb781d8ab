#!/usr/bin/env bash
# Builds the fuzz targets with libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer and runs them side by side for a bounded time:
#   fuzz_savegame     the saved-game decoder
#   fuzz_settings     the settings parser
#   fuzz_play         a loaded game played on by computer seats
#   fuzz_coordinates  coordinates.txt, parsed and painted
#   fuzz_names        a skin's names.txt, taken by a new game and painted
#   fuzz_picture      a skin picture decoded, converted and drawn
# Usage: run_fuzz.sh BUILD_DIR [SECONDS] [TARGET...]. Seeds for fuzz_picture
# come from the generated data folder named by ZELVORIA_DATA, when set.
# Fails on any crash, hang, leak or sanitizer report.
set -euo pipefail

out=${1:?usage: run_fuzz.sh BUILD_DIR [SECONDS] [TARGET...]}
seconds=${2:-15}
shift $(( $# >= 2 ? 2 : 1 ))
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
cxx=${CXX_FUZZ:-clang++}
flags=(-std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all
       -Wall -Wextra -I"$root")
read -r -a qt_flags <<< "$(pkg-config --cflags Qt6Widgets) -fPIC"
read -r -a qt_libs <<< "$(pkg-config --libs Qt6Widgets)"

# The rules' sources as their own CMakeLists list them, so a new source of the
# rules is never missing here.
library_sources() {
  sed -n '/^add_library(/,/^)/p' "$root/$1/CMakeLists.txt" | grep -o '^ *[A-Za-z0-9_]*\.cpp' |
    sed "s|^ *|$1/|"
}
mapfile -t rules < <(for d in game trade computer loop; do library_sources "$d"; done)
play=("${rules[@]}" tests/shared_game.cpp app/savegame_codec.cpp)
paint=("${rules[@]}" tests/shared_game.cpp platform/surface.cpp platform/files.cpp platform/pointer.cpp
       platform/report.cpp platform/errortext.cpp present/items.cpp present/lists.cpp
       present/squarecard.cpp present/board.cpp present/title.cpp present/tradescreen.cpp
       present/buildscreen.cpp present/hittest.cpp present/view.cpp present/keyboard.cpp
       present/notice.cpp present/logtext.cpp present/words.cpp)

mkdir -p "$out/obj"

# Each source once, all in parallel; the Qt side needs Qt's flags.
compile() {
  local src=$1 obj="$out/obj/${1//\//_}.o"
  local extra=()
  case $src in platform/*|present/*|tests/fuzz/fuzz_coordinates.cpp|tests/fuzz/fuzz_names.cpp|tests/fuzz/fuzz_picture.cpp)
    extra=("${qt_flags[@]}") ;;
  esac
  "$cxx" "${flags[@]}" "${extra[@]}" -c "$root/$src" -o "$obj" || touch "$out/obj/failed"
}
objects() { for s in "$@"; do printf '%s ' "$out/obj/${s//\//_}.o"; done; }

declare -A sources=(
  [fuzz_savegame]="app/savegame_codec.cpp tests/shared_game.cpp game/services.cpp game/record.cpp game/eventtext.cpp game/cardtext.cpp game/squares.cpp"
  [fuzz_settings]="app/settings_parse.cpp tests/shared_game.cpp game/services.cpp game/record.cpp game/eventtext.cpp game/cardtext.cpp game/squares.cpp"
  [fuzz_play]="${play[*]}"
  [fuzz_coordinates]="${paint[*]}"
  [fuzz_names]="${paint[*]}"
  [fuzz_picture]="${paint[*]}"
)
declare -A max_len=([fuzz_savegame]=4096 [fuzz_settings]=256 [fuzz_play]=4096
                    [fuzz_coordinates]=2048 [fuzz_names]=2048 [fuzz_picture]=65536)
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(fuzz_savegame fuzz_settings fuzz_play fuzz_coordinates
                                     fuzz_names fuzz_picture)

echo "building ${targets[*]}"
all=()
for t in "${targets[@]}"; do read -r -a s <<< "${sources[$t]}"; all+=("${s[@]}" "tests/fuzz/$t.cpp"); done
mapfile -t unique < <(printf '%s\n' "${all[@]}" | sort -u)
rm -f "$out/obj/failed"
for src in "${unique[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$(nproc)" ]; do wait -n || true; done
  compile "$src" &
done
wait
[ ! -e "$out/obj/failed" ] || { echo "a fuzz source failed to build"; exit 1; }
for t in "${targets[@]}"; do
  read -r -a s <<< "${sources[$t]}"
  read -r -a objs <<< "$(objects "${s[@]}" "tests/fuzz/$t.cpp")"
  libs=()
  [[ "${sources[$t]}" == *platform/* ]] && libs=("${qt_libs[@]}")
  "$cxx" "${flags[@]}" "${objs[@]}" "${libs[@]}" -o "$out/$t"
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
