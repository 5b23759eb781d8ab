#include "platform/serverscale.h"

#include "platform/scale.h"

#include <QGuiApplication>

#include <sys/ipc.h>
#include <sys/shm.h>
#include <xcb/render.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace plat {

namespace {

template <class T>
struct TFree {
  void operator()(T* p) const { std::free(p); }
};
template <class T>
using TReply = std::unique_ptr<T, TFree<T>>;

xcb_connection_t* QtConnection() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

bool Is565(const xcb_render_pictforminfo_t& f) {
  const xcb_render_directformat_t& d = f.direct;
  return f.type == XCB_RENDER_PICT_TYPE_DIRECT && f.depth == 16 && d.red_shift == 11 &&
         d.red_mask == 0x1f && d.green_shift == 5 && d.green_mask == 0x3f && d.blue_shift == 0 &&
         d.blue_mask == 0x1f && d.alpha_mask == 0;
}

// The picture format of `visual`, 0 if the server names none.
xcb_render_pictformat_t FormatOf(const xcb_render_query_pict_formats_reply_t* formats,
                                 xcb_visualid_t visual) {
  for (auto s = xcb_render_query_pict_formats_screens_iterator(formats); s.rem;
       xcb_render_pictscreen_next(&s))
    for (auto d = xcb_render_pictscreen_depths_iterator(s.data); d.rem; xcb_render_pictdepth_next(&d)) {
      const xcb_render_pictvisual_t* v = xcb_render_pictdepth_visuals(d.data);
      for (int i = 0; i < xcb_render_pictdepth_visuals_length(d.data); ++i)
        if (v[i].visual == visual) return v[i].format;
    }
  return 0;
}

}  // namespace

struct TServerScaling::TImpl {
  xcb_connection_t* C = nullptr;
  xcb_window_t Window = 0;
  int Width = 0, Height = 0;
  xcb_pixmap_t Pixmap = 0;
  xcb_gcontext_t Gc = 0;
  xcb_render_picture_t From = 0, Onto = 0;
  int PadBits = 32;         // a 16-bit pixmap row's padding
  size_t MostBytes = 0;     // in one request
  std::vector<uint8_t> Rows;
  // The frame's copy the server reads for itself, rows of SharedStride bytes.
  xcb_shm_seg_t Segment = 0;
  uint8_t* Shared = nullptr;
  size_t SharedStride = 0;

  size_t RowBytes(int pixels) const {
    return size_t((pixels * 16 + PadBits - 1) / PadBits * PadBits / 8);
  }
  void Share();

  ~TImpl() {
    // Qt's connection goes with the application; a window outliving it has
    // nothing left to free.
    const bool connected = C && QtConnection() == C;
    if (Shared) {
      if (connected) xcb_shm_detach(C, Segment);
      shmdt(Shared);
    }
    if (!connected) return;
    if (Onto) xcb_render_free_picture(C, Onto);
    if (From) xcb_render_free_picture(C, From);
    if (Gc) xcb_free_gc(C, Gc);
    if (Pixmap) xcb_free_pixmap(C, Pixmap);
    xcb_flush(C);
  }
};

// A System V segment, as Qt's own backing store uses: marked for removal
// as soon as the server holds it, so it goes with the last of the two.
void TServerScaling::TImpl::Share() {
  const xcb_query_extension_reply_t* shm = xcb_get_extension_data(C, &xcb_shm_id);
  if (!shm || !shm->present) return;
  // Laid out as the frame itself, so the frame can live there.
  const size_t stride = RowBytes(Width);
  if (stride != size_t(Width) * sizeof(uint16_t)) return;
  const int id = shmget(IPC_PRIVATE, stride * size_t(Height), IPC_CREAT | 0600);
  if (id < 0) return;
  void* at = shmat(id, nullptr, 0);
  if (at == reinterpret_cast<void*>(-1)) {
    shmctl(id, IPC_RMID, nullptr);
    return;
  }
  const xcb_shm_seg_t segment = xcb_generate_id(C);
  const TReply<xcb_generic_error_t> error(
      xcb_request_check(C, xcb_shm_attach_checked(C, segment, uint32_t(id), 1)));
  shmctl(id, IPC_RMID, nullptr);
  if (error) {
    shmdt(at);
    return;
  }
  Segment = segment;
  Shared = static_cast<uint8_t*>(at);
  SharedStride = stride;
}

TServerScaling::TServerScaling(std::unique_ptr<TImpl> impl) : impl_(std::move(impl)) {}
TServerScaling::~TServerScaling() = default;

std::unique_ptr<TServerScaling> TServerScaling::Open(uint32_t window, int width, int height,
                                                     TSending most) {
  xcb_connection_t* c = QtConnection();
  if (!c || !window || width <= 0 || height <= 0) return nullptr;
  const xcb_query_extension_reply_t* render = xcb_get_extension_data(c, &xcb_render_id);
  if (!render || !render->present) return nullptr;
  // Transforms and filters came with 0.6.
  const TReply<xcb_render_query_version_reply_t> version(xcb_render_query_version_reply(
      c, xcb_render_query_version(c, XCB_RENDER_MAJOR_VERSION, XCB_RENDER_MINOR_VERSION), nullptr));
  if (!version || (version->major_version == 0 && version->minor_version < 6)) return nullptr;

  const xcb_setup_t* setup = xcb_get_setup(c);
  if (setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST) return nullptr;
  int padBits = 0;
  for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f))
    if (f.data->depth == 16 && f.data->bits_per_pixel == 16) padBits = f.data->scanline_pad;
  if (padBits < 16 || padBits % 16 != 0) return nullptr;

  const TReply<xcb_get_window_attributes_reply_t> attributes(
      xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr));
  const TReply<xcb_render_query_pict_formats_reply_t> formats(
      xcb_render_query_pict_formats_reply(c, xcb_render_query_pict_formats(c), nullptr));
  if (!attributes || !formats) return nullptr;
  const xcb_render_pictformat_t onto = FormatOf(formats.get(), attributes->visual);
  xcb_render_pictformat_t from = 0;
  const xcb_render_pictforminfo_t* all = xcb_render_query_pict_formats_formats(formats.get());
  for (int i = 0; i < xcb_render_query_pict_formats_formats_length(formats.get()); ++i)
    if (Is565(all[i])) from = all[i].id;
  if (!onto || !from) return nullptr;

  auto impl = std::make_unique<TImpl>();
  impl->C = c;
  impl->Window = window;
  impl->Width = width;
  impl->Height = height;
  impl->PadBits = padBits;
  // A modest request even where the server takes larger ones: a whole frame
  // goes in several.
  impl->MostBytes = std::min<size_t>(size_t(xcb_get_maximum_request_length(c)) * 4, 256 * 1024);
  impl->Pixmap = xcb_generate_id(c);
  const xcb_void_cookie_t pixmap =
      xcb_create_pixmap_checked(c, 16, impl->Pixmap, window, uint16_t(width), uint16_t(height));
  impl->Gc = xcb_generate_id(c);
  xcb_create_gc(c, impl->Gc, impl->Pixmap, 0, nullptr);
  impl->From = xcb_generate_id(c);
  const xcb_void_cookie_t fromPicture =
      xcb_render_create_picture_checked(c, impl->From, impl->Pixmap, from, 0, nullptr);
  impl->Onto = xcb_generate_id(c);
  const xcb_void_cookie_t ontoPicture =
      xcb_render_create_picture_checked(c, impl->Onto, window, onto, 0, nullptr);
  static const char kNearest[] = "nearest";
  xcb_render_set_picture_filter(c, impl->From, uint16_t(sizeof kNearest - 1), kNearest, 0, nullptr);
  bool made = true;
  for (const auto& [cookie, id] : {std::pair{pixmap, &impl->Pixmap}, std::pair{fromPicture, &impl->From},
                                   std::pair{ontoPicture, &impl->Onto}})
    if (TReply<xcb_generic_error_t> error(xcb_request_check(c, cookie)); error) {
      *id = 0;
      made = false;
    }
  if (!made) return nullptr;  // the impl frees what was made
  if (most == TSending::Shared) impl->Share();
  return std::unique_ptr<TServerScaling>(new TServerScaling(std::move(impl)));
}

uint32_t TServerScaling::Window() const { return impl_->Window; }

uint16_t* TServerScaling::Shared() const { return reinterpret_cast<uint16_t*>(impl_->Shared); }

TServerScaling::TSending TServerScaling::Sending() const {
  return impl_->Shared ? TSending::Shared : TSending::Requests;
}

void TServerScaling::Send(const uint16_t* frame, const QRect& part) {
  TImpl& s = *impl_;
  const QRect r = part.intersected(QRect(0, 0, s.Width, s.Height));
  if (r.isEmpty()) return;
  const size_t pixelBytes = size_t(r.width()) * sizeof(uint16_t);
  if (s.Shared) {
    // Rewriting pixels the server has yet to read for an earlier request only
    // gives it newer ones, which this request sends again.
    if (reinterpret_cast<const uint8_t*>(frame) != s.Shared)
      for (int y = r.top(); y <= r.bottom(); ++y)
        std::memcpy(s.Shared + size_t(y) * s.SharedStride + size_t(r.left()) * sizeof(uint16_t),
                    frame + size_t(y) * size_t(s.Width) + size_t(r.left()), pixelBytes);
    xcb_shm_put_image(s.C, s.Pixmap, s.Gc, uint16_t(s.Width), uint16_t(s.Height),
                      uint16_t(r.left()), uint16_t(r.top()), uint16_t(r.width()),
                      uint16_t(r.height()), int16_t(r.left()), int16_t(r.top()), 16,
                      XCB_IMAGE_FORMAT_Z_PIXMAP, 0, s.Segment, 0);
    return;
  }
  const size_t rowBytes = s.RowBytes(r.width());
  constexpr size_t kRequestHead = 24;
  const int rowsEach = int(std::max<size_t>(1, (s.MostBytes - kRequestHead) / rowBytes));
  for (int top = r.top(); top <= r.bottom(); top += rowsEach) {
    const int rows = std::min(rowsEach, r.bottom() + 1 - top);
    s.Rows.assign(rowBytes * size_t(rows), 0);
    for (int y = 0; y < rows; ++y)
      std::memcpy(s.Rows.data() + size_t(y) * rowBytes,
                  frame + size_t(top + y) * size_t(s.Width) + size_t(r.left()), pixelBytes);
    xcb_put_image(s.C, XCB_IMAGE_FORMAT_Z_PIXMAP, s.Pixmap, s.Gc, uint16_t(r.width()),
                  uint16_t(rows), int16_t(r.left()), int16_t(top), 0, 16, uint32_t(s.Rows.size()),
                  s.Rows.data());
  }
}

// Render samples a transformed source at the centre of each target pixel,
// less the smallest step, and walks on by the matrix's scale (the X
// protocol's extension as the server's pixman carries it out: the centre's
// half step is rounded to the nearest 1/65536). Choosing the translation so that the
// first sample is the painter's makes every later one the painter's too.
void TServerScaling::Draw(const QRectF& source, const QRectF& target, const QRect& clip) {
  TImpl& s = *impl_;
  TNearestSteps steps;
  if (!NearestSteps(s.Width, s.Height, source, target, clip, steps)) return;
  const auto first = [](uint32_t at, int step) {
    return int32_t(int64_t(at) + 1 - ((int64_t(step) * 0x8000 + 0x8000) >> 16));
  };
  const xcb_render_transform_t transform = {steps.StepX, 0, first(steps.X, steps.StepX),
                                            0, steps.StepY, first(steps.Y, steps.StepY),
                                            0, 0, 0x10000};
  xcb_render_set_picture_transform(s.C, s.From, transform);
  xcb_render_composite(s.C, XCB_RENDER_PICT_OP_SRC, s.From, XCB_NONE, s.Onto, 0, 0, 0, 0,
                       int16_t(steps.Dest.x()), int16_t(steps.Dest.y()),
                       uint16_t(steps.Dest.width()), uint16_t(steps.Dest.height()));
}

void TServerScaling::Flush() { xcb_flush(impl_->C); }

}  // namespace plat
