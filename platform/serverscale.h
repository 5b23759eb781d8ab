// The window's scaling done by the X server (its Render extension). Writing
// the scaled pixels costs the game far more than the changed frame pixels
// themselves (1.8 x 1.8 as many, each four bytes, into memory the server
// reads back), so on X the frame is kept at its own size in a server pixmap,
// only the pixels that changed are sent, and the server scales them onto the
// window with the painter's own stepping (platform/scale.h): the same pixels
// as a repaint, where the server samples as the Render protocol defines.
#pragma once

#include <QRect>
#include <QRectF>

#include <cstdint>
#include <memory>

namespace plat {

class TServerScaling {
 public:
  // For the X window `window` on Qt's own X connection, holding a frame of
  // `width` x `height` pixels. Null where Qt does not run on X or the server
  // lacks what this needs: Render 0.6 or later with a 5-6-5 picture format,
  // 16-bit pixmaps, images least significant byte first.
  // How the changed pixels reach the server: through memory both map
  // (where the server runs on this machine and allows it), or in requests.
  enum class TSending { Shared, Requests };
  static std::unique_ptr<TServerScaling> Open(uint32_t window, int width, int height,
                                              TSending most = TSending::Shared);
  ~TServerScaling();
  TServerScaling(const TServerScaling&) = delete;
  TServerScaling& operator=(const TServerScaling&) = delete;

  uint32_t Window() const;
  TSending Sending() const;
  // The pixels inside `r` of the RGB565 frame (rows of `width` pixels, one
  // after another) to the server's copy; nothing is copied when `frame` is
  // the shared memory itself.
  void Send(const uint16_t* frame, const QRect& r);
  // The memory the server reads the pixels from, as such a frame; null when
  // they go in requests.
  uint16_t* Shared() const;
  // The server's copy drawn onto the window as ScaleNearest draws `source`
  // onto `target`, clipped to `clip`.
  void Draw(const QRectF& source, const QRectF& target, const QRect& clip);
  // What was asked so far on its way to the server.
  void Flush();

  struct TImpl;

 private:
  explicit TServerScaling(std::unique_ptr<TImpl> impl);
  std::unique_ptr<TImpl> impl_;
};

}  // namespace plat
