// The game window: black, full screen or a resizable window, showing the
// presented 800 x 600 frame scaled by the largest factor that fits (aspect
// kept, centred, black bars beside it), and the pointer mapped back into
// surface pixels.
#pragma once

#include <QWidget>
#include <QWindow>

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "platform/display.h"
#include "platform/pointer.h"

namespace plat {

class TGameWindow : public QWidget, public IDisplay, public IPointer {
 public:
  explicit TGameWindow(QWidget* parent = nullptr);
  ~TGameWindow() override;

  // Geometry set to the screen first (a bare X server ignores a plain
  // full-screen request), then shown, raised and activated.
  void ShowOnScreen();

  // Repaints only the bounding rectangle of the pixels that changed since
  // the last presented frame.
  void Present(const TSurface& frame) override;
  // The changed rectangle of the last Present, in surface pixels (empty when
  // nothing changed).
  TRect LastChanged() const { return lastChanged_; }
  // The same change as the rectangles actually repainted: one per band of
  // kBandRows rows that changed, so that two small changes far apart (a
  // pulsing card and a pulsing token) do not repaint everything between.
  static constexpr int kBandRows = 30;
  const std::vector<TRect>& LastChangedParts() const { return lastParts_; }
  // Whether the last present went straight to the screen, scaled into the
  // backing store with no repaint to wait for.
  bool PaintedStraight() const { return paintedStraight_; }
  // The frame where it differs from the shown one, looked for only inside
  // `parts` (the back buffer's recorder knows where its calls differ).
  void PresentParts(const TSurface& frame, std::span<const TRect> parts) override;

  // The pointer as the last mouse event over the window saw it (a move, a
  // press or its coming in); before the first one, and after the pointer
  // left, asked of the platform (a round trip to the X server per call, too
  // slow for a dozen tests a frame).
  TPoint Position() const override;
  void SetShape(TPointerShape shape) override;
  TPointerShape Shape() const override { return shape_; }

  // A window point in surface pixels (outside 0..799 x 0..599 on the margins).
  TPoint MapToSurface(QPoint local) const;
  // Where the surface lies in the window.
  QRectF SurfaceArea() const;
  // How many window pixels one surface pixel takes.
  double SurfaceScale() const { return SurfaceArea().width() / TSurface::kWidth; }
  bool Active() const { return active_; }
  // Bilinear scaling where the scale is not a whole number (off: nearest
  // pixel, every surface pixel a block of whole window pixels as it can).
  void SetSmoothScaling(bool on);
  bool SmoothScaling() const { return smooth_; }
  // What a repaint of the exposed window rectangle draws: `source` surface
  // pixels onto `target` (false: nothing of the surface lies there).
  static bool PartOf(const QRectF& area, const QRect& exposed, QRectF& source, QRectF& target);
  // The window pixels the surface's area covers whole.
  static QRect Covered(const QRectF& area);

  // A left-button click: run on the release of a press made on the window.
  std::function<void()> OnClick;
  std::function<void()> OnClose;
  std::function<void(bool active)> OnActiveChanged;
  // A key pressed on the window: Qt's key code, and whether it is a repeat of
  // a key held down. Unset, keys go their usual way.
  std::function<void(int key, bool repeat)> OnKey;
  // Paints over the frame and the margins beside it (the game's log, its
  // chart), clipped to the repainted region; a wheel turn over the window,
  // in eighths of a degree as Qt gives them.
  std::function<void(QPainter& painter, const QRegion& region)> PaintOver;
  // Whether PaintOver would paint anything in the region; unset, it is taken
  // to paint everywhere.
  std::function<bool(const QRegion& region)> PaintsOverIn;
  std::function<void(int delta)> OnWheel;
  // Each frame presented, before it is shown.
  std::function<void()> OnPresent;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void UpdateActive();
  // The frame scaled onto the window's area in `region`, black beside it.
  void Draw(QPainter& painter, const QRegion& region) const;
  bool Smoothed() const;  // smooth scaling asked for, and the scale not whole
  // The changed region on screen: painted straight where it can be,
  // otherwise left to Qt's repaint.
  void Show(const QRegion& dirty);
  void ShowWhole(const TSurface& frame);
  bool PaintStraight(const QRegion& dirty);
  // The rectangle changed in the shown copy: its window area added to
  // `dirty`, and it is still to be mirrored.
  void Took(const TRect& r, const QRectF& area, QRegion& dirty);

  // The frame as shown.
  std::vector<uint16_t> shown_;
  // The shown frame in the window's own 32-bit format, so a repaint scales
  // without converting (and without Qt's worker threads). Brought up to date
  // when Qt paints: a frame painted straight reads the shown copy.
  QImage* mirror_ = nullptr;
  mutable std::vector<TRect> unmirrored_;
  static constexpr size_t kUnmirroredLimit = 64;
  void Unmirrored(const TRect& r);
  void Mirror() const;
  TRect lastChanged_;
  std::vector<TRect> lastParts_;
  TPointerShape shape_ = TPointerShape::Hand;
  bool pressed_ = false;
  bool tracked_ = false;  // pointerAt_ holds the last mouse event's window point
  QPoint pointerAt_;
  void Track(QMouseEvent* event);
  bool active_ = false;
  bool smooth_ = false;
  bool paintedStraight_ = false;
  bool direct_ = false;  // the backing store may be written outside its begin and end
  QMetaObject::Connection stateConnection_;
};

}  // namespace plat
