/*
 * Serves the board's fixed facts from one compile-time table indexed by square number. A single
 * filter runs over that table during compilation to make the lists of starports, utilities,
 * streets and colour groups, so a changed row changes the lists with it, and static assertions
 * check the result. Lookups by square or group test their argument first and give a fixed answer
 * when it is out of range. The spans handed out view constant storage that lasts as long as the
 * program.
 */
#include "game/squares.h"

namespace {

using enum TSquareKind;

// A row's position is its square number, so rows cannot be reordered or inserted freely. Rent is
// read differently by kind: square 1 asks 2 at level 0 and 250 at level 5, while a starport's
// index 0 stays 0 because an owner holds at least one, and three held gives Rent[3] = 100.
constexpr TBoardSquare kBoard[40] = {
    {Start, 0, 0, {0, 0, 0, 0, 0, 0}, 0},                       // 0
    {Street, 1, 60, {2, 10, 30, 90, 160, 250}, 50},             // 1
    {Chest, 0, 0, {0, 0, 0, 0, 0, 0}, 0},                       // 2
    {Street, 1, 60, {4, 20, 60, 180, 320, 450}, 50},            // 3
    {IncomeTax, 0, 0, {200, 0, 0, 0, 0, 0}, 0},                 // 4
    {Starport, 9, 200, {0, 25, 50, 100, 200, 0}, 0},            // 5
    {Street, 2, 100, {6, 30, 90, 270, 400, 550}, 50},           // 6
    {Chance, 0, 0, {0, 0, 0, 0, 0, 0}, 0},                      // 7
    {Street, 2, 100, {6, 30, 90, 270, 400, 550}, 50},           // 8
    {Street, 2, 120, {8, 40, 100, 300, 450, 600}, 50},          // 9
    {Jail, 0, 0, {0, 0, 0, 0, 0, 0}, 0},                        // 10
    {Street, 3, 140, {10, 50, 150, 450, 625, 750}, 100},        // 11
    {Electro, 10, 150, {0, 4, 10, 0, 0, 0}, 0},                 // 12
    {Street, 3, 140, {10, 50, 150, 450, 625, 750}, 100},        // 13
    {Street, 3, 160, {12, 60, 180, 500, 700, 900}, 100},        // 14
    {Starport, 9, 200, {0, 25, 50, 100, 200, 0}, 0},            // 15
    {Street, 4, 180, {14, 70, 200, 550, 750, 950}, 100},        // 16
    {Chest, 0, 0, {0, 0, 0, 0, 0, 0}, 0},                       // 17
    {Street, 4, 180, {14, 70, 200, 550, 750, 950}, 100},        // 18
    {Street, 4, 200, {16, 80, 225, 600, 800, 1000}, 100},       // 19
    {Parking, 0, 0, {0, 0, 0, 0, 0, 0}, 0},                     // 20
    {Street, 5, 220, {18, 90, 250, 700, 875, 1050}, 150},       // 21
    {Chance, 0, 0, {0, 0, 0, 0, 0, 0}, 0},                      // 22
    {Street, 5, 220, {18, 90, 250, 700, 875, 1050}, 150},       // 23
    {Street, 5, 240, {20, 100, 300, 750, 925, 1100}, 150},      // 24
    {Starport, 9, 200, {0, 25, 50, 100, 200, 0}, 0},            // 25
    {Street, 6, 260, {22, 110, 330, 800, 975, 1150}, 150},      // 26
    {Street, 6, 260, {22, 110, 330, 800, 975, 1150}, 150},      // 27
    {Water, 11, 150, {0, 4, 10, 0, 0, 0}, 0},                   // 28
    {Street, 6, 280, {24, 120, 360, 850, 1025, 1200}, 150},     // 29
    {GoToJail, 0, 0, {0, 0, 0, 0, 0, 0}, 0},                    // 30
    {Street, 7, 300, {26, 130, 390, 900, 1100, 1275}, 200},     // 31
    {Street, 7, 300, {26, 130, 390, 900, 1100, 1275}, 200},     // 32
    {Chest, 0, 0, {0, 0, 0, 0, 0, 0}, 0},                       // 33
    {Street, 7, 320, {28, 150, 450, 1000, 1200, 1400}, 200},    // 34
    {Starport, 9, 200, {0, 25, 50, 100, 200, 0}, 0},            // 35
    {Chance, 0, 0, {0, 0, 0, 0, 0, 0}, 0},                      // 36
    {Street, 8, 350, {35, 175, 500, 1100, 1300, 1500}, 200},    // 37
    {LuxuryTax, 0, 0, {75, 0, 0, 0, 0, 0}, 0},                  // 38
    {Street, 8, 400, {40, 200, 600, 1400, 1700, 2000}, 200},    // 39
};

bool Valid(int square) { return square >= 0 && square < 40; }

// The squares whose row passes `is`, ascending.
struct TSquareList {
  // Only the first Count entries mean anything; the unused ones are 0, which is also a real square
  // number.
  int Squares[40] = {};
  int Count = 0;
};

// Takes a plain function pointer, so the lambdas passed in must not capture. The upward scan is
// what makes each list ascending.
constexpr TSquareList ListOf(bool (*is)(const TBoardSquare&)) {
  TSquareList list;
  for (int s = 0; s < 40; ++s)
    if (is(kBoard[s])) list.Squares[list.Count++] = s;
  return list;
}

constexpr TSquareList kStarports = ListOf([](const TBoardSquare& b) { return b.Kind == Starport; });
constexpr TSquareList kUtilities =
    ListOf([](const TBoardSquare& b) { return b.Kind == Electro || b.Kind == Water; });

constexpr TSquareList kStreets = ListOf([](const TBoardSquare& b) { return b.Kind == Street; });

// Indexed by the group number itself, hence the empty entry 0. Each number is written out because
// a lambda capturing a loop variable would not convert to ListOf's parameter. Group 1 becomes
// squares 1 and 3 with Count 2.
constexpr TSquareList kGroups[9] = {
    {},
    ListOf([](const TBoardSquare& b) { return b.Group == 1; }),
    ListOf([](const TBoardSquare& b) { return b.Group == 2; }),
    ListOf([](const TBoardSquare& b) { return b.Group == 3; }),
    ListOf([](const TBoardSquare& b) { return b.Group == 4; }),
    ListOf([](const TBoardSquare& b) { return b.Group == 5; }),
    ListOf([](const TBoardSquare& b) { return b.Group == 6; }),
    ListOf([](const TBoardSquare& b) { return b.Group == 7; }),
    ListOf([](const TBoardSquare& b) { return b.Group == 8; }),
};

// GroupSquares copies Count entries into a caller's array of three with no bound of its own; this
// check keeps that copy inside it.
constexpr bool GroupsOfTwoOrThree() {
  for (int g = 1; g <= 8; ++g)
    if (kGroups[g].Count < 2 || kGroups[g].Count > 3) return false;
  return true;
}
static_assert(GroupsOfTwoOrThree(), "GroupSquares hands out two or three squares");
static_assert(kStarports.Count == 4 && kUtilities.Count == 2 && kStreets.Count == 22);

}  // namespace

// Off the board the answer is square 0's row, so the reference is valid for every int, but
// SquareKind(40) reports Start.
const TBoardSquare& BoardSquare(int square) { return kBoard[Valid(square) ? square : 0]; }

TSquareKind SquareKind(int square) { return BoardSquare(square).Kind; }

int SquareGroup(int square) { return Valid(square) ? kBoard[square].Group : 0; }

bool IsStreet(int square) {
  const int g = SquareGroup(square);
  return g >= 1 && g <= 8;
}

// Writes only as many entries as it returns: for groups 1 and 8 out[2] keeps its old value, and
// for a g outside 1..8 nothing is written.
int GroupSquares(int g, int out[3]) {
  if (g < 1 || g > 8) return 0;
  for (int k = 0; k < kGroups[g].Count; ++k) out[k] = kGroups[g].Squares[k];
  return kGroups[g].Count;
}

// Entry 0 is the lowest because the lists ascend: group 3 gives 11. A bad group gives -1, which
// must not be used as an index.
int FirstSquare(int g) { return (g >= 1 && g <= 8) ? kGroups[g].Squares[0] : -1; }

std::span<const int> Starports() { return {kStarports.Squares, size_t(kStarports.Count)}; }
std::span<const int> Utilities() { return {kUtilities.Squares, size_t(kUtilities.Count)}; }
std::span<const int> Streets() { return {kStreets.Squares, size_t(kStreets.Count)}; }

// Returns the lowest match, so Starport gives 5.
int FirstSquareOf(TSquareKind kind) {
  for (int s = 0; s < 40; ++s)
    if (kBoard[s].Kind == kind) return s;
  return -1;
}
