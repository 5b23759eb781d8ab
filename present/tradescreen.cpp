#include "game/game.h"
#include "present/tradescreen.h"

#include <QCoreApplication>

#include <algorithm>
#include <string>
#include <vector>

#include "game/rules.h"
#include "game/services.h"
#include "loop/commands.h"
#include "platform/display.h"
#include "platform/report.h"
#include "present/board.h"
#include "present/keyboard.h"
#include "present/lists.h"
#include "trade/proposal.h"

namespace {

constexpr int kOk = kTradeOk, kOkLit = kTradeOk + 1, kCancel = kTradeCancel,
              kCancelLit = kTradeCancel + 1;
constexpr int kPropose = kTradePropose, kProposeLit = kTradePropose + 1;
constexpr int kLeftArrow = kTradeLeftArrow, kRightArrow = kTradeRightArrow;

TPictureList& SideList(int side) { return side == 1 ? IL_Trade_1 : IL_Trade_2; }

int Partner(TGame& g) { return g.TradeOffer.Side[1].Player; }
bool BankMode(TGame& g) { return Partner(g) == 0; }

bool Listed(const TradeSide& s, int square) {
  for (int k = 0; k < s.Count && k < 10; ++k)
    if (s.Squares[k] == square) return true;
  return false;
}

// Whether the screen takes picks now: not while a computer answers or fills
// its own list, nor while a computer's offer waits for a person's answer.
bool TakesPicks(TGame& g) {
  return !PendingProposal(g).Active && !g.Timers().Enabled(TimerId::Timer_Propose) &&
         !g.Timers().Enabled(TimerId::Timer_Mortgage);
}

// What the screen offers to pick: the offer's own rules decide on the click.
bool Pickable(TGame& g, int square) {
  const TSquare& sq = g.Squares[square];
  if (sq.Owner == 0) return false;
  if (sq.Owner != g.CurrentPlayer && (BankMode(g) || sq.Owner != Partner(g))) return false;
  if (Listed(g.TradeOffer.Side[0], square) || Listed(g.TradeOffer.Side[1], square)) return false;
  if (GroupHouses(g, SquareGroup(square)) != 0) return false;
  if (BankMode(g) && g.MortgageMode == sq.Mortgaged) return false;
  return true;
}

plat::TRect OwnRect(const TScreenItem& item) {
  return {item.Left, item.Top, item.Left + Width(item), item.Top + Height(item)};
}

// Picture `picture` drawn where item `place` stands.
void DrawAt(int picture, int place) {
  Draw(ILMoney[picture], ILMoney[place].Left, ILMoney[place].Top);
}

const TScreenItem& Card(TGame& g, int player) {
  return ILPCard[(player >= 1 && player <= 4) ? g.Players[player].Token : 0];
}

int32_t GridToPixels(int32_t v) {
  // The product is formed in 64 bits because 100000000 * 30 would overflow 32; that value is then
  // held at INT32_MAX.
  const int64_t px = int64_t(v) * 30;
  if (px > INT32_MAX) return INT32_MAX;
  if (px < INT32_MIN) return INT32_MIN;
  return int32_t(px);
}

void Fill(plat::TRect r, plat::TRgb colour) {
  plat::FillRect(plat::BackBuffer(), r, plat::ToRgb565(colour));
}

constexpr int kPanelTop = 479;
constexpr int kCaptionPx = 10;

// A caption on the panel, on a box of the panel's own colour in its row, in
// the ink that reads there; `px` 0 is the default font.
void Caption(int x, int y, const std::string& text, int px = 0) {
  const plat::TTextSize size = MeasuredText(text, px);
  const TScreenItem& panel = ILMisc[16];
  const plat::TRgb back = RowColour(panel, x, y - kPanelTop + size.H / 2, std::max(size.W, 1));
  if (px > 0)
    plat::DrawTextSized(plat::BackBuffer(), x, y, text, InkOn(back), back, px);
  else
    DrawText(x, y, text, InkOn(back), back);
}

// The side's heading: the player's colour as a swatch, then the name (the
// bank for side 2 without a partner); side 2's stands at the right edge.
void Heading(TGame& g, int side) {
  const int player = g.TradeOffer.Side[side - 1].Player;
  const bool person = player >= 1 && player <= 4;
  const std::string name = person ? g.Players[player].Name.Str() : BoardWord("Bank");
  const plat::TRgb colour = person ? TokenColour(g.Players[player].Token) : plat::TRgb{255, 206, 96};
  constexpr int kY = 483, kSwatch = 11;
  const int w = MeasuredText(name).W;
  const int swatchX = side == 1 ? 20 : 780 - w - kSwatch - 5;
  Fill({swatchX, kY + 2, swatchX + kSwatch, kY + 2 + kSwatch}, plat::kBlack);
  Fill({swatchX + 1, kY + 3, swatchX + kSwatch - 1, kY + 1 + kSwatch}, colour);
  Caption(swatchX + kSwatch + 5, kY, name);
}

// A face of the skin's with our own word on it in a `px` font: its label
// wiped row by row (all but `margin` rows at either edge) with the colour at
// the face's left. Made once per face and word.
const plat::TPicture& WordFace(const TScreenItem& face, const std::string& text, int px = 11, int margin = 4) {
  struct TMade {
    plat::TPicture face;  // held, so that its buffer names this face alone
    std::string text;
    plat::TPicture picture;
  };
  static std::vector<TMade> made;
  for (const TMade& m : made)
    if (m.face.Buffer() == face.Prepared.Buffer() && m.text == text) return m.picture;
  if (made.size() >= 32) made.clear();
  const int w = std::min(Width(face), plat::TSurface::kWidth), h = std::min(Height(face), plat::TSurface::kHeight);
  plat::TSurface s;
  plat::Draw(s, face.Prepared, 0, 0, false, 0);
  const int inset = std::max(6, w / 12);
  for (int y = margin; y < h - margin; ++y) {
    uint16_t* row = s.Pixels() + y * plat::TSurface::kWidth;
    std::fill(row + inset, row + std::max(inset, w - inset), row[inset]);
  }
  const uint16_t mid = s.At(inset, h / 2);
  const plat::TRgb back{uint8_t((mid >> 11) << 3), uint8_t(((mid >> 5) & 63) << 2), uint8_t((mid & 31) << 3)};
  // The text's own box stays out: only the pixels it changed are copied.
  const plat::TTextSize size = MeasuredText(text, px);
  plat::TSurface ink;
  const int tx = (w - size.W) / 2, ty = (h - size.H) / 2;
  plat::DrawTextSized(ink, tx, ty, text, InkOn(back), back, px);
  const uint16_t backKey = plat::ToRgb565(back);
  for (int y = std::max(0, ty); y < std::min(h, ty + size.H); ++y)
    for (int x = std::max(0, tx); x < std::min(w, tx + size.W); ++x)
      if (const uint16_t v = ink.At(x, y); v != backKey) s.Pixels()[y * plat::TSurface::kWidth + x] = v;
  std::vector<uint32_t> rgb(size_t(std::max(w, 0)) * size_t(std::max(h, 0)));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const uint16_t v = s.At(x, y);
      rgb[size_t(y) * size_t(w) + size_t(x)] =
          (uint32_t((v >> 11) << 3) << 16) | (uint32_t(((v >> 5) & 63) << 2) << 8) | uint32_t((v & 31) << 3);
    }
  TMade m{face.Prepared, text, {}};
  m.picture.SetRgb(w, h, rgb.data());
  made.push_back(std::move(m));
  return made.back().picture;
}

// Take back: the Cancel face with its word, lit while the money buttons
// take back.
void PaintTakeBack(TGame& g) {
  const plat::TRect r = kTakeBackButton;
  const bool over = plat::InHotRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
  const TScreenItem& face = ILMoney[g.MoneyTakesBack || over ? kCancelLit : kCancel];
  if (Width(face) == 0) return;
  const plat::TPicture& button = WordFace(face, BoardWord("\u2212 Take back"));
  plat::Draw(plat::BackBuffer(), button, r.Left, r.Top, face.Transparent, face.PreparedKey);
  if (!g.MoneyTakesBack) return;
  // On: framed, so that it does not read as merely lit under the pointer.
  const plat::TRect f{r.Left - 2, r.Top - 2, r.Left + button.Width() + 2, r.Top + button.Height() + 2};
  Fill({f.Left, f.Top, f.Right, f.Top + 2}, plat::kYellow);
  Fill({f.Left, f.Bottom - 2, f.Right, f.Bottom}, plat::kYellow);
  Fill({f.Left, f.Top, f.Left + 2, f.Bottom}, plat::kYellow);
  Fill({f.Right - 2, f.Top, f.Right, f.Bottom}, plat::kYellow);
}

// A money button; while they take back, its face says so ("−200").
void PaintChip(TGame& g, int picture, int place) {
  const TScreenItem& face = ILMoney[picture];
  if (!g.MoneyTakesBack || Width(face) == 0) return DrawAt(picture, place);
  const std::string text = "\u2212" + std::to_string(kMoneyButtons[picture / 2]);
  plat::Draw(plat::BackBuffer(), WordFace(face, text, 10, 5), ILMoney[place].Left, ILMoney[place].Top,
             face.Transparent, face.PreparedKey);
}

// A square that can be picked: its corners marked, light between dark edges.
// Steady, so that a screen waiting for a pick changes nothing (a pulse here
// would redraw every such square on every frame).
void PickableCorners(const TScreenItem& land) {
  constexpr plat::TRgb light{255, 214, 90};
  const int L = land.Left, T = land.Top, R = L + 60, B = T + 60;
  constexpr int kArm = 12, kThick = 3;
  const plat::TRect arms[8] = {
      {L, T, L + kArm, T + kThick}, {L, T, L + kThick, T + kArm},
      {R - kArm, T, R, T + kThick}, {R - kThick, T, R, T + kArm},
      {L, B - kThick, L + kArm, B}, {L, B - kArm, L + kThick, B},
      {R - kArm, B - kThick, R, B}, {R - kThick, B - kArm, R, B}};
  for (const plat::TRect& r : arms) Fill({r.Left - 1, r.Top - 1, r.Right + 1, r.Bottom + 1}, plat::kBlack);
  for (const plat::TRect& r : arms) Fill(r, light);
}

[[maybe_unused]] const char* const kWords[] = {
    QT_TRANSLATE_NOOP("Board", "\u2212 Take back"), QT_TRANSLATE_NOOP("Board", "Bank"),
    QT_TRANSLATE_NOOP("Board", "pays"), QT_TRANSLATE_NOOP("Board", "for the mortgage"),
    QT_TRANSLATE_NOOP("Board", "to buy back")};

}  // namespace

plat::TPoint TradeSlot(int side, int k) {
  // Side 1 fills from the left and side 2 from the right: k = 7 is row 1, column 2, so x is 60 for
  // side 1 and 700 for side 2, both at y 540.
  const int row = k <= 5 ? 0 : 1;
  const int col = k <= 5 ? k : k - 5;  // 1..5 within the row
  const int y = 500 + 40 * row;
  if (side == 1) return {40 * (col - 1) + 20, y};
  return {780 - 40 * col, y};
}

void PaintTrade(TGame& g) {
  AdvancePulse(10);
  Draw(ILMisc[5], 0, 0);
  Draw(Card(g, g.CurrentPlayer), 300, 530);
  Draw(Card(g, Partner(g)), 380, 530);
  Draw(ILMisc[16], 0, kPanelTop);

  if (BankMode(g)) {
    for (int b = 2; b <= 3; ++b) {
      const TScreenItem& button = IL_Buttons[b];
      if (MouseOver(button))
        DrawBlended(button, OwnRect(button), ShownPulse());
      else
        Draw(button, button.Left, button.Top);
    }
    Draw(IL_Buttons[4], 472, g.MortgageMode ? 511 : 531);
  }

  // What can be picked stands out; the rest recedes.
  constexpr int kReceded = 120;
  const bool picks = TakesPicks(g);
  for (int i = 0; i < 40; ++i) {
    const TScreenItem& land = IL_Land[i];
    const int L = land.Left, T = land.Top;
    const bool pickable = picks && Pickable(g, i);
    if (pickable)
      Draw(land, L, T);
    else
      DrawFaded(land, L, T, &ILMisc[5], plat::kBlack, kReceded);
    DrawSquareMarks(g, i, true);
    if (pickable) PickableCorners(land);
  }

  if (!BankMode(g)) {
    for (int a = 0; a < 6; ++a) {
      const int even = 2 * a, odd = 2 * a + 1;
      PaintChip(g, MouseOver(ILMoney[even]) ? odd : even, even);
      PaintChip(g, MouseOver(ILMoney[odd]) ? odd : even, odd);
    }
    PaintTakeBack(g);
  }

  if (MouseOver(ILMoney[kOk]))
    DrawAt(g.PartnerIsComputer ? kProposeLit : kOkLit, kOk);
  else
    DrawAt(g.PartnerIsComputer ? kPropose : kOk, kOk);
  DrawAt(MouseOver(ILMoney[kCancel]) ? kCancelLit : kCancel, kCancel);

  if (g.Timers().Enabled(TimerId::Timer_Mortgage)) DrawAt(kOkLit, kOk);
  if (g.Timers().Enabled(TimerId::Timer_Propose)) {
    if (g.ComputerAccepts) {
      DrawAt(kOkLit, kOk);
      DrawAt(kCancel, kCancel);
    } else {
      DrawAt(kCancelLit, kCancel);
      DrawAt(kOk, kOk);
    }
  }

  DrawAt(MouseOver(ILMoney[kLeftArrow]) ? kLeftArrow + 1 : kLeftArrow, kLeftArrow);
  DrawAt(MouseOver(ILMoney[kRightArrow]) ? kRightArrow + 1 : kRightArrow, kRightArrow);

  for (int k = 1; k <= 10; ++k) {
    for (int side = 1; side <= 2; ++side) {
      if (k > g.TradeOffer.Side[side - 1].Count) continue;
      const TScreenItem& pic = SideList(side)[k - 1];
      DrawScaled(pic, {pic.Left, pic.Top, pic.Left + 40, pic.Top + 40});
    }
  }

  WriteSeatCard(g, g.CurrentPlayer, 300, 530);
  WriteSeatCard(g, Partner(g), 380, 530);
  Heading(g, 1);
  Heading(g, 2);
  const std::string pays = BoardWord("pays");
  Caption(234, 562, pays, kCaptionPx);
  Caption(486, 562, pays, kCaptionPx);
  DrawText(250, 575, std::to_string(g.TradeOffer.Side[0].Money), plat::kRed, plat::kBlack);
  DrawText(510, 575, std::to_string(g.TradeOffer.Side[1].Money), plat::kRed, plat::kBlack);
  if (BankMode(g)) {
    // What the bank's total is for: buying back costs side 1, a mortgage pays side 2.
    if (g.MortgageMode)
      Caption(486, 589, BoardWord("for the mortgage"), kCaptionPx);
    else
      Caption(234, 589, BoardWord("to buy back"), kCaptionPx);
  }
  if (PendingProposal(g).Active) {
    // A computer's offer to a person waits for the answer.
    std::string line = BoardWord("%1 offers %2 this trade.");
    std::string names[2];
    for (int k = 0; k < 2; ++k)
      if (const int p = g.TradeOffer.Side[k].Player; p >= 1 && p <= 4) names[k] = g.Players[p].Name.Str();
    for (int k = 0; k < 2; ++k)
      if (const size_t at = line.find(k == 0 ? "%1" : "%2"); at != std::string::npos)
        line.replace(at, 2, names[k]);
    DrawText(200, 282, line, plat::kWhite, plat::kBlack);
    DrawText(200, 300, BoardWord("OK accepts it, Cancel declines it."), plat::kWhite, plat::kBlack);
  }
  PaintKeyboardOverlay(kTradeScreen);
  plat::PresentFrame();
}

bool StepTradeFlight(TGame& g) {
  bool away = false;
  for (int side = 1; side <= 2; ++side) {
    TPictureList& list = SideList(side);
    const int count = g.TradeOffer.Side[side - 1].Count;
    for (int k = 1; k <= count && k <= 10; ++k) {
      if (k > list.Count()) break;
      TScreenItem& pic = list[k - 1];
      const plat::TPoint slot = TradeSlot(side, k);
      if (pic.Left > slot.X) pic.Left -= 10;
      if (pic.Left < slot.X) pic.Left += 10;
      if (pic.Top < slot.Y)
        pic.Top += 10;
      else
        pic.Top = slot.Y;
      if (side == 1 && pic.Left <= slot.X - 30) pic.Left = slot.X - 20;
      if (side == 2 && pic.Left >= slot.X - 10) pic.Left = slot.X;
      away = away || pic.Left != slot.X || pic.Top != slot.Y;
    }
  }
  return away;
}

void ClearOfferedPictures(int side) {
  if (side == 1 || side == 2) SideList(side).Clear();
}

void AddOfferedPicture(TGame& g, int side, int square) {
  if ((side != 1 && side != 2) || square < 0 || square > 39) return;
  TScreenItem& pic = SideList(side).Add();
  // The square is listed already; without its picture it is simply not drawn.
  try {
    LoadPicture(pic, SkinDir(g) + "\\" + LandPicture(square) + ".bmp");
    Prepare(pic);
  } catch (const TFileError& e) {
    plat::ReportError(e.what());
  }
  pic.Left = GridToPixels(g.BoardCoords[square].X);
  pic.Top = GridToPixels(g.BoardCoords[square].Y);
}

