#include "game/game.h"
#include "present/buildscreen.h"

#include <QCoreApplication>

#include <string>
#include <vector>

#include "game/rules.h"
#include "game/state.h"
#include "platform/display.h"
#include "present/board.h"
#include "present/keyboard.h"
#include "present/lists.h"
#include "present/squarecard.h"
#include "present/words.h"

namespace {

constexpr int kDimmedAlpha = 80;
constexpr const char* kMoneyWord = "money :";

bool ValidSquare(int square) { return square >= 0 && square < 40; }

plat::TRect TileRect(const TScreenItem& item) {
  return {item.Left, item.Top, item.Left + 60, item.Top + 60};
}

// The six level pictures with the price or refund under the pointer.
void PaintLevels(TGame& g) {
  const TPlayer& pl = g.Current();
  const TSquare& sq = g.Squares[g.BuildSquare];
  const int h = sq.Houses;
  for (int i = 0; i <= 5; ++i) {
    const TScreenItem& pic = IL_House[i];
    const int cost = (i - h) * sq.HouseCost;
    // The click's rule, so that nothing looks clickable that the click refuses
    // (the current level with money below zero is dimmed as well).
    const bool affordable = cost < 0 || cost <= pl.Money;
    if (pl.IsHuman) {
      const bool over = MouseOver(pic);
      if (!affordable)
        DrawBlended(pic, TileRect(pic), kDimmedAlpha);
      else if (over)
        DrawBlended(pic, TileRect(pic), ShownPulse());
      else
        Draw(pic, pic.Left, pic.Top);
      if (!over || !affordable) continue;
      const std::string amount =
          i > h ? std::to_string(-cost) : "+" + std::to_string(-LevelChangeCost(g, g.BuildSquare, i));
      DrawText(25, 550, BoardWord(kMoneyWord), plat::kYellow, plat::kBlack);
      DrawText(25, 562, amount, plat::kYellow, plat::kBlack);
    } else {
      if (!affordable)
        DrawBlended(pic, TileRect(pic), kDimmedAlpha);
      else if (i == g.BuildLevel)
        DrawBlended(pic, TileRect(pic), ShownPulse());
      else
        Draw(pic, pic.Left, pic.Top);
    }
  }
}

// What each level costs from the one the street has (a sale gives money
// back), written at the top of its slot; the level it has says so.
std::vector<plat::TPictureText> LevelPrices(TGame& g) {
  const TSquare& sq = g.Squares[g.BuildSquare];
  const int h = sq.Houses;
  std::vector<plat::TPictureText> texts;
  for (int i = 0; i <= 5; ++i) {
    const int x = 142 + 70 * i - 4;
    const std::string text = i == h  ? BoardWord(QT_TRANSLATE_NOOP("Board", "now"))
                             : i > h ? std::to_string(-(i - h) * sq.HouseCost)
                                     : "+" + std::to_string(-LevelChangeCost(g, g.BuildSquare, i));
    texts.push_back(SkinText({x, 46, x + 68, 60}, text, 11, i == h ? TInk::Accent : TInk::Text));
  }
  return texts;
}

// A frame around the slot of the level the street has: a shape, not a colour alone.
void FrameCurrentLevel(TGame& g) {
  const int x = 142 + 70 * g.Squares[g.BuildSquare].Houses - 4, top = 479 + 44;
  const plat::TRect r{x, top, x + 68, 600};
  const uint16_t c = plat::ToRgb565(Ink(TInk::Accent));
  plat::FillRect(plat::BackBuffer(), {r.Left, r.Top, r.Right, r.Top + 2}, c);
  plat::FillRect(plat::BackBuffer(), {r.Left, r.Bottom - 2, r.Right, r.Bottom}, c);
  plat::FillRect(plat::BackBuffer(), {r.Left, r.Top, r.Left + 2, r.Bottom}, c);
  plat::FillRect(plat::BackBuffer(), {r.Right - 2, r.Top, r.Right, r.Bottom}, c);
}

void PaintTiles(TGame& g) {
  for (int i = 0; i < 40; ++i) {
    const TScreenItem& land = IL_Land[i];
    const int L = land.Left, T = land.Top;
    if (i == g.BuildSquare)
      DrawBlended(land, TileRect(land), ShownPulse());
    else
      Draw(land, L, T);
    DrawSquareMarks(g, i, true);
  }
}

}  // namespace

void PaintBuildScreen(TGame& g) {
  AdvancePulse(10);
  const TPlayer& pl = g.Current();
  Draw(ILMisc[5], 0, 0);
  // Before any street was chosen there is nothing to build on.
  const bool chosen = ValidSquare(g.BuildSquare) && g.Squares[g.BuildSquare].Houses >= 0 &&
                      g.Squares[g.BuildSquare].Houses <= 5;
  if (chosen) DrawLabelled(ILMisc[17], 0, 479, LevelPrices(g));
  else Draw(ILMisc[17], 0, 479);
  Draw(ILPCard[pl.Token], 22, 527);
  DrawText(25, 535, pl.Name.Str(), plat::kYellow, plat::kBlack);
  if (ValidSquare(g.BuildSquare)) PaintLevels(g);
  if (chosen) FrameCurrentLevel(g);
  PaintTiles(g);
  if (ValidSquare(g.BuildSquare)) PaintSquareCard(g, g.BuildSquare);
  const TScreenItem& cancel = IL_Buttons[0];
  Draw(IL_Buttons[MouseOver(cancel) ? 1 : 0], cancel.Left, cancel.Top);
  PaintKeyboardOverlay(kBuildScreen);
  plat::PresentFrame();
}

