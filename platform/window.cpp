#include "platform/window.h"

#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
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
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), shown_(size_t(kW) * kH, 0) {
  image_ = new QImage(reinterpret_cast<uchar*>(shown_.data()), kW, kH, kW * 2,
                      QImage::Format_RGB16);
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
  delete image_;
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

TPoint TGameWindow::Position() const { return MapToSurface(mapFromGlobal(QCursor::pos())); }

void TGameWindow::SetShape(TPointerShape shape) {
  if (shape == shape_) return;
  shape_ = shape;
  setCursor(shape == TPointerShape::Hand ? Qt::PointingHandCursor : Qt::BlankCursor);
}

void TGameWindow::Present(const TSurface& frame) {
  const uint16_t* next = frame.Pixels();
  uint16_t* cur = shown_.data();
  const size_t rowBytes = size_t(kW) * sizeof(uint16_t);
  int top = 0, bottom = kH;
  while (top < kH && std::memcmp(next + size_t(top) * kW, cur + size_t(top) * kW, rowBytes) == 0)
    ++top;
  if (top == kH) {
    lastChanged_ = {};
    return;
  }
  while (std::memcmp(next + size_t(bottom - 1) * kW, cur + size_t(bottom - 1) * kW, rowBytes) == 0)
    --bottom;
  int left = kW, right = 0;
  for (int y = top; y < bottom; ++y) {
    const uint16_t* a = next + size_t(y) * kW;
    const uint16_t* b = cur + size_t(y) * kW;
    int l = 0;
    while (l < left && a[l] == b[l]) ++l;
    left = std::min(left, l);
    int r = kW;
    while (r > right && a[r - 1] == b[r - 1]) --r;
    right = std::max(right, r);
  }
  for (int y = top; y < bottom; ++y)
    std::memcpy(cur + size_t(y) * kW + left, next + size_t(y) * kW + left,
                size_t(right - left) * sizeof(uint16_t));
  lastChanged_ = {left, top, right, bottom};
  const QRectF area = SurfaceArea();
  const double sx = area.width() / kW, sy = area.height() / kH;
  const QRectF changed(area.left() + left * sx, area.top() + top * sy, (right - left) * sx,
                       (bottom - top) * sy);
  update(changed.toAlignedRect().adjusted(-1, -1, 1, 1));
}

void TGameWindow::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect exposed = event->rect();
  painter.fillRect(exposed, Qt::black);
  const QRectF area = SurfaceArea();
  if (area.width() <= 0 || area.height() <= 0) return;
  const double sx = area.width() / kW, sy = area.height() / kH;
  // The source pixels under the exposed part, one pixel wider on each side
  // so rounding leaves no seam; the painter clips to the exposed region.
  const int x0 = std::clamp(int(std::floor((exposed.left() - area.left()) / sx)) - 1, 0, kW);
  const int y0 = std::clamp(int(std::floor((exposed.top() - area.top()) / sy)) - 1, 0, kH);
  const int x1 = std::clamp(int(std::ceil((exposed.right() + 1 - area.left()) / sx)) + 1, 0, kW);
  const int y1 = std::clamp(int(std::ceil((exposed.bottom() + 1 - area.top()) / sy)) + 1, 0, kH);
  if (x0 >= x1 || y0 >= y1) return;
  const QRectF source(x0, y0, x1 - x0, y1 - y0);
  const QRectF target(area.left() + x0 * sx, area.top() + y0 * sy, (x1 - x0) * sx, (y1 - y0) * sy);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawImage(target, *image_, source);
}

void TGameWindow::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) pressed_ = true;
  QWidget::mousePressEvent(event);
}

void TGameWindow::mouseReleaseEvent(QMouseEvent* event) {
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
