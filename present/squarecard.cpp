/*
 * Paints one square's information card and makes the panels it needs. The board table supplies
 * prices and rents, while the game's own squares supply name, owner, buildings and mortgage.
 * Street price and rent panels are rendered once for the whole board into the ILC lists and found
 * again through per-square index arrays, which count only while PanelsMade is set. Status panels
 * change during play, so they are made on demand and kept in a small cache. PaintSquareCard joins
 * the two: squares that are no street go through DrawSpecial and return early, a street first
 * makes sure its panels exist.
 */
#include "game/game.h"
#include "present/squarecard.h"

#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "game/rules.h"
#include "game/squares.h"
#include "game/state.h"
#include "platform/display.h"
#include "present/lists.h"
#include "present/words.h"

namespace {

// Large enough to read at 1:1; five rent rows still fit their panel.
constexpr int kPanelFontPx = 11;
// With five rows from y 1 the tops are 1, 12, 23, 34 and 45, so an 11 px font ends at 56, just
// inside the 57 px panel.
constexpr int kRowStep = 11;

QString Word(const char* text) { return QCoreApplication::translate("Board", text); }

// Positions in ILCPrice, ILCRent2 and ILCRent by square, -1 for a square that is no street.
// Several streets can hold the same index.
int PriceIndex[40], HeaderIndex[40], TableIndex[40];
// Guards the index arrays: while false, the index functions answer -1 whatever the arrays hold.
bool PanelsMade = false;

// Reads the board table and not g.Squares, so the price and rent panels need no game and do not
// follow its changes.
TSquare BoardRow(int square) {
  TSquare s;
  WriteBoardTableSquare(square, s);
  return s;
}

// Renders texts white on black into a w x h picture.
void RenderPanel(TScreenItem& item, int w, int h, const std::vector<TPanelText>& texts) {
  // One surface, created on the first call, serves all panels, so w and h must stay within its
  // size.
  static std::unique_ptr<plat::TSurface> scratch;
  if (!scratch) scratch = std::make_unique<plat::TSurface>();
  // Only the panel's own corner is read back, so only that is cleared.
  for (int y = 0; y < h; ++y)
    std::fill_n(scratch->Pixels() + size_t(y) * plat::TSurface::kWidth, w, plat::ToRgb565(plat::kBlack));
  for (const TPanelText& t : texts)
    plat::DrawTextSized(*scratch, t.X, t.Y, t.Text, t.Colour, plat::kBlack, kPanelFontPx);
  // Back to 8-bit channels, bit-replicated so the panel converts to the same 565 values.
  std::vector<uint32_t> rgb(size_t(w) * size_t(h), 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const uint16_t p = scratch->At(x, y);
      // Copying the top bits into the low ones stretches each channel to the full range: red 31
      // becomes 248 | 7 = 255, where a plain shift would stop at 248.
      const uint32_t r5 = p >> 11, g6 = (p >> 5) & 63, b5 = p & 31;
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
  // The index is the place in `made` plus firstIndex, which is right only if the list held exactly
  // firstIndex items when `made` was empty and grows nowhere else meanwhile.
  for (size_t k = 0; k < made.size(); ++k)
    if (made[k] == texts) return firstIndex + int(k);
  made.push_back(texts);
  RenderPanel(list.Add(), w, h, texts);
  return firstIndex + int(made.size()) - 1;
}

// The street's name centred over its tile, from the game's own table, so a
// loaded game shows the names it was saved with.
void DrawStreetName(TGame& g, int square) {
  constexpr int kLeft = 582, kWidth = 60, kTop = 501, kRoom = 26;
  const std::string name = g.Squares[square].Name.Str();
  const plat::TTextSize size = plat::TextSize(name);
  // A name 30 wide starts at 582 + 15 = 597. One wider than the tile would give a negative offset,
  // so it starts at the left edge and is clipped at 60.
  const int x = kLeft + std::max(0, (kWidth - size.W) / 2);
  const int y = kTop + std::max(0, (kRoom - size.H) / 2);
  plat::DrawTextClipped(plat::BackBuffer(), x, y, name, plat::kWhite, plat::kBlack, kWidth);
}

// Fills %1 with a, then %2 with b. A negative b means the text has no second marker, so b cannot
// carry a negative value.
std::string Arg(const char* english, int a, int b = -1) {
  QString t = Word(english).arg(a);
  if (b >= 0) t = t.arg(b);
  return t.toStdString();
}

// What a word-free skin's big picture says of the square: its rules, one
// text to break into lines as they fit, or lines of their own.
std::string Rules(int square) {
  const TSquare row = BoardRow(square);
  switch (SquareKind(square)) {
    case TSquareKind::Start:
      return Word(QT_TRANSLATE_NOOP("Board", "Collect 200 each time you pass, and 200 more landing here.")).toStdString();
    case TSquareKind::Jail:
      return Word(QT_TRANSLATE_NOOP("Board", "Just visiting. Jailed: pay 100, use a card or wait 3 turns.")).toStdString();
    case TSquareKind::GoToJail:
      return Word(QT_TRANSLATE_NOOP("Board", "Go straight to jail. No 200 for passing Start.")).toStdString();
    case TSquareKind::IncomeTax:
    // A tax square keeps its amount in Rent[0].
    case TSquareKind::LuxuryTax: return Arg(QT_TRANSLATE_NOOP("Board", "Pay %1 into the parking pot."), row.Rent[0]);
    case TSquareKind::Parking:
      return Word(QT_TRANSLATE_NOOP("Board", "Collect every tax and fine paid into the parking pot.")).toStdString();
    case TSquareKind::Chest: return Word(QT_TRANSLATE_NOOP("Board", "Draw a cargo card.")).toStdString();
    case TSquareKind::Chance: return Word(QT_TRANSLATE_NOOP("Board", "Draw a chance card.")).toStdString();
    // Rent is indexed by the number of ports owned, 1 to 4.
    case TSquareKind::Starport: {
      std::string lines = Arg(QT_TRANSLATE_NOOP("Board", "Price: %1"), row.Price);
      lines += "\n" + Arg(QT_TRANSLATE_NOOP("Board", "1 port: %1"), row.Rent[1]);
      for (int n = 2; n <= 4; ++n) lines += "\n" + Arg(QT_TRANSLATE_NOOP("Board", "%1 ports: %2"), n, row.Rent[n]);
      return lines;
    }
    // Here Rent[1] and Rent[2] are multipliers of the dice, not amounts.
    case TSquareKind::Electro:
    case TSquareKind::Water:
      return Arg(QT_TRANSLATE_NOOP("Board", "Price: %1"), row.Price) + "\n" +
             Word(QT_TRANSLATE_NOOP("Board", "One owned:")).toStdString() + "\n  " +
             Arg(QT_TRANSLATE_NOOP("Board", "%1 \u00d7 dice"), row.Rent[1]) + "\n" +
             Word(QT_TRANSLATE_NOOP("Board", "Both owned:")).toStdString() + "\n  " +
             Arg(QT_TRANSLATE_NOOP("Board", "%1 \u00d7 dice"), row.Rent[2]);
    case TSquareKind::Street: break;
  }
  return {};
}

// The big picture of a square that is no street; a word-free skin's gets
// the square's name and rules written on.
void DrawBig(TGame& g, int big, int square) {
  const TScreenItem& item = ILMisc[big];
  if (!SkinIsWordFree()) return Draw(item, 642, 501);
  plat::TPictureText rules = SkinText({78, 24, 156, 96}, Rules(square), 10, TInk::Body, false, -1);
  rules.Top = rules.Wrap = true;
  DrawLabelled(item, 642, 501,
               {SkinText({6, 4, 152, 20}, g.Squares[square].Name.Str(), 12, TInk::Head, true, -1), rules});
}

void DrawSpecial(TGame& g, int small, int big, int square) {
  // A negative `small` draws no small picture, so the tile area keeps what was there.
  if (small >= 0) Draw(ILBack[small], 582, 527);
  DrawBig(g, big, square);
}

// What an owned square's status panel says: its owner, a street's
// buildings, and a mortgage.
std::vector<TPanelText> StatusTexts(TGame& g, int square) {
  const TSquare& sq = g.Squares[square];
  // An empty result tells PaintSquareCard that there is no owner and no status panel to draw. The
  // check also keeps the index into Players within 1 to 4.
  if (sq.Owner < 1 || sq.Owner > 4) return {};
  std::vector<TPanelText> texts = {{4, 3, Word(QT_TRANSLATE_NOOP("Board", "Owner")).toStdString(), {255, 214, 110}},
                                   {4, 16, g.Players[sq.Owner].Name.Str()}};
  // The next free line: a mortgage stands at y 32, or at 45 on a street, where the buildings line
  // comes first.
  int y = 32;
  if (IsStreet(square)) {
    const int h = sq.Houses;
    texts.push_back({4, y, h <= 0   ? Word(QT_TRANSLATE_NOOP("Board", "no buildings")).toStdString()
                           : h == 1 ? Word(QT_TRANSLATE_NOOP("Board", "1 dome")).toStdString()
                           : h >= 5 ? Word(QT_TRANSLATE_NOOP("Board", "a station")).toStdString()
                                    : Arg(QT_TRANSLATE_NOOP("Board", "%1 domes"), h)});
    y += 13;
  }
  if (sq.Mortgaged) texts.push_back({4, y, Word(QT_TRANSLATE_NOOP("Board", "mortgaged")).toStdString(), {255, 130, 120}});
  return texts;
}

// The status panels made so far, by their texts and width.
const TScreenItem& StatusPanel(int w, const std::vector<TPanelText>& texts) {
  static std::vector<std::pair<std::vector<TPanelText>, TScreenItem>> made;
  // The width joins the key as an extra entry, so the same texts at widths 76 and 79 get separate
  // panels. The texts are already translated, so another language misses the cache too.
  TPanelText size{w, 0, {}};
  std::vector<TPanelText> key = texts;
  key.push_back(size);
  for (const auto& [k, item] : made)
    if (k == key) {
      // A reused panel draws no text, so its lines are handed to TellText here.
      for (const TPanelText& t : texts) plat::TellText(t.Text);
      return item;
    }
  // Emptying the cache, like growing it, invalidates references returned earlier: draw a panel
  // before asking for the next one.
  if (made.size() >= 32) made.clear();
  made.push_back({key, {}});
  // As the other panels, but each line shrinks to the panel's width: names
  // and German words run long.
  TScreenItem& panel = made.back().second;
  // Rendered without texts, this gives the plain black, opaque base that the lines are then
  // written on.
  RenderPanel(panel, w, 69, {});
  std::vector<plat::TPictureText> lines;
  for (const TPanelText& t : texts) {
    plat::TPictureText line;
    line.Box = {t.X, t.Y, w - 2, t.Y + 13};
    line.Text = t.Text;
    line.Colour = t.Colour;
    line.PixelSize = kPanelFontPx;
    line.Bold = false;
    line.Align = -1;
    lines.push_back(line);
  }
  panel.Picture = plat::WithTexts(panel.Picture, lines, false, 0);
  // RenderPanel prepared the blank picture; the one with texts replaces it and needs preparing
  // anew.
  Prepare(panel);
  return panel;
}

// The square's marks on the card's tile, where no token covers them.
void DrawCardMarks(TGame& g, int square) {
  const TSquare& sq = g.Squares[square];
  if (sq.Owner < 1 || sq.Owner > 4) return;
  Draw(ILF[g.Players[sq.Owner].Token], 582, 557);
  // Drawn at the flag's own place, so it must come after the flag.
  if (sq.Mortgaged) Draw(ILF[0], 582, 557);
  if (IsStreet(square) && sq.Houses > 0) Draw(IL_House[sq.Houses], 582, 527);
}

}  // namespace

std::vector<TPanelText> PricePanelTexts(int square) {
  if (!IsStreet(square)) return {};
  return {{8, 8, Word(QT_TRANSLATE_NOOP("Board", "Price: %1"))
                     .arg(BoardRow(square).Price)
                     .toStdString()}};
}

std::vector<TPanelText> RentHeaderTexts(int square) {
  if (!IsStreet(square)) return {};
  const TSquare s = BoardRow(square);
  return {{8, 2, Word(QT_TRANSLATE_NOOP("Board", "build")).toStdString()},
          {40, 2, Word(QT_TRANSLATE_NOOP("Board", "rent")).toStdString()},
          {8, 15, "0"},
          {40, 15, std::to_string(s.Rent[0])}};
}

std::vector<TPanelText> RentTableTexts(int square) {
  if (!IsStreet(square)) return {};
  const TSquare s = BoardRow(square);
  std::vector<TPanelText> texts;
  for (int n = 1; n <= 5; ++n) {
    const int y = 1 + kRowStep * (n - 1);
    // The cost is the running total, not the price of one step: with a HouseCost of 50 the rows
    // read 50, 100, 150, 200, 250.
    texts.push_back({10, y, std::to_string(n * s.HouseCost)});
    texts.push_back({40, y, std::to_string(s.Rent[n])});
  }
  return texts;
}

void LeaveSquareCardPanelsForLater() {
  // Copied before Create empties the list, since item 0 is carried over and not made here. If the
  // list was empty, a blank item keeps index 0 taken, so the rent tables still start at 1.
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
  // Always starts from emptied lists, because the indices below are counted from fresh `made`
  // vectors. Calling this again therefore rebuilds the panels, with the words of the current
  // language.
  LeaveSquareCardPanelsForLater();

  std::vector<std::vector<TPanelText>> prices, headers, tables;
  for (int i = 0; i < 40; ++i) {
    PriceIndex[i] = HeaderIndex[i] = TableIndex[i] = -1;
    if (!IsStreet(i)) continue;
    PriceIndex[i] = SharedPanel(ILCPrice, prices, 0, 79, 29, PricePanelTexts(i));
    HeaderIndex[i] = SharedPanel(ILCRent2, headers, 0, 70, 29, RentHeaderTexts(i));
    // Starts at 1, because ILCRent 0 is the legend.
    TableIndex[i] = SharedPanel(ILCRent, tables, 1, 70, 57, RentTableTexts(i));
  }
  // Set last, once all three arrays and lists agree.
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

void PaintSquareCard(TGame& g, int square) {
  if (square < 0 || square > 39) return;
  const std::vector<TPanelText> status = StatusTexts(g, square);
  switch (SquareKind(square)) {
    case TSquareKind::Start: DrawSpecial(g, 19, 4, square); return;
    case TSquareKind::Chest: DrawSpecial(g, -1, 13, square); return;
    case TSquareKind::IncomeTax: DrawSpecial(g, 16, 7, square); return;
    case TSquareKind::LuxuryTax:
      // The picture the income tax square uses goes beneath the luxury tax's own.
      Draw(ILMisc[7], 642, 501);
      DrawSpecial(g, 16, 8, square);
      return;
    case TSquareKind::Chance: DrawSpecial(g, -1, 14, square); return;
    case TSquareKind::Jail: DrawSpecial(g, 13, 1, square); return;
    case TSquareKind::Parking: DrawSpecial(g, 12, 12, square); return;
    case TSquareKind::GoToJail: DrawSpecial(g, 14, 3, square); return;
    case TSquareKind::Starport:
    case TSquareKind::Electro:
    case TSquareKind::Water: {
      const TSquareKind k = SquareKind(square);
      DrawSpecial(g, k == TSquareKind::Starport ? 17 : k == TSquareKind::Electro ? 11 : 10,
                  k == TSquareKind::Starport ? 9 : k == TSquareKind::Electro ? 2 : 11, square);
      // Marks and status panel come after DrawSpecial, whose pictures would otherwise cover them.
      DrawCardMarks(g, square);
      // Over the big picture's art, which the tile beside it shows anyway.
      if (!status.empty()) Draw(StatusPanel(76, status), 642, 530);
      return;
    }
    case TSquareKind::Street: break;
  }
  // Must precede the list accesses below: until the panels are made the index functions return -1,
  // which is no valid place in a list.
  MakeSquareCardPanelsIfNeeded();
  // Group numbers count from 1, so group 1 takes ILBack[30].
  Draw(ILBack[30 + SquareGroup(square) - 1], 582, 527);
  DrawCardMarks(g, square);
  // The legend tells what the levels are until the street has an owner.
  if (status.empty()) Draw(ILCRent[0], 642, 530);
  else Draw(StatusPanel(79, status), 642, 530);
  // The four panels tile without gaps: 642 + 79 = 721 across and 501 + 29 = 530 down.
  Draw(ILCPrice[PricePanelIndex(square)], 642, 501);
  Draw(ILCRent[RentTableIndex(square)], 721, 530);
  Draw(ILCRent2[RentHeaderIndex(square)], 721, 501);
  DrawStreetName(g, square);
}
