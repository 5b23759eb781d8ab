// Screen items: one picture with the place where it is drawn and hit-tested,
// and the ordered picture lists that hold them. Drawing goes to the back
// buffer; pointer tests read the pointer afresh and are strict on all sides.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/services.h"  // TFileError
#include "platform/pointer.h"
#include "platform/surface.h"

struct TScreenItem {
  plat::TPicture Picture;  // as loaded; may be empty
  int32_t Left = 0;
  int32_t Top = 0;
  bool Transparent = true;
  plat::TRgb TransparentColor = plat::kFuchsia;

  // The drawable form, made by Prepare; drawing uses only this.
  plat::TPicture Prepared;
  uint16_t PreparedKey = plat::ToRgb565(plat::kFuchsia);
  bool IsPrepared = false;
};

// Replaces the picture by the bitmap at a path relative to AppDir
// ("Skins\space\Misc\net.bmp", any letter case). Throws TFileError; the item
// then keeps its previous picture.
void LoadPicture(TScreenItem& item, const std::string& relPath);
// Decodes the pictures at these paths on several threads at once, so that
// LoadPicture then takes each as it was read (or throws what reading it
// threw), until DropPrefetched. StartPrefetch returns at once, the decoding
// going on while the caller does other things (LoadPicture waits for it);
// Prefetching says whether these paths are started or done.
void StartPrefetch(const std::vector<std::string>& relPaths);
void PrefetchPictures(const std::vector<std::string>& relPaths);
bool Prefetching(const std::vector<std::string>& relPaths);
void DropPrefetched();
// Makes the drawable form of the current picture with the current key.
void Prepare(TScreenItem& item);
// Changes the colour key, re-keying the prepared form too.
void SetTransparentColor(TScreenItem& item, plat::TRgb colour);

int Width(const TScreenItem& item);   // 0 for an empty picture
int Height(const TScreenItem& item);  // 0 for an empty picture

// Into the back buffer, honouring Transparent; empty or unprepared items draw nothing.
void Draw(const TScreenItem& item, int x, int y);
void DrawScaled(const TScreenItem& item, plat::TRect rect);
void DrawBlended(const TScreenItem& item, plat::TRect rect, int alpha);
// Text into the back buffer, `colour` on a box of `back`.
void DrawText(int x, int y, std::string_view text, plat::TRgb colour, plat::TRgb back);
// One of the board's own words in the player's language; each is listed for
// the translators in items.cpp.
std::string BoardWord(const char* english);

// The pointer strictly inside the item's rectangle; never for an empty picture.
bool MouseOver(const TScreenItem& item);

// An ordered list of items, indexed from 0. An index outside the list reaches
// a throw-away empty item, so bad game data draws nothing instead of crashing.
class TPictureList {
 public:
  // Replaces the list by `count` fresh items keyed (or opaque) in fuchsia.
  void Create(int count, bool transparent);
  TScreenItem& Add();  // appends an item with the list's transparency
  void Clear();
  int Count() const { return static_cast<int>(items_.size()); }
  bool Transparent() const { return transparent_; }
  TScreenItem& operator[](int index);
  const TScreenItem& operator[](int index) const;

 private:
  std::vector<TScreenItem> items_;
  bool transparent_ = true;
};
