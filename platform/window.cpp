#include "platform/window.h"

#include "platform/scale.h"

#include <QBackingStore>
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

// Adds `r` to a list of rectangles, unless one holds it already (the pulse
// changes the same ones frame after frame); false once the list is long.
bool AddPart(std::vector<TRect>& parts, const TRect& r, size_t most) {
  const auto inside = [](const TRect& a, const TRect& b) {
    return a.Left >= b.Left && a.Top >= b.Top && a.Right <= b.Right && a.Bottom <= b.Bottom;
  };
  for (const TRect& u : parts)
    if (inside(r, u)) return true;
  std::erase_if(parts, [&](const TRect& u) { return inside(u, r); });
  parts.push_back(r);
  return parts.size() <= most;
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
  const QString platform = QGuiApplication::platformName();
  direct_ = platform == QLatin1String("xcb") || platform == QLatin1String("offscreen");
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

// Takes the rows of `area` that differ from `next` into `cur`, and returns
// the bounding rectangle of the pixels that differed (empty when none did):
// one pass over both.
static TRect TakeChanged(const uint16_t* next, uint16_t* cur, const TRect& area) {
  const size_t rowBytes = size_t(area.Right - area.Left) * sizeof(uint16_t);
  int left = area.Right, right = area.Left, top = -1, bottom = 0;
  for (int y = area.Top; y < area.Bottom; ++y) {
    const uint16_t* a = next + size_t(y) * kW;
    uint16_t* b = cur + size_t(y) * kW;
    if (std::memcmp(a + area.Left, b + area.Left, rowBytes) == 0) continue;
    if (top < 0) top = y;
    bottom = y + 1;
    int l = area.Left;
    while (l < left && a[l] == b[l]) ++l;
    left = std::min(left, l);
    int r = area.Right;
    while (r > right && a[r - 1] == b[r - 1]) --r;
    right = std::max(right, r);
    std::memcpy(b + area.Left, a + area.Left, rowBytes);
  }
  if (top < 0) return {};
  return {left, top, right, bottom};
}

void TGameWindow::Present(const TSurface& frame) {
  if (OnPresent) OnPresent();
  lastChanged_ = {};
  lastParts_.clear();
  paintedStraight_ = false;
  if (WholeFrames()) return ShowWhole(frame);
  const QRectF area = SurfaceArea();
  QRegion dirty;
  for (int band = 0; band < kH; band += kBandRows) {
    const TRect changed =
        TakeChanged(frame.Pixels(), shown_.data(), {0, band, kW, std::min(band + kBandRows, kH)});
    if (!changed.Empty()) Took(changed, area, dirty);
  }
  if (lastParts_.empty()) return;
  Show(dirty);
}

// The recorder's parts are where its calls differ; a pulse's calls differ on
// frames whose pixels do not (it turns), and its parts hold pixels it leaves
// alone. Only what differs is scaled and sent.
void TGameWindow::PresentParts(const TSurface& frame, std::span<const TRect> parts) {
  if (OnPresent) OnPresent();
  lastChanged_ = {};
  lastParts_.clear();
  paintedStraight_ = false;
  if (WholeFrames()) return ShowWhole(frame);
  const QRectF area = SurfaceArea();
  QRegion dirty;
  for (const TRect& part : parts) {
    const TRect r{std::max(part.Left, 0), std::max(part.Top, 0), std::min(part.Right, kW),
                  std::min(part.Bottom, kH)};
    if (r.Empty()) continue;
    const TRect changed = TakeChanged(frame.Pixels(), shown_.data(), r);
    if (!changed.Empty()) Took(changed, area, dirty);
  }
  if (lastParts_.empty()) return;
  Show(dirty);
}

// Every pixel taken and the whole window repainted by Qt, compared with nothing.
void TGameWindow::ShowWhole(const TSurface& frame) {
  std::memcpy(shown_.data(), frame.Pixels(), shown_.size() * sizeof(uint16_t));
  const TRect all{0, 0, kW, kH};
  unmirrored_.assign(1, all);
  lastParts_.assign(1, all);
  lastChanged_ = all;
  update();
}

void TGameWindow::Took(const TRect& r, const QRectF& area, QRegion& dirty) {
  Unmirrored(r);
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

// Converted only when Qt paints: frames painted straight never read the
// mirror. A long run of different rectangles becomes the whole frame.
void TGameWindow::Unmirrored(const TRect& r) {
  if (!AddPart(unmirrored_, r, kUnmirroredLimit)) unmirrored_.assign(1, {0, 0, kW, kH});
}

void TGameWindow::Mirror() const {
  for (const TRect& r : unmirrored_)
    for (int y = r.Top; y < r.Bottom; ++y)
      WidenRow(shown_.data() + size_t(y) * kW + r.Left,
               reinterpret_cast<uint32_t*>(mirror_->bits() + y * mirror_->bytesPerLine()) + r.Left,
               r.Right - r.Left);
  unmirrored_.clear();
}

void TGameWindow::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  Draw(painter, event->region());
  if (PaintOver) PaintOver(painter, event->region());
}

bool TGameWindow::PartOf(const QRectF& area, const QRect& exposed, QRectF& source,
                         QRectF& target) {
  if (area.width() <= 0 || area.height() <= 0) return false;
  const double sx = area.width() / kW, sy = area.height() / kH;
  // The source pixels under the exposed part, one pixel wider on each side
  // so rounding leaves no seam; the painter clips to the exposed region.
  const int x0 = std::clamp(int(std::floor((exposed.left() - area.left()) / sx)) - 1, 0, kW);
  const int y0 = std::clamp(int(std::floor((exposed.top() - area.top()) / sy)) - 1, 0, kH);
  const int x1 = std::clamp(int(std::ceil((exposed.right() + 1 - area.left()) / sx)) + 1, 0, kW);
  const int y1 = std::clamp(int(std::ceil((exposed.bottom() + 1 - area.top()) / sy)) + 1, 0, kH);
  if (x0 >= x1 || y0 >= y1) return false;
  source = QRectF(x0, y0, x1 - x0, y1 - y0);
  target = QRectF(area.left() + x0 * sx, area.top() + y0 * sy, (x1 - x0) * sx, (y1 - y0) * sy);
  return true;
}

QRect TGameWindow::Covered(const QRectF& area) {
  return {int(std::ceil(area.left())), int(std::ceil(area.top())),
          int(std::floor(area.right())) - int(std::ceil(area.left())),
          int(std::floor(area.bottom())) - int(std::ceil(area.top()))};
}

bool TGameWindow::Smoothed() const {
  const double scale = SurfaceScale();
  return smooth_ && scale != std::floor(scale);
}

void TGameWindow::Draw(QPainter& painter, const QRegion& region) const {
  Mirror();
  const QRectF area = SurfaceArea();
  painter.setRenderHint(QPainter::SmoothPixmapTransform, Smoothed());
  // Where the frame covers the exposed part whole, its pixels (all opaque)
  // cover the black too: only the margins need filling.
  const QRect covered = Covered(area);
  for (const QRect& exposed : region) {
    // Each part on its own: a wider source would paint over the next part.
    // The clip comes first, or the black would be clipped to the part before
    // and what is painted over it next would blend with the old pixels.
    painter.setClipRect(exposed);
    if (!covered.contains(exposed)) painter.fillRect(exposed, Qt::black);
    QRectF source, target;
    if (!PartOf(area, exposed, source, target)) continue;
    painter.drawImage(target, *mirror_, source);
  }
  painter.setClipping(false);
}

// Qt's repaint of a widget costs two trips through the event loop and a wait
// for the display server per frame, several times what a pulse frame's
// pixels cost. So the changed parts are painted into the backing store
// between its own begin and end of painting (which keep the platform's
// buffers in order) and handed to the screen at once: scaled by our own
// nearest-pixel stepping where the store is a 32-bit image, as a repaint
// draws them otherwise. Qt's own repaints, exposures included, then find
// it as current as ever.
bool TGameWindow::PaintStraight(const QRegion& dirty) {
  if (!isVisible() || Smoothed()) return false;
  QWindow* handle = windowHandle();
  if (!handle || !handle->isExposed() || handle->devicePixelRatio() != 1) return false;
  if (PaintOver && (!PaintsOverIn || PaintsOverIn(dirty))) return false;
  // Widgets inside the window are painted over the frame by a repaint.
  for (const QObject* child : children()) {
    if (!child->isWidgetType()) continue;
    const auto* widget = static_cast<const QWidget*>(child);
    if (widget->isVisible() && !widget->isWindow() && dirty.intersects(widget->geometry()))
      return false;
  }
  const QRectF area = SurfaceArea();
  if (!Covered(area).contains(dirty.boundingRect())) return false;
  QBackingStore* store = backingStore();
  if (!store || store->size() != size()) return false;
  // On X the store is shared memory the server reads after each flush, and
  // its begin waits for the server to have read the last one: a round trip a
  // frame. Written early, a part can only show newer pixels for a frame, and
  // every flush is read whole, so there it is written as it stands.
  if (!direct_) store->beginPaint(dirty);
  QPaintDevice* device = store->paintDevice();
  auto* image = device && device->devType() == QInternal::Image ? static_cast<QImage*>(device) : nullptr;
  // A shared image would be copied on the first write, away from the screen's memory.
  if (image && image->size() == size() && image->depth() == 32 && image->isDetached()) {
    for (const QRect& exposed : dirty) {
      QRectF source, target;
      if (PartOf(area, exposed, source, target))
        ScaleNearest(shown_.data(), kW, kH, source, *image, target, exposed);
    }
  } else if (device) {
    QPainter painter(device);
    Draw(painter, dirty);
  }
  if (!direct_) store->endPaint();
  store->flush(dirty, handle);
  return device != nullptr;
}

void TGameWindow::Show(const QRegion& dirty) {
  paintedStraight_ = PaintStraight(dirty);
  if (paintedStraight_) return;
  update(dirty);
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
