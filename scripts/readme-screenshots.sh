#!/usr/bin/env bash
# Plays tests/scripts/readme_shots.zs headless and puts its pictures,
# board.png and trade.png, into docs/ for the README.
# BUILD_DIR picks an existing build folder instead of the default preset's.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
if [[ -n "${BUILD_DIR:-}" ]]; then
  build=$root/$BUILD_DIR
else
  bash scripts/install-deps.sh
  cmake --preset default -DZELVORIA_TESTS=OFF >/dev/null
  build=$root/build
fi
cmake --build "$build" --target zelvoria-script zelvoria-data
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$build/data/." "$work/"
(cd "$work" && "$build/app/zelvoria-script" "$root/tests/scripts/readme_shots.zs")
mkdir -p docs
cp "$work/board.png" "$work/trade.png" docs/
echo "docs/board.png and docs/trade.png written"
