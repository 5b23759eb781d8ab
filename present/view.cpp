/*
 * Passes the rules' calls on to the screen painters, the picture lists and the pointer, and judges
 * whether a painted screen stood still. PaintScreen empties the shared pulse record, paints, then
 * reads what the painter left there into still_ and stillStep_; StillFramesPassedOver later uses
 * both to move the pulse on for frames that were not painted.
 */
#include "game/game.h"
#include "present/view.h"

#include "game/state.h"
#include "loop/buttons.h"
#include "platform/display.h"
#include "platform/pointer.h"
#include "present/board.h"
#include "present/buildscreen.h"
#include "present/hittest.h"
#include "present/lists.h"
#include "present/notice.h"
#include "present/title.h"
#include "present/tradescreen.h"
#include "present/words.h"

void TPresentView::PaintScreen(int32_t screen) {
  // Cleared before the early return, so that a skipped frame or an unknown screen doesn't count as
  // still.
  still_ = false;
  if (!painting_) return;
  const TPulseUse before = FramePulse();
  FramePulse() = {};
  switch (screen) {
    case kTitleScreen: PaintTitle(); break;
    case kBoardScreen:
      RefreshCardWords(g);
      ::PaintBoard(g);
      break;
    case kTradeScreen: PaintTrade(g); break;
    case kBuildScreen: PaintBuildScreen(g); break;
    // Nothing was painted, so the record emptied above gets its earlier contents back.
    default: FramePulse() = before; return;
  }
  // A notice shown changes the screen when it goes, however still it looks.
  still_ = !FramePulse().Shown && !plat::LastFrameChanged() && !NoticeOnLastFrame();
  stillStep_ = FramePulse().Step;
}

void TPresentView::PaintBoard() {
  still_ = false;
  if (!painting_) return;
  RefreshCardWords(g);
  ::PaintBoard(g);
}

void TPresentView::StillFramesPassedOver(uint64_t frames) {
  if (!still_ || stillStep_ == 0) return;
  // Put back after the advance, so the record goes on describing the last painted frame.
  const TPulseUse use = FramePulse();
  AdvancePulseBy(stillStep_, frames);
  FramePulse() = use;
}

void TPresentView::PlaceToken(int player) {
  if (player < 1 || player > 4) return;
  const TPlayer& p = g.Players[player];
  // IL_Land is read by position; outside 0..39 the token stays where it was.
  if (p.Position < 0 || p.Position > 39) return;
  TScreenItem& token = ILP[p.Token];
  token.Left = IL_Land[p.Position].Left;
  token.Top = IL_Land[p.Position].Top;
}

bool TPresentView::PointerOverDiceButton() const {
  static const TBoardButton& dice = *FindBoardButton(TControl::Dice);
  return PointerOnButton(dice);
}

void TPresentView::SetPointerVisible(bool visible) {
  plat::Pointer().SetShape(visible ? plat::TPointerShape::Hand : plat::TPointerShape::Hidden);
}

void TPresentView::SideCleared(int side) { ClearOfferedPictures(side); }

void TPresentView::SquareOffered(int side, int square) { AddOfferedPicture(g, side, square); }

bool TPresentView::FlightStep() { return StepTradeFlight(g); }
