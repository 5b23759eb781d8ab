#!/bin/sh
# The rules must build without a display: game/ (but for the build screen),
# computer/ and the trade offer include nothing of Qt, platform/, present/ or app/.
top=${1:-.}
cd "$top" || exit 2
bad=$(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](Q[A-Za-z]|qt|platform/|present/|app/|tools/)' \
  $(ls game/*.h game/*.cpp computer/*.h computer/*.cpp trade/offer.h trade/offer.cpp 2>/dev/null | grep -v '^game/buildscreen\.') )
if [ -n "$bad" ]; then
  echo "rules code includes presentation or platform headers:"
  echo "$bad"
  exit 1
fi
echo "layering ok"
