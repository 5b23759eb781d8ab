#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it from its data folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset default -DZELVORIA_TESTS=OFF >/dev/null
cmake --build --preset default --target zelvoria zelvoria-data
cd build/data
exec ../app/zelvoria
