#include "present/tradescreen.h"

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

int Partner() { return TradeOffer.Side[1].Player; }
bool BankMode() { return Partner() == 0; }

bool Listed(const TradeSide& s, int square) {
  for (int k = 0; k < s.Count && k < 10; ++k)
    if (s.Squares[k] == square) return true;
  return false;
}

// What the screen offers to pick: the offer's own rules decide on the click.
bool Pickable(int square) {
  const TSquare& sq = Squares[square];
  if (sq.Owner == 0) return false;
  if (sq.Owner != CurrentPlayer && (BankMode() || sq.Owner != Partner())) return false;
  if (Listed(TradeOffer.Side[0], square) || Listed(TradeOffer.Side[1], square)) return false;
  if (GroupHouses(SquareGroup(square)) != 0) return false;
  if (BankMode() && MortgageMode == sq.Mortgaged) return false;
  return true;
}

plat::TRect OwnRect(const TScreenItem& item) {
  return {item.Left, item.Top, item.Left + Width(item), item.Top + Height(item)};
}

// Picture `picture` drawn where item `place` stands.
void DrawAt(int picture, int place) {
  Draw(ILMoney[picture], ILMoney[place].Left, ILMoney[place].Top);
}

const TScreenItem& Card(int player) {
  return ILPCard[(player >= 1 && player <= 4) ? Players[player].Token : 0];
}

int32_t GridToPixels(int32_t v) {
  const int64_t px = int64_t(v) * 30;
  if (px > INT32_MAX) return INT32_MAX;
  if (px < INT32_MIN) return INT32_MIN;
  return int32_t(px);
}

}  // namespace

plat::TPoint TradeSlot(int side, int k) {
  const int row = k <= 5 ? 0 : 1;
  const int col = k <= 5 ? k : k - 5;  // 1..5 within the row
  const int y = 500 + 40 * row;
  if (side == 1) return {40 * (col - 1) + 20, y};
  return {780 - 40 * col, y};
}

void PaintTrade() {
  AdvancePulse(10);
  Draw(ILMisc[5], 0, 0);
  Draw(Card(CurrentPlayer), 300, 530);
  Draw(Card(Partner()), 380, 530);
  Draw(ILMisc[16], 0, 479);

  if (BankMode()) {
    for (int b = 2; b <= 3; ++b) {
      const TScreenItem& button = IL_Buttons[b];
      if (MouseOver(button))
        DrawBlended(button, OwnRect(button), ShownPulse());
      else
        Draw(button, button.Left, button.Top);
    }
    Draw(IL_Buttons[4], 472, MortgageMode ? 511 : 531);
  }

  for (int i = 0; i < 40; ++i) {
    const TScreenItem& land = IL_Land[i];
    const int L = land.Left, T = land.Top;
    if (Pickable(i))
      DrawBlended(land, {L, T, L + 60, T + 60}, ShownPulse());
    else
      Draw(land, L, T);
    DrawSquareMarks(i, false);  // the trade screen shows no buildings
  }

  if (!BankMode()) {
    for (int a = 0; a < 6; ++a) {
      const int even = 2 * a, odd = 2 * a + 1;
      DrawAt(MouseOver(ILMoney[even]) ? odd : even, even);
      DrawAt(MouseOver(ILMoney[odd]) ? odd : even, odd);
    }
  }

  if (MouseOver(ILMoney[kOk]))
    DrawAt(PartnerIsComputer ? kProposeLit : kOkLit, kOk);
  else
    DrawAt(PartnerIsComputer ? kPropose : kOk, kOk);
  DrawAt(MouseOver(ILMoney[kCancel]) ? kCancelLit : kCancel, kCancel);

  if (Timers().Enabled(TimerId::Timer_Mortgage)) DrawAt(kOkLit, kOk);
  if (Timers().Enabled(TimerId::Timer_Propose)) {
    if (ComputerAccepts) {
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
      if (k > TradeOffer.Side[side - 1].Count) continue;
      const TScreenItem& pic = SideList(side)[k - 1];
      DrawScaled(pic, {pic.Left, pic.Top, pic.Left + 40, pic.Top + 40});
    }
  }

  DrawText(250, 575, std::to_string(TradeOffer.Side[0].Money), plat::kRed, plat::kBlack);
  DrawText(510, 575, std::to_string(TradeOffer.Side[1].Money), plat::kRed, plat::kBlack);
  if (PendingProposal().Active) {
    // A computer's offer to a person waits for the answer.
    std::string line = BoardWord("%1 offers %2 this trade.");
    std::string names[2];
    for (int k = 0; k < 2; ++k)
      if (const int p = TradeOffer.Side[k].Player; p >= 1 && p <= 4) names[k] = Players[p].Name.Str();
    for (int k = 0; k < 2; ++k)
      if (const size_t at = line.find(k == 0 ? "%1" : "%2"); at != std::string::npos)
        line.replace(at, 2, names[k]);
    DrawText(200, 282, line, plat::kWhite, plat::kBlack);
    DrawText(200, 300, BoardWord("OK accepts it, Cancel declines it."), plat::kWhite, plat::kBlack);
  }
  PaintKeyboardOverlay(kTradeScreen);
  plat::PresentFrame();
}

bool StepTradeFlight() {
  bool away = false;
  for (int side = 1; side <= 2; ++side) {
    TPictureList& list = SideList(side);
    const int count = TradeOffer.Side[side - 1].Count;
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

void AddOfferedPicture(int side, int square) {
  if ((side != 1 && side != 2) || square < 0 || square > 39) return;
  TScreenItem& pic = SideList(side).Add();
  // The square is listed already; without its picture it is simply not drawn.
  try {
    LoadPicture(pic, SkinDir() + "\\" + LandPicture(square) + ".bmp");
    Prepare(pic);
  } catch (const TFileError& e) {
    plat::ReportError(e.what());
  }
  pic.Left = GridToPixels(BoardCoords[square].X);
  pic.Top = GridToPixels(BoardCoords[square].Y);
}

