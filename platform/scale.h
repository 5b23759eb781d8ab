// The game window's own pixel work: the surface's RGB565 widened to the
// window's 32-bit format as Qt converts it, and nearest-pixel scaling onto
// a 32-bit image, pixel for pixel what QPainter::drawImage gives for the same
// rectangles without smoothing, at a fraction of its work (a source row is
// looked up once and a row that repeats it is copied).
#pragma once

#include <QImage>
#include <QRect>
#include <QRectF>

#include <cstdint>

namespace plat {

// n pixels, each 5/6/5 bits widened by repeating their top bits, opaque.
void WidenRow(const uint16_t* in, uint32_t* out, int n);

// Where nearest-pixel scaling of `source` (in a picture of `width` x
// `height` pixels) onto `target`, clipped to `clip`, samples: target pixel
// (Dest.x() + i, Dest.y() + j) shows source pixel ((X + i * StepX) >> 16,
// (Y + j * StepY) >> 16). False where it draws nothing.
struct TNearestSteps {
  QRect Dest;
  uint32_t X = 0, Y = 0;
  int StepX = 0, StepY = 0;
};
bool NearestSteps(int width, int height, const QRectF& source, const QRectF& target,
                  const QRect& clip, TNearestSteps& steps);

// `source` (in the RGB565 picture's pixels, `width` x `height`, rows one
// after another) drawn widened onto `target` (in `onto`'s pixels), clipped to
// `clip`; pixels outside the clip and outside the target stay as they are.
// `onto` holds 32-bit pixels (RGB32 or premultiplied ARGB32). Only an upward
// scale: source no larger than target.
void ScaleNearest(const uint16_t* from, int width, int height, const QRectF& source, QImage& onto,
                  const QRectF& target, const QRect& clip);

}  // namespace plat
