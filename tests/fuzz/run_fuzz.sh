#!/usr/bin/env bash
# Builds the saved-game and settings fuzzers from the pure sources and runs
# each for a bounded time. Usage: run_fuzz.sh BUILD_DIR [SECONDS]
# Fails on any crash, hang, leak or sanitizer report.
set -euo pipefail

out=${1:?usage: run_fuzz.sh BUILD_DIR [SECONDS]}
seconds=${2:-15}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
cxx=${CXX_FUZZ:-clang++}
flags=(-std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all
       -Wall -Wextra -I"$root")

mkdir -p "$out"

build() {
  local name=$1; shift
  echo "building $name"
  "$cxx" "${flags[@]}" "$root/tests/fuzz/$name.cpp" "$@" -o "$out/$name"
}

build fuzz_savegame "$root/app/savegame_codec.cpp" "$root/game/state.cpp"
build fuzz_settings "$root/app/settings_parse.cpp" "$root/game/state.cpp"

run() {
  local name=$1 max_len=$2
  local corpus="$out/$name-corpus"
  rm -rf "$corpus"
  mkdir -p "$corpus"
  echo "running $name for ${seconds}s"
  # A non-zero exit means a crash, a timeout (hang), a leak or a sanitizer finding.
  "$out/$name" "$corpus" -max_total_time="$seconds" -max_len="$max_len" -timeout=10 \
      -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$out/$name-" 2>"$out/$name.log" || {
    tail -n 40 "$out/$name.log"
    echo "$name FAILED (artifacts in $out)"
    return 1
  }
  grep -E '^stat::number_of_executed_units' "$out/$name.log" || true
}

status=0
run fuzz_savegame 4096 || status=1
run fuzz_settings 256 || status=1
exit $status
