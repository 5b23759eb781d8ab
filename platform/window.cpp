#include "platform/window.h"

#include <QCloseEvent>
#include <QCursor>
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
  const double sx = area.width() / kW, sy = area.height() / kH;
  QRegion dirty;
  TRect all{kW, kH, 0, 0};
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
    for (int y = top; y < bottom; ++y) {
      std::memcpy(cur + size_t(y) * kW + left, next + size_t(y) * kW + left,
                  size_t(right - left) * sizeof(uint16_t));
      const uint16_t* src = next + size_t(y) * kW;
      auto* out = reinterpret_cast<uint32_t*>(mirror_->scanLine(y));
      for (int x = left; x < right; ++x) {
        // 5/6/5 bits widened by repeating their top bits, as Qt converts RGB16.
        const uint32_t c = src[x];
        const uint32_t r = (c >> 11) & 0x1f, g = (c >> 5) & 0x3f, b = c & 0x1f;
        out[x] = 0xff000000u | (((r << 3) | (r >> 2)) << 16) | (((g << 2) | (g >> 4)) << 8) |
                 ((b << 3) | (b >> 2));
      }
    }
    lastParts_.push_back({left, top, right, bottom});
    all = {std::min(all.Left, left), std::min(all.Top, top), std::max(all.Right, right),
           std::max(all.Bottom, bottom)};
    const QRectF changed(area.left() + left * sx, area.top() + top * sy, (right - left) * sx,
                         (bottom - top) * sy);
    dirty += changed.toAlignedRect().adjusted(-1, -1, 1, 1);
  }
  if (lastParts_.empty()) return;
  lastChanged_ = all;
  update(dirty);
}

void TGameWindow::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRectF area = SurfaceArea();
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  for (const QRect& exposed : event->region()) {
    painter.fillRect(exposed, Qt::black);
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
    painter.save();
    painter.setClipRect(exposed);
    painter.drawImage(target, *mirror_, source);
    painter.restore();
  }
  if (PaintOver) PaintOver(painter, event->region());
}

void TGameWindow::wheelEvent(QWheelEvent* event) {
  if (OnWheel) OnWheel(event->angleDelta().y());
  event->accept();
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
