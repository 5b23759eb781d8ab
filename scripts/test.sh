#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs every test, then builds and runs the
# rules alone with Qt out of reach, the fuzz targets, and the tournament's
# games on threads under ThreadSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
cmake --preset asan
cmake --build --preset asan
ctest --preset asan -j "$(nproc)"
cmake --preset rules
cmake --build --preset rules
ctest --preset rules -j "$(nproc)"
cmake --preset fuzz
cmake --build --preset fuzz
ctest --preset fuzz
cmake --preset tsan
cmake --build --preset tsan --target zelvoria-tournament
ctest --preset tsan
