// The presentation as the rules see it.
#pragma once

#include "game/services.h"

class TPresentView : public IView {
 public:
  void PaintBoard() override;
  // The token picture goes to the tile of the player's Position.
  void PlaceToken(int player) override;
  bool PointerOverSquare(int square) const override;
  bool PointerOverDiceButton() const override;
  // Hidden, or the pointing hand.
  void SetPointerVisible(bool visible) override;
};
