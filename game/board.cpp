#include <string>
#include <vector>

#include "game/rules.h"
#include "game/services.h"

namespace {

struct TBoardRow {
  int32_t Price;
  int32_t Rent[6];
  int32_t HouseCost;
};

// Prices, rents (or starport rents, utility multipliers, tax) and house costs.
constexpr TBoardRow kBoard[40] = {
    {0, {0, 0, 0, 0, 0, 0}, 0},                         // 0 Start
    {60, {2, 10, 30, 90, 160, 250}, 50},                // 1
    {0, {0, 0, 0, 0, 0, 0}, 0},                         // 2 chest
    {60, {4, 20, 60, 180, 320, 450}, 50},               // 3
    {0, {200, 0, 0, 0, 0, 0}, 0},                       // 4 income tax
    {200, {0, 25, 50, 100, 200, 0}, 0},                 // 5 starport
    {100, {6, 30, 90, 270, 400, 550}, 50},              // 6
    {0, {0, 0, 0, 0, 0, 0}, 0},                         // 7 Chance
    {100, {6, 30, 90, 270, 400, 550}, 50},              // 8
    {120, {8, 40, 100, 300, 450, 600}, 50},             // 9
    {0, {0, 0, 0, 0, 0, 0}, 0},                         // 10 jail
    {140, {10, 50, 150, 450, 625, 750}, 100},           // 11
    {150, {0, 4, 10, 0, 0, 0}, 0},                      // 12 electro
    {140, {10, 50, 150, 450, 625, 750}, 100},           // 13
    {160, {12, 60, 180, 500, 700, 900}, 100},           // 14
    {200, {0, 25, 50, 100, 200, 0}, 0},                 // 15 starport
    {180, {14, 70, 200, 550, 750, 950}, 100},           // 16
    {0, {0, 0, 0, 0, 0, 0}, 0},                         // 17 chest
    {180, {14, 70, 200, 550, 750, 950}, 100},           // 18
    {200, {16, 80, 225, 600, 800, 1000}, 100},          // 19
    {0, {0, 0, 0, 0, 0, 0}, 0},                         // 20 parking
    {220, {18, 90, 250, 700, 875, 1050}, 150},          // 21
    {0, {0, 0, 0, 0, 0, 0}, 0},                         // 22 Chance
    {220, {18, 90, 250, 700, 875, 1050}, 150},          // 23
    {240, {20, 100, 300, 750, 925, 1100}, 150},         // 24
    {200, {0, 25, 50, 100, 200, 0}, 0},                 // 25 starport
    {260, {22, 110, 330, 800, 975, 1150}, 150},         // 26
    {260, {22, 110, 330, 800, 975, 1150}, 150},         // 27
    {150, {0, 4, 10, 0, 0, 0}, 0},                      // 28 water
    {280, {24, 120, 360, 850, 1025, 1200}, 150},        // 29
    {0, {0, 0, 0, 0, 0, 0}, 0},                         // 30 go to jail
    {300, {26, 130, 390, 900, 1100, 1275}, 200},        // 31
    {300, {26, 130, 390, 900, 1100, 1275}, 200},        // 32
    {0, {0, 0, 0, 0, 0, 0}, 0},                         // 33 chest
    {320, {28, 150, 450, 1000, 1200, 1400}, 200},       // 34
    {200, {0, 25, 50, 100, 200, 0}, 0},                 // 35 starport
    {0, {0, 0, 0, 0, 0, 0}, 0},                         // 36 Chance
    {350, {35, 175, 500, 1100, 1300, 1500}, 200},       // 37
    {0, {75, 0, 0, 0, 0, 0}, 0},                        // 38 luxury tax
    {400, {40, 200, 600, 1400, 1700, 2000}, 200},       // 39
};

bool NeverOwnable(int square) {
  switch (square) {
    case 0: case 2: case 4: case 7: case 10: case 17:
    case 20: case 22: case 30: case 33: case 36: case 38: return true;
    default: return false;
  }
}

}  // namespace

void WriteBoardTableSquare(int square, TSquare& s) {
  if (square < 0 || square > 39) return;
  const TBoardRow& row = kBoard[square];
  s.Sold = s.NotForSale = NeverOwnable(square);
  s.Price = row.Price;
  for (int k = 0; k < 6; ++k) s.Rent[k] = row.Rent[k];
  s.HouseCost = row.HouseCost;
  s.IsUtility = square == 12 || square == 28;
  s.IsStarport = square == 5 || square == 15 || square == 25 || square == 35;
  s.Houses = 0;
  s.Owner = 0;
}

// The names file is read before anything changes, so a missing file leaves the tables as they were.
void NewGame() {
  const std::vector<std::string> names =
      Files().ReadTextLines("Skins\\" + SkinName + "\\names.txt");

  CurrentPlayer = 0;
  ParkingPot = 0;
  PlayerCount = 4;
  for (int p = 1; p <= 4; ++p) {
    TPlayer& pl = Players[p];
    pl.Money = StartMoney;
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
    TSquare& s = Squares[i];
    s.OwnerName = "";
    s.Name = size_t(i) < names.size() ? std::string_view(names[size_t(i)]) : std::string_view();
    s.Mortgaged = false;
    WriteBoardTableSquare(i, s);
  }
}
