// The presentation as the rules see it.
#pragma once

#include "game/game.h"

class TPresentView : public IView {
 public:
  explicit TPresentView(TGame& game) : g(game) {}

  void PaintScreen(int32_t screen) override;
  void PaintBoard() override;
  // The token picture goes to the tile of the player's Position.
  void PlaceToken(int player) override;
  bool PointerOverDiceButton() const override;
  // Hidden, or the pointing hand.
  void SetPointerVisible(bool visible) override;
  void SideCleared(int side) override;
  void SquareOffered(int side, int square) override;
  bool FlightStep() override;

  // Off: no frame is painted (the script driver skips the frames nobody
  // sees); the tokens, the flight and the pointer go on as ever.
  void SetPainting(bool on) { painting_ = on; }
  bool Painting() const override { return painting_; }
  // The last screen painted showed the frame before it and no pulse.
  bool FrameStill() const override { return still_; }
  // The pulse steps the still frames would have made.
  void StillFramesPassedOver(uint64_t frames) override;

 private:
  TGame& g;
  bool painting_ = true;
  bool still_ = false;
  int stillStep_ = 0;  // the pulse step each still frame made, 0 none
};
