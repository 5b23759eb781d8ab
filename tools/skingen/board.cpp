// The board the pictures show: square names, the table rows and the ring's geometry.

#include <QRect>

#include <cstdlib>

#include "game/state.h"
#include "game/rules.h"

#include "tools/skingen/skingen.h"

namespace skingen {

// Each name fits its 60-pixel tile in the game's default font (DejaVu Sans,
// 12 px); "Planet names" writes it a little smaller, clear of the sides.
std::vector<std::string> SquareNames() {
  return {"Start",      "Cinder",     "Cargo",      "Ashfall",    "Customs",
          "Mira Port",  "Glacia",     "Chance",     "Frostia",    "Boreal",
          "Jail",       "Rosalind",   "Reactor",    "Magenta",    "Orchid",
          "Vega Port",  "Amberon",    "Cargo",      "Solara",     "Pyrelle",
          "Parking",    "Crimson",    "Chance",     "Scarlet",    "Vermilion",
          "Lyra Port",  "Aurelia",    "Gildea",     "Ice Works",  "Sunspire",
          "Go to Jail", "Verdantia",  "Jadeite",    "Cargo",      "Sylvan",
          "Rigel Port", "Chance",     "Neptara",    "Lux Tax",    "Azurea"};
}

QString SquareName(int i) { return QString::fromStdString(SquareNames()[size_t(i)]); }

TSquare BoardRow(int i) {
  TSquare s;
  WriteBoardTableSquare(i, s);
  return s;
}

// The ring: a 13 x 7 rectangle of tiles whose top and bottom edges each dip
// one row inwards around the middle column. Units of 30 pixels.
std::vector<QPoint> BoardCoordinates() {
  std::vector<QPoint> cells;  // tile column, tile row
  for (int c = 12; c >= 0; --c) {
    if (c == 6) {
      cells.push_back({7, 5});
      cells.push_back({6, 5});
      cells.push_back({5, 5});
      continue;
    }
    cells.push_back({c, 6});
  }
  for (int r = 5; r >= 0; --r) cells.push_back({0, r});
  for (int c = 1; c <= 12; ++c) {
    if (c == 6) {
      cells.push_back({5, 1});
      cells.push_back({6, 1});
      cells.push_back({7, 1});
      continue;
    }
    cells.push_back({c, 0});
  }
  for (int r = 1; r <= 5; ++r) cells.push_back({12, r});
  std::vector<QPoint> units;
  for (const QPoint& c : cells) units.push_back({2 * c.x(), 2 * c.y() + 1});
  return units;
}

// Empty when the ring is sound, else what is wrong with it.
std::string CheckBoard(const std::vector<QPoint>& units) {
  if (units.size() != 40) return "the board needs 40 squares, has " + std::to_string(units.size());
  std::vector<QRect> tiles;
  for (const QPoint& u : units) tiles.push_back(QRect(u.x() * 30, u.y() * 30, 60, 60));
  for (size_t i = 0; i < 40; ++i) {
    const QRect& t = tiles[i];
    if (t.left() < 0 || t.top() < 0 || t.left() + 60 > 800 || t.top() + 60 > 479)
      return "square " + std::to_string(i) + " lies outside 800 x 479";
    for (size_t j = 0; j < i; ++j)
      if (t.intersects(tiles[j]))
        return "squares " + std::to_string(j) + " and " + std::to_string(i) + " overlap";
    const QRect& n = tiles[(i + 1) % 40];
    const int dx = std::abs(n.left() - t.left()), dy = std::abs(n.top() - t.top());
    if (!((dx == 60 && dy == 0) || (dx == 0 && dy == 60)))
      return "square " + std::to_string((i + 1) % 40) + " is not next to square " + std::to_string(i);
  }
  return {};
}

}  // namespace skingen
