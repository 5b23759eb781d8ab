#include "platform/window.h"

#include <QCloseEvent>
#include <QCursor>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace plat {

namespace {
constexpr int kW = TSurface::kWidth;
constexpr int kH = TSurface::kHeight;

// Columns [x0, x1) of a surface row into the window's 32-bit format: 5/6/5
// bits widened by repeating their top bits, as Qt converts RGB16. Four at a
// time as plain vector code.
using T16x4 = uint16_t __attribute__((vector_size(8)));
using T32x4 = uint32_t __attribute__((vector_size(16)));

template <class T>
inline T Widen(T c) {
  const T r = (c >> 11) & 0x1f, g = (c >> 5) & 0x3f, b = c & 0x1f;
  return 0xff000000u | (((r << 3) | (r >> 2)) << 16) | (((g << 2) | (g >> 4)) << 8) |
         ((b << 3) | (b >> 2));
}

void ToMirror(const uint16_t* src, uint32_t* out, int x0, int x1) {
  const auto widen = [](auto c) { return Widen(c); };
  int x = x0;
  for (; x + 4 <= x1; x += 4) {
    T16x4 v;
    std::memcpy(&v, src + x, sizeof v);
    const T32x4 o = Widen(__builtin_convertvector(v, T32x4));
    std::memcpy(out + x, &o, sizeof o);
  }
  for (; x < x1; ++x) out[x] = widen(uint32_t(src[x]));
}
}  // namespace

TGameWindow::TGameWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), shown_(size_t(kW) * kH, 0) {
  mirror_ = new QImage(kW, kH, QImage::Format_RGB32);
  mirror_->fill(Qt::black);
  setAttribute(Qt::WA_OpaquePaintEvent);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::black);
  setPalette(pal);
  setCursor(Qt::PointingHandCursor);
  setMouseTracking(true);
  stateConnection_ = QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged,
                                      [this](Qt::ApplicationState) { UpdateActive(); });
}

TGameWindow::~TGameWindow() {
  QObject::disconnect(stateConnection_);
  delete mirror_;
}

void TGameWindow::ShowOnScreen() {
  QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
  if (s) setGeometry(s->geometry());
  showFullScreen();
  raise();
  activateWindow();
  if (windowHandle()) windowHandle()->requestActivate();
  UpdateActive();
}

QRectF TGameWindow::SurfaceArea() const {
  const double scale = std::min(double(width()) / kW, double(height()) / kH);
  const double w = kW * scale, h = kH * scale;
  return {(width() - w) / 2.0, (height() - h) / 2.0, w, h};
}

TPoint TGameWindow::MapToSurface(QPoint local) const {
  const QRectF area = SurfaceArea();
  if (area.width() <= 0 || area.height() <= 0) return {-1000, -1000};
  // Pixel centres: window pixel (px, py) covers px + 0.5.
  const double x = (local.x() + 0.5 - area.left()) * kW / area.width();
  const double y = (local.y() + 0.5 - area.top()) * kH / area.height();
  return {int(std::floor(x)), int(std::floor(y))};
}

TPoint TGameWindow::Position() const {
  return MapToSurface(tracked_ ? pointerAt_ : mapFromGlobal(QCursor::pos()));
}

void TGameWindow::Track(QMouseEvent* event) {
  const QPointF at = event->position();
  pointerAt_ = QPoint(int(std::floor(at.x())), int(std::floor(at.y())));
  tracked_ = true;
}

void TGameWindow::mouseMoveEvent(QMouseEvent* event) {
  Track(event);
  QWidget::mouseMoveEvent(event);
}

// The pointer's place as it comes in: a window shown under a pointer that
// never moves sees no move event, but does see it enter. Only where every
// later move is reported too (an X server reports even a warp, which the
// offscreen platform's QCursor::setPos does not).
void TGameWindow::enterEvent(QEnterEvent* event) {
  if (QGuiApplication::platformName() == QLatin1String("xcb")) {
    const QPointF at = event->position();
    pointerAt_ = QPoint(int(std::floor(at.x())), int(std::floor(at.y())));
    tracked_ = true;
  }
  QWidget::enterEvent(event);
}

void TGameWindow::leaveEvent(QEvent* event) {
  tracked_ = false;
  QWidget::leaveEvent(event);
}

void TGameWindow::SetShape(TPointerShape shape) {
  if (shape == shape_) return;
  shape_ = shape;
  setCursor(shape == TPointerShape::Hand ? Qt::PointingHandCursor : Qt::BlankCursor);
}

void TGameWindow::Present(const TSurface& frame) {
  const uint16_t* next = frame.Pixels();
  uint16_t* cur = shown_.data();
  const size_t rowBytes = size_t(kW) * sizeof(uint16_t);
  lastChanged_ = {};
  lastParts_.clear();
  const QRectF area = SurfaceArea();
  QRegion dirty;
  for (int band = 0; band < kH; band += kBandRows) {
    int left = kW, right = 0, top = -1, bottom = 0;
    for (int y = band; y < std::min(band + kBandRows, kH); ++y) {
      const uint16_t* a = next + size_t(y) * kW;
      const uint16_t* b = cur + size_t(y) * kW;
      if (std::memcmp(a, b, rowBytes) == 0) continue;
      if (top < 0) top = y;
      bottom = y + 1;
      int l = 0;
      while (l < left && a[l] == b[l]) ++l;
      left = std::min(left, l);
      int r = kW;
      while (r > right && a[r - 1] == b[r - 1]) --r;
      right = std::max(right, r);
    }
    if (top < 0) continue;
    Take(frame, {left, top, right, bottom}, area, dirty);
  }
  if (lastParts_.empty()) return;
  update(dirty);
}

void TGameWindow::PresentParts(const TSurface& frame, std::span<const TRect> parts) {
  lastChanged_ = {};
  lastParts_.clear();
  const QRectF area = SurfaceArea();
  QRegion dirty;
  for (const TRect& part : parts) {
    const TRect r{std::max(part.Left, 0), std::max(part.Top, 0), std::min(part.Right, kW),
                  std::min(part.Bottom, kH)};
    if (!r.Empty()) Take(frame, r, area, dirty);
  }
  if (lastParts_.empty()) return;
  update(dirty);
}

void TGameWindow::Take(const TSurface& frame, const TRect& r, const QRectF& area, QRegion& dirty) {
  const uint16_t* next = frame.Pixels();
  uint16_t* cur = shown_.data();
  for (int y = r.Top; y < r.Bottom; ++y) {
    std::memcpy(cur + size_t(y) * kW + r.Left, next + size_t(y) * kW + r.Left,
                size_t(r.Right - r.Left) * sizeof(uint16_t));
    ToMirror(next + size_t(y) * kW, reinterpret_cast<uint32_t*>(mirror_->scanLine(y)), r.Left,
             r.Right);
  }
  lastParts_.push_back(r);
  lastChanged_ = lastParts_.size() == 1
                     ? r
                     : TRect{std::min(lastChanged_.Left, r.Left), std::min(lastChanged_.Top, r.Top),
                             std::max(lastChanged_.Right, r.Right),
                             std::max(lastChanged_.Bottom, r.Bottom)};
  const double sx = area.width() / kW, sy = area.height() / kH;
  const QRectF changed(area.left() + r.Left * sx, area.top() + r.Top * sy, (r.Right - r.Left) * sx,
                       (r.Bottom - r.Top) * sy);
  dirty += changed.toAlignedRect().adjusted(-1, -1, 1, 1);
}

void TGameWindow::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRectF area = SurfaceArea();
  const double scale = area.width() / kW;
  painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth_ && scale != std::floor(scale));
  // Where the frame covers the exposed part whole, its pixels (all opaque)
  // cover the black too: only the margins need filling.
  const QRect covered(int(std::ceil(area.left())), int(std::ceil(area.top())),
                      int(std::floor(area.right())) - int(std::ceil(area.left())),
                      int(std::floor(area.bottom())) - int(std::ceil(area.top())));
  for (const QRect& exposed : event->region()) {
    if (!covered.contains(exposed)) painter.fillRect(exposed, Qt::black);
    if (area.width() <= 0 || area.height() <= 0) continue;
    const double sx = area.width() / kW, sy = area.height() / kH;
    // The source pixels under the exposed part, one pixel wider on each side
    // so rounding leaves no seam; the painter clips to the exposed region.
    const int x0 = std::clamp(int(std::floor((exposed.left() - area.left()) / sx)) - 1, 0, kW);
    const int y0 = std::clamp(int(std::floor((exposed.top() - area.top()) / sy)) - 1, 0, kH);
    const int x1 = std::clamp(int(std::ceil((exposed.right() + 1 - area.left()) / sx)) + 1, 0, kW);
    const int y1 = std::clamp(int(std::ceil((exposed.bottom() + 1 - area.top()) / sy)) + 1, 0, kH);
    if (x0 >= x1 || y0 >= y1) continue;
    const QRectF source(x0, y0, x1 - x0, y1 - y0);
    const QRectF target(area.left() + x0 * sx, area.top() + y0 * sy, (x1 - x0) * sx,
                        (y1 - y0) * sy);
    // Each part on its own: a wider source would paint over the next part.
    painter.setClipRect(exposed);
    painter.drawImage(target, *mirror_, source);
  }
  painter.setClipping(false);
  if (PaintOver) PaintOver(painter, event->region());
}

void TGameWindow::wheelEvent(QWheelEvent* event) {
  if (OnWheel) OnWheel(event->angleDelta().y());
  event->accept();
}

void TGameWindow::SetSmoothScaling(bool on) {
  if (smooth_ == on) return;
  smooth_ = on;
  update();
}

void TGameWindow::mousePressEvent(QMouseEvent* event) {
  Track(event);
  if (event->button() == Qt::LeftButton) pressed_ = true;
  QWidget::mousePressEvent(event);
}

void TGameWindow::mouseReleaseEvent(QMouseEvent* event) {
  Track(event);
  if (event->button() == Qt::LeftButton && pressed_) {
    pressed_ = false;
    if (rect().contains(event->position().toPoint()) && OnClick) OnClick();
  }
  QWidget::mouseReleaseEvent(event);
}

void TGameWindow::closeEvent(QCloseEvent* event) {
  if (OnClose) OnClose();
  event->accept();
}

void TGameWindow::keyPressEvent(QKeyEvent* event) {
  if (!OnKey) return QWidget::keyPressEvent(event);
  OnKey(event->key(), event->isAutoRepeat());
}

void TGameWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange) UpdateActive();
  QWidget::changeEvent(event);
}

void TGameWindow::UpdateActive() {
  const bool now = QGuiApplication::applicationState() == Qt::ApplicationActive ||
                   isActiveWindow();
  if (now == active_) return;
  active_ = now;
  if (OnActiveChanged) OnActiveChanged(now);
}

}  // namespace plat
