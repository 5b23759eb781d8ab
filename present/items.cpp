#include "present/items.h"

#include <QCoreApplication>

#include <string>
#include <utility>

#include "platform/display.h"
#include "platform/files.h"

void LoadPicture(TScreenItem& item, const std::string& relPath) {
  plat::TPicture fresh;
  fresh.Load(plat::ResolvePath(relPath));
  item.Picture = std::move(fresh);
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
[[maybe_unused]] const char* const kBoardWords[] = {QT_TRANSLATE_NOOP("Board", "money :")};

std::string BoardWord(const char* english) {
  return QCoreApplication::translate("Board", english).toStdString();
}

bool MouseOver(const TScreenItem& item) {
  const int w = Width(item), h = Height(item);
  if (w == 0 || h == 0) return false;
  const plat::TPoint p = plat::PointerPos();
  // 64-bit so that an item far off the surface cannot overflow the edge sums.
  const int64_t l = item.Left, t = item.Top;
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
  return items_.back();
}

void TPictureList::Clear() { items_.clear(); }

namespace {
TScreenItem& Outside() {
  static TScreenItem scratch;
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
