/*
 * Puts the game at its starting position: NewGame resets the four seats, then sends each of the 40
 * squares through WriteBoardTableSquare, which restores prices, rents and building levels from the
 * fixed board table.
 */
#include "game/game.h"
#include <string>
#include <vector>

#include "game/rules.h"
#include "game/services.h"

void WriteBoardTableSquare(int square, TSquare& s) {
  if (square < 0 || square > 39) return;
  const TBoardSquare& row = BoardSquare(square);
  // Group 0 marks a square nobody can buy; setting Sold as well keeps UpdateBuyLand, which never
  // looks at NotForSale, from offering it.
  s.Sold = s.NotForSale = row.Group == 0;
  s.Price = row.Price;
  for (int k = 0; k < 6; ++k) s.Rent[k] = row.Rent[k];
  s.HouseCost = row.HouseCost;
  s.IsUtility = row.Kind == TSquareKind::Electro || row.Kind == TSquareKind::Water;
  s.IsStarport = row.Kind == TSquareKind::Starport;
  s.Houses = 0;
  s.Owner = 0;
}

// The names file is read before anything changes, so a missing file leaves the tables as they were.
void NewGame(TGame& g) {
  const std::vector<std::string> names =
      g.Files().ReadTextLines("Skins\\" + g.SkinName + "\\names.txt");

  g.CurrentPlayer = 0;
  g.ParkingPot = 0;
  g.PlayerCount = 4;
  for (int p = 1; p <= 4; ++p) {
    TPlayer& pl = g.Players[p];
    pl.Money = g.StartMoney;
    pl.Position = 0;
    pl.Name = "";
    pl.Token = 0;
    pl.Bankrupt = false;
    pl.Reserve = 5;
    pl.InJail = false;
    pl.HasJailCard = false;
    pl.JailTurns = 0;
  }
  for (int i = 0; i < 40; ++i) {
    TSquare& s = g.Squares[i];
    s.OwnerName = "";
    // A file with fewer than 40 lines leaves the remaining squares nameless, and SquareName then
    // writes "square N".
    s.Name = size_t(i) < names.size() ? std::string_view(names[size_t(i)]) : std::string_view();
    s.Mortgaged = false;
    WriteBoardTableSquare(i, s);
  }
}
