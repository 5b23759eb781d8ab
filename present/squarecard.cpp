/*
 * Paints the information card of one board square and makes the text panels that a street's card
 * needs. Other squares go straight to fixed pictures, while a street first makes sure the panels
 * exist, then looks up its three indices and draws tile, panels and name. Panels are made for the
 * whole board at once: the text functions give a street's words and numbers, SharedPanel reuses an
 * equal panel or has RenderPanel make one, and the index arrays keep the result. PanelsMade tells
 * whether those arrays can be used, so lists, arrays and flag must change together.
 */
#include "present/squarecard.h"

#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "game/rules.h"
#include "game/state.h"
#include "platform/display.h"
#include "present/lists.h"

namespace {

// RentTableTexts spaces its rows by the same 9 pixels, so a larger font here needs wider row steps
// there.
constexpr int kPanelFontPx = 9;

QString Word(const char* text) { return QCoreApplication::translate("Board", text); }

int PriceIndex[40], HeaderIndex[40], TableIndex[40];
bool PanelsMade = false;

TSquare BoardRow(int square) {
  TSquare s;
  WriteBoardTableSquare(square, s);
  return s;
}

// Renders texts white on black into a w x h picture.
void RenderPanel(TScreenItem& item, int w, int h, const std::vector<TPanelText>& texts) {
  static std::unique_ptr<plat::TSurface> scratch;
  if (!scratch) scratch = std::make_unique<plat::TSurface>();
  // Only the panel's own corner is read back, so only that is cleared.
  for (int y = 0; y < h; ++y)
    std::fill_n(scratch->Pixels() + size_t(y) * plat::TSurface::kWidth, w, plat::ToRgb565(plat::kBlack));
  for (const TPanelText& t : texts)
    plat::DrawTextSized(*scratch, t.X, t.Y, t.Text, plat::kWhite, plat::kBlack, kPanelFontPx);
  // Back to 8-bit channels, bit-replicated so the panel converts to the same 565 values.
  std::vector<uint32_t> rgb(size_t(w) * size_t(h), 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const uint16_t p = scratch->At(x, y);
      const uint32_t r5 = p >> 11, g6 = (p >> 5) & 63, b5 = p & 31;
      // Repeating the top bits in the low ones maps 31 to 255 and 0 to 0; 16 becomes 132, and 132
      // >> 3 is 16 again.
      const uint32_t r = (r5 << 3) | (r5 >> 2), g = (g6 << 2) | (g6 >> 4), b = (b5 << 3) | (b5 >> 2);
      rgb[size_t(y) * size_t(w) + size_t(x)] = (r << 16) | (g << 8) | b;
    }
  item.Picture.SetRgb(w, h, rgb.data());
  item.Transparent = false;
  Prepare(item);
}

// Appends a panel for `texts` unless an equal one exists; returns its index.
int SharedPanel(TPictureList& list, std::vector<std::vector<TPanelText>>& made, int firstIndex,
                int w, int h, const std::vector<TPanelText>& texts) {
  // The k-th distinct panel sits at firstIndex + k, which holds only if the list had exactly
  // firstIndex pictures before the first call.
  for (size_t k = 0; k < made.size(); ++k)
    if (made[k] == texts) return firstIndex + int(k);
  made.push_back(texts);
  RenderPanel(list.Add(), w, h, texts);
  return firstIndex + int(made.size()) - 1;
}

// The street's name centred over its tile, from the game's own table, so a
// loaded game shows the names it was saved with.
void DrawStreetName(int square) {
  constexpr int kLeft = 582, kWidth = 60, kTop = 501, kRoom = 26;
  const std::string name = Squares[square].Name.Str();
  const plat::TTextSize size = plat::TextSize(name);
  // A name 40 wide starts at 592; one wider than 60 starts at 582 and is limited to the tile's
  // width by the clipped draw.
  const int x = kLeft + std::max(0, (kWidth - size.W) / 2);
  const int y = kTop + std::max(0, (kRoom - size.H) / 2);
  plat::DrawTextClipped(plat::BackBuffer(), x, y, name, plat::kWhite, plat::kBlack, kWidth);
}

void DrawSpecial(int small, int big) {
  if (small >= 0) Draw(ILBack[small], 582, 527);
  Draw(ILMisc[big], 642, 501);
}

}  // namespace

std::vector<TPanelText> PricePanelTexts(int square) {
  if (!IsStreet(square)) return {};
  return {{11, 6, Word(QT_TRANSLATE_NOOP("Board", "Price: %1"))
                     .arg(BoardRow(square).Price)
                     .toStdString()}};
}

std::vector<TPanelText> RentHeaderTexts(int square) {
  if (!IsStreet(square)) return {};
  const TSquare s = BoardRow(square);
  return {{8, 6, Word(QT_TRANSLATE_NOOP("Board", "build")).toStdString()},
          {40, 6, Word(QT_TRANSLATE_NOOP("Board", "rent")).toStdString()},
          {8, 19, "0"},
          {40, 19, std::to_string(s.Rent[0])}};
}

std::vector<TPanelText> RentTableTexts(int square) {
  if (!IsStreet(square)) return {};
  const TSquare s = BoardRow(square);
  std::vector<TPanelText> texts;
  // The left column is the total cost of n buildings, not the price of one: with HouseCost 50, n =
  // 3 writes 150 at y 19.
  for (int n = 1; n <= 5; ++n) {
    const int y = 1 + 9 * (n - 1);
    texts.push_back({10, y, std::to_string(n * s.HouseCost)});
    texts.push_back({40, y, std::to_string(s.Rent[n])});
  }
  return texts;
}

void LeaveSquareCardPanelsForLater() {
  // Copied out before the lists are recreated, then put back as item 0; with no picture there yet,
  // an empty item takes its place, so the rent tables still start at 1.
  TScreenItem house = ILCRent.Count() > 0 ? ILCRent[0] : TScreenItem{};
  house.Transparent = false;
  ILCRent.Create(0, false);
  ILCRent.Add() = house;
  ILCPrice.Create(0, false);
  ILCRent2.Create(0, false);
  PanelsMade = false;
}

void MakeSquareCardPanelsIfNeeded() {
  if (!PanelsMade) MakeSquareCardPanels();
}

void MakeSquareCardPanels() {
  LeaveSquareCardPanelsForLater();

  std::vector<std::vector<TPanelText>> prices, headers, tables;
  for (int i = 0; i < 40; ++i) {
    PriceIndex[i] = HeaderIndex[i] = TableIndex[i] = -1;
    if (!IsStreet(i)) continue;
    PriceIndex[i] = SharedPanel(ILCPrice, prices, 0, 79, 29, PricePanelTexts(i));
    HeaderIndex[i] = SharedPanel(ILCRent2, headers, 0, 70, 29, RentHeaderTexts(i));
    TableIndex[i] = SharedPanel(ILCRent, tables, 1, 70, 57, RentTableTexts(i));
  }
  // Set last, so a build cut short by an exception leaves the lookups returning -1 and the next
  // request starts over.
  PanelsMade = true;
}

int PricePanelIndex(int square) {
  return PanelsMade && square >= 0 && square < 40 ? PriceIndex[square] : -1;
}
int RentHeaderIndex(int square) {
  return PanelsMade && square >= 0 && square < 40 ? HeaderIndex[square] : -1;
}
int RentTableIndex(int square) {
  return PanelsMade && square >= 0 && square < 40 ? TableIndex[square] : -1;
}

void PaintSquareCard(int square) {
  if (square < 0 || square > 39) return;
  switch (SquareKind(square)) {
    case TSquareKind::Start: DrawSpecial(19, 4); return;
    case TSquareKind::Chest: DrawSpecial(-1, 13); return;
    case TSquareKind::IncomeTax: DrawSpecial(16, 7); return;
    case TSquareKind::LuxuryTax:
      DrawSpecial(16, 7);
      DrawSpecial(16, 8);
      return;
    case TSquareKind::Starport: DrawSpecial(17, 9); return;
    case TSquareKind::Chance: DrawSpecial(-1, 14); return;
    case TSquareKind::Jail: DrawSpecial(13, 1); return;
    case TSquareKind::Electro: DrawSpecial(11, 2); return;
    case TSquareKind::Parking: DrawSpecial(12, 12); return;
    case TSquareKind::Water: DrawSpecial(10, 11); return;
    case TSquareKind::GoToJail: DrawSpecial(14, 3); return;
    case TSquareKind::Street: break;
  }
  // Must come before the index lookups below, which give -1 until the panels are made.
  MakeSquareCardPanelsIfNeeded();
  // Groups count from 1 here, so group 3 takes tile 32.
  Draw(ILBack[30 + SquareGroup(square) - 1], 582, 527);
  Draw(ILCRent[0], 642, 530);
  Draw(ILCPrice[PricePanelIndex(square)], 642, 501);
  Draw(ILCRent[RentTableIndex(square)], 721, 530);
  Draw(ILCRent2[RentHeaderIndex(square)], 721, 501);
  DrawStreetName(square);
}
