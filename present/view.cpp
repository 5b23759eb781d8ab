#include "present/view.h"

#include "game/state.h"
#include "platform/pointer.h"
#include "present/board.h"
#include "present/lists.h"

void TPresentView::PaintBoard() { ::PaintBoard(); }

void TPresentView::PlaceToken(int player) {
  if (player < 1 || player > 4) return;
  const TPlayer& p = Players[player];
  if (p.Position < 0 || p.Position > 39) return;
  TScreenItem& token = ILP[p.Token];
  token.Left = IL_Land[p.Position].Left;
  token.Top = IL_Land[p.Position].Top;
}

bool TPresentView::PointerOverSquare(int square) const {
  return square >= 0 && square < 40 && MouseOver(IL_Land[square]);
}

bool TPresentView::PointerOverDiceButton() const {
  const TScreenItem& dice = ILButtons[14];
  return plat::InHotRect(158, 518, Width(dice), Height(dice));
}

void TPresentView::SetPointerVisible(bool visible) {
  plat::Pointer().SetShape(visible ? plat::TPointerShape::Hand : plat::TPointerShape::Hidden);
}
