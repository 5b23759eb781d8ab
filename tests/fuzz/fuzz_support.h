// What the fuzz targets that paint share: a headless Qt application for the
// text renderer, and 60 x 60 pictures standing in for a skin's.
#pragma once

#include <QGuiApplication>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "present/items.h"

// Once per process, before the first input.
inline void StartHeadlessQt() {
  static int argc = 1;
  static char name[] = "fuzz";
  static char* argv[] = {name, nullptr};
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static QGuiApplication app(argc, argv);
}

// A picture of w x h with a fuchsia key frame, so that keyed drawing has runs.
inline void GivePicture(TScreenItem& item, int w, int h, uint32_t colour) {
  std::vector<uint32_t> rgb(size_t(w) * size_t(h), colour);
  for (int x = 0; x < w; ++x) rgb[size_t(x)] = rgb[size_t(h - 1) * size_t(w) + size_t(x)] = 0xFF00FF;
  item.Picture.SetRgb(w, h, rgb.data());
  Prepare(item);
}
