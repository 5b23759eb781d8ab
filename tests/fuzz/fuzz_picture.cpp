// Fuzzes a skin picture through the game's own conversion: decoded from the
// file's bytes (a .bmp may hold any format Qt reads), converted to the
// surface format, prepared with the fuchsia key, and drawn plainly, keyed,
// scaled and blended, inside the surface and across its edges.
#include <cstdint>
#include <cstdlib>

#include "platform/display.h"
#include "present/items.h"
#include "tests/fuzz/fuzz_support.h"

namespace {
constexpr int64_t kDrawnPixels = int64_t(1) << 20;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  StartHeadlessQt();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TScreenItem item;
  try {
    item.Picture.LoadData(reinterpret_cast<const char*>(data), size, "Skins\\fuzz\\Misc\\net.bmp");
  } catch (const TFileError&) {
    return 0;
  }
  const int w = Width(item), h = Height(item);
  if (w <= 0 || h <= 0) std::abort();
  // Larger pictures are only converted: each keyed draw walks every pixel,
  // and a few hundred bytes of run-length bitmap may claim millions.
  if (int64_t(w) * h > kDrawnPixels) return 0;
  for (bool keyed : {true, false}) {
    item.Transparent = keyed;
    Prepare(item);
    // One place overlapping the middle, the others just across each edge (so
    // that a large picture costs one full draw, not five).
    const int places[][2] = {{400 - w / 2, 300 - h / 2}, {3 - w, 3 - h}, {797, 597}, {3 - w, 597},
                             {797, 3 - h}, {-w, 0}};
    for (const auto& at : places) Draw(item, at[0], at[1]);
    // Small targets: scaling costs per target pixel, and the edges are what matter.
    DrawScaled(item, {3, 4, 83, 64});
    DrawScaled(item, {-10, 590, 90, 700});
    DrawBlended(item, {5, 5, 65, 65}, 128);
    DrawBlended(item, {790, -5, 850, 55}, 200);
  }
  const auto& runs = item.Prepared.KeyRuns(item.PreparedKey);
  if (runs.RowFirst.size() != size_t(h) + 1) std::abort();
  for (const auto& run : runs.Runs)
    if (run.Start < 0 || run.End > w || run.Start >= run.End) std::abort();
  return 0;
}
