// The ring's forty squares, 0..39: what each one is, its group, and its fixed
// price, rents and building cost. The rules, the painters and the skin
// generator all read this one table; a square's kind is nowhere else.
#pragma once

#include <cstdint>
#include <span>

enum class TSquareKind : uint8_t {
  Start, Street, Chest, IncomeTax, Starport, Chance, Jail, Electro, Parking, Water, GoToJail,
  LuxuryTax
};

struct TBoardSquare {
  TSquareKind Kind;
  int8_t Group;      // 1..8 colour groups, 9 starports, 10 and 11 the utilities, 0 not ownable
  int32_t Price;
  int32_t Rent[6];   // by level on a street, by count on a starport; a utility's dice factors; a tax
  int32_t HouseCost;
};

// The row of a square 0..39.
const TBoardSquare& BoardSquare(int square);

// The kind of a square 0..39.
TSquareKind SquareKind(int square);

// Group number of a square: 1..8 colour groups, 9 starports, 10 and 11 the
// utilities 12 and 28, 0 for squares that cannot be owned (and outside 0..39).
int SquareGroup(int square);

// A square of colour groups 1..8, the only ones that carry buildings.
bool IsStreet(int square);

// Squares of colour group g (1..8), ascending; returns the count (2 or 3).
int GroupSquares(int g, int out[3]);

// The lowest-numbered square of colour group g (1..8).
int FirstSquare(int g);

// The four starports and the two utilities, ascending: each rents by how
// many of them one owner holds.
std::span<const int> Starports();
std::span<const int> Utilities();
// The 22 streets, ascending.
std::span<const int> Streets();

// The first square of `kind`, e.g. for its name on a picture.
int FirstSquareOf(TSquareKind kind);
