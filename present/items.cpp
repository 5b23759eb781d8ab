/*
 * Loads, prepares and draws screen items, and keeps the lists that hold them. Pictures can be
 * decoded ahead: StartPrefetch puts a job in g_running, Collect waits for it and moves the results
 * to g_prefetched, and LoadPicture takes them from there or reads the file itself. After loading,
 * an item must be prepared, since drawing uses Prepared while sizes and pointer tests use Picture.
 * The two globals have no lock; the worker threads touch only their job, so these functions belong
 * on one thread.
 */
#include "present/items.h"

#include <QCoreApplication>

#include <algorithm>
#include <atomic>
#include <exception>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <utility>

#include "platform/display.h"
#include "platform/files.h"

namespace {

// Pictures decoded ahead, by path as asked for: the picture, or what loading
// it threw.
struct TPrefetched {
  plat::TPicture Picture;
  std::exception_ptr Error;
};
std::map<std::string, TPrefetched> g_prefetched;

plat::TPicture LoadFresh(const std::string& relPath) {
  plat::TPicture fresh;
  fresh.Load(plat::ResolvePath(relPath));
  return fresh;
}

// The decoding under way: its threads and what each path gave.
struct TPrefetch {
  std::vector<std::string> paths;
  // One slot per path, at the same index. It is sized before the threads start, so they write to
  // separate elements of a vector that no longer moves.
  std::vector<TPrefetched> done;
  std::atomic<size_t> next{0};
  std::vector<std::thread> pool;
  // Destroying a std::thread that is still joinable ends the program, so a job abandoned half way
  // is joined here.
  ~TPrefetch() {
    next = paths.size();  // what is not begun is not needed
    for (std::thread& t : pool)
      if (t.joinable()) t.join();
  }
};
std::unique_ptr<TPrefetch> g_running;

void Work(TPrefetch& job) {
  // The atomic increment hands an index to one thread only. A thread stops at the first index past
  // the end, so `next` may finish above the number of paths.
  for (size_t i; (i = job.next++) < job.paths.size();) {
    // An exception leaving a thread would end the program. It is kept with its path instead, and
    // LoadPicture throws it when that path is asked for.
    try {
      job.done[i].Picture = LoadFresh(job.paths[i]);
    } catch (...) {
      job.done[i].Error = std::current_exception();
    }
  }
}

// Waits for the decoding under way, if any, and files what it gave.
void Collect() {
  if (!g_running) return;
  TPrefetch& job = *g_running;
  Work(job);  // this thread helps with what is left
  // When Work returns, all indexes are handed out, but other threads may still be decoding their
  // last picture; `done` may be read only after the joins.
  for (std::thread& t : job.pool) t.join();
  job.pool.clear();
  // A path listed twice keeps its first result, as emplace does not replace an entry.
  for (size_t i = 0; i < job.paths.size(); ++i)
    g_prefetched.emplace(job.paths[i], std::move(job.done[i]));
  g_running.reset();
}

}  // namespace

void StartPrefetch(const std::vector<std::string>& relPaths) {
  Collect();
  g_prefetched.clear();
  g_running = std::make_unique<TPrefetch>();
  TPrefetch& job = *g_running;
  job.paths = relPaths;
  job.done.resize(relPaths.size());
  // hardware_concurrency may return 0, hence the floor of 1. With 4 hardware threads, 100 paths
  // get 4 threads and 3 paths get 3; an empty list gets none.
  const size_t threads =
      std::min<size_t>({std::max(1u, std::thread::hardware_concurrency()), 8, relPaths.size()});
  for (size_t t = 0; t < threads; ++t) job.pool.emplace_back([&job] { Work(job); });
}

void PrefetchPictures(const std::vector<std::string>& relPaths) {
  StartPrefetch(relPaths);
  Collect();
}

bool Prefetching(const std::vector<std::string>& relPaths) {
  // A running job is compared path by path; a collected one only by its number of entries and its
  // first path.
  return g_running ? g_running->paths == relPaths
                   : !relPaths.empty() && g_prefetched.size() == relPaths.size() &&
                         g_prefetched.count(relPaths.front()) != 0;
}

void DropPrefetched() {
  Collect();
  g_prefetched.clear();
}

void LoadPicture(TScreenItem& item, const std::string& relPath) {
  Collect();
  const auto it = g_prefetched.find(relPath);
  if (it == g_prefetched.end()) {
    item.Picture = LoadFresh(relPath);
    return;
  }
  // Thrown before the item is touched, so it keeps its previous picture.
  if (it->second.Error) std::rethrow_exception(it->second.Error);
  // Copied, not moved out, because several items may ask for the same path, as board tiles of one
  // kind do.
  item.Picture = it->second.Picture;
}

void Prepare(TScreenItem& item) {
  item.Prepared = item.Picture;
  item.PreparedKey = plat::ToRgb565(item.TransparentColor);
  item.IsPrepared = true;
}

void SetTransparentColor(TScreenItem& item, plat::TRgb colour) {
  item.TransparentColor = colour;
  item.PreparedKey = plat::ToRgb565(colour);
}

int Width(const TScreenItem& item) { return item.Picture.Empty() ? 0 : item.Picture.Width(); }
int Height(const TScreenItem& item) { return item.Picture.Empty() ? 0 : item.Picture.Height(); }

void Draw(const TScreenItem& item, int x, int y) {
  if (!item.IsPrepared) return;
  plat::Draw(plat::BackBuffer(), item.Prepared, x, y, item.Transparent, item.PreparedKey);
}

void DrawScaled(const TScreenItem& item, plat::TRect rect) {
  if (!item.IsPrepared) return;
  plat::DrawScaled(plat::BackBuffer(), item.Prepared, rect, item.Transparent, item.PreparedKey);
}

void DrawBlended(const TScreenItem& item, plat::TRect rect, int alpha) {
  if (!item.IsPrepared) return;
  plat::DrawBlended(plat::BackBuffer(), item.Prepared, rect, alpha, item.Transparent,
                    item.PreparedKey);
}

void DrawText(int x, int y, std::string_view text, plat::TRgb colour, plat::TRgb back) {
  plat::DrawText(plat::BackBuffer(), x, y, text, colour, back);
}

// The board's own words that painters outside this folder draw, for lupdate.
[[maybe_unused]] const char* const kBoardWords[] = {
    QT_TRANSLATE_NOOP("Board", "money :"), QT_TRANSLATE_NOOP("Board", "%1 offers %2 this trade."),
    QT_TRANSLATE_NOOP("Board", "OK accepts it, Cancel declines it.")};

std::string BoardWord(const char* english) {
  return QCoreApplication::translate("Board", english).toStdString();
}

bool MouseOver(const TScreenItem& item) {
  const int w = Width(item), h = Height(item);
  if (w == 0 || h == 0) return false;
  const plat::TPoint p = plat::PointerPos();
  // 64-bit so that an item far off the surface cannot overflow the edge sums.
  const int64_t l = item.Left, t = item.Top;
  // With Left 142 and a width of 60, X from 143 to 201 is inside.
  return l < p.X && p.X < l + w && t < p.Y && p.Y < t + h;
}

void TPictureList::Create(int count, bool transparent) {
  transparent_ = transparent;
  items_.assign(size_t(count < 0 ? 0 : count), TScreenItem{});
  for (TScreenItem& item : items_) item.Transparent = transparent;
}

TScreenItem& TPictureList::Add() {
  items_.emplace_back();
  items_.back().Transparent = transparent_;
  // The reference holds only until the list next grows or is rebuilt.
  return items_.back();
}

void TPictureList::Clear() { items_.clear(); }

namespace {
TScreenItem& Outside() {
  static TScreenItem scratch;
  // Emptied on each call, so what was written through one bad index is not seen through the next.
  scratch = TScreenItem{};
  return scratch;
}
}  // namespace

TScreenItem& TPictureList::operator[](int index) {
  if (index < 0 || index >= Count()) return Outside();
  return items_[size_t(index)];
}

const TScreenItem& TPictureList::operator[](int index) const {
  if (index < 0 || index >= Count()) return Outside();
  return items_[size_t(index)];
}
