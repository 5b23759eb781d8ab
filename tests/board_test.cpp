/*
 * Checks the state NewGame leaves behind and the fixed board table it fills. The tests dirty the
 * shared players and squares first, call NewGame and then look for leftovers. The table is checked
 * by sample rows and by rules that tie a square's kind, group, price and building cost together.
 * Names come from the skin's file, which the fixture serves from memory.
 */
#include "tests/shared_game.h"
#include "tests/rules_fixture.h"

using Board = RulesTest;

TEST_F(Board, NewGameSeatsAndStartMoney) {
  StartMoney = 2500;
  Players[3].IsHuman = false;
  Players[2].InJail = true;
  Players[2].HasJailCard = true;
  Players[2].Position = 17;
  NewGame(G);
  EXPECT_EQ(CurrentPlayer, 0);
  EXPECT_EQ(PlayerCount, 4);
  EXPECT_EQ(ParkingPot, 0);
  for (int p = 1; p <= 4; ++p) {
    EXPECT_EQ(Players[p].Money, 2500) << p;
    EXPECT_EQ(Players[p].Position, 0);
    EXPECT_EQ(Players[p].Reserve, 5);
    EXPECT_TRUE(Players[p].Name.Empty());
    EXPECT_FALSE(Players[p].InJail || Players[p].HasJailCard);
  }
  EXPECT_FALSE(Players[3].IsHuman);  // left to the start dialog
}

TEST_F(Board, NewGameClearsOwnershipAndBuildings) {
  Give(39, 2, 5, false);
  Give(5, 1, 0, true);
  NewGame(G);
  for (int i = 0; i < 40; ++i) {
    EXPECT_EQ(Squares[i].Owner, 0) << i;
    EXPECT_EQ(Squares[i].Houses, 0) << i;
    EXPECT_FALSE(Squares[i].Mortgaged) << i;
    EXPECT_TRUE(Squares[i].OwnerName.Empty()) << i;
    EXPECT_EQ(Squares[i].Sold, Squares[i].NotForSale) << i;
  }
}

// What a rent entry means depends on the kind of square. A street is indexed by its buildings, a
// starport by how many its owner holds, a utility holds factors for the dice, and squares 4 and 38
// keep the amount they charge in Rent[0].
TEST_F(Board, TableRows) {
  struct Row { int square; int price; int rent[6]; int houseCost; bool ownable; };
  const Row rows[] = {
      {0, 0, {0, 0, 0, 0, 0, 0}, 0, false},
      {1, 60, {2, 10, 30, 90, 160, 250}, 50, true},
      {4, 0, {200, 0, 0, 0, 0, 0}, 0, false},
      {5, 200, {0, 25, 50, 100, 200, 0}, 0, true},
      {12, 150, {0, 4, 10, 0, 0, 0}, 0, true},
      {19, 200, {16, 80, 225, 600, 800, 1000}, 100, true},
      {28, 150, {0, 4, 10, 0, 0, 0}, 0, true},
      {34, 320, {28, 150, 450, 1000, 1200, 1400}, 200, true},
      {38, 0, {75, 0, 0, 0, 0, 0}, 0, false},
      {39, 400, {40, 200, 600, 1400, 1700, 2000}, 200, true},
  };
  for (const Row& r : rows) {
    const TSquare& s = Squares[r.square];
    EXPECT_EQ(s.Price, r.price) << r.square;
    for (int k = 0; k < 6; ++k) EXPECT_EQ(s.Rent[k], r.rent[k]) << r.square << " rent " << k;
    EXPECT_EQ(s.HouseCost, r.houseCost) << r.square;
    EXPECT_EQ(s.NotForSale, !r.ownable) << r.square;
  }
}

// Group 0 marks squares that cannot be owned, 1 to 8 are the streets, 9 the starports, and the two
// utilities have the groups 10 and 11. Twelve squares without an owner leave 28 to buy.
TEST_F(Board, KindsAndGroupsAgree) {
  int notOwnable = 0;
  for (int i = 0; i < 40; ++i) {
    const TSquare& s = Squares[i];
    EXPECT_EQ(s.IsStarport, SquareGroup(i) == 9) << i;
    EXPECT_EQ(s.IsUtility, SquareGroup(i) == 10 || SquareGroup(i) == 11) << i;
    EXPECT_EQ(s.NotForSale, SquareGroup(i) == 0) << i;
    EXPECT_EQ(s.HouseCost > 0, SquareGroup(i) >= 1 && SquareGroup(i) <= 8) << i;
    if (s.NotForSale) {
      ++notOwnable;
      EXPECT_EQ(s.Price, 0) << i;
    } else {
      EXPECT_GT(s.Price, 0) << i;
    }
  }
  EXPECT_EQ(notOwnable, 12);
  // Every street of a group costs the same to build on.
  for (int g = 1; g <= 8; ++g) {
    int sq[3];
    // GroupSquares fills the buffer and returns how many squares it wrote; entries past that count
    // are not set.
    int n = GroupSquares(g, sq);
    for (int k = 1; k < n; ++k) EXPECT_EQ(Squares[sq[k]].HouseCost, Squares[sq[0]].HouseCost);
  }
}

TEST_F(Board, NamesAreCutToTwentyAndMissingLinesAreEmpty) {
  SkinName = "moon";
  // The second name has 25 letters and loses the last five. The third line is empty, and from
  // square 3 on the file has no line at all; both cases give an empty name.
  files.Files["Skins\\moon\\names.txt"] = {"Start", "abcdefghijklmnopqrstuvwxy", ""};
  NewGame(G);
  EXPECT_EQ(Squares[0].Name.Str(), "Start");
  EXPECT_EQ(Squares[1].Name.Str(), "abcdefghijklmnopqrst");
  EXPECT_TRUE(Squares[2].Name.Empty());
  EXPECT_TRUE(Squares[3].Name.Empty());
  EXPECT_TRUE(Squares[39].Name.Empty());
}

TEST_F(Board, MissingNamesFileThrowsNamingItAndLeavesTheGame) {
  SkinName = "gone";
  Players[1].Money = 777;
  try {
    NewGame(G);
    FAIL() << "no error";
  } catch (const TFileError& e) {
    EXPECT_EQ(e.Path, "Skins\\gone\\names.txt");
    EXPECT_NE(std::string(e.what()).find("names.txt"), std::string::npos);
  }
  // The odd amount set before the call survives, so NewGame must read the names before it touches
  // the players.
  EXPECT_EQ(Players[1].Money, 777);
}
