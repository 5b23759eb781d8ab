// What the generator's files share: drawing helpers, palettes, the board the
// pictures show, and one maker per picture.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/state.h"
#include "game/state.h"

// Ties the generator's sources together: painting helpers draw onto a QPainter owned by the
// caller, and picture makers take a TPalette and return a finished QImage. Colours travel through
// the palette and randomness through TLcg, which keeps the makers' parameters few. WriteData turns
// the makers' results into files. The painter is passed by reference throughout, so this forward
// declaration is enough here.
class QPainter;

namespace skingen {

inline constexpr double kPi = 3.14159265358979323846;
inline const QColor kFuchsia(255, 0, 255);

// Output is byte-for-byte deterministic: every scatter of stars or craters
// comes from this fixed-seed generator, never from a clock.
struct TLcg {
  uint32_t S;
  // Unsigned arithmetic wraps by definition, so every seed is valid. The multiplication puts small
  // neighbouring seeds far apart, and seed 0 still starts at 12345.
  explicit TLcg(uint32_t seed) : S(seed * 2654435761u + 12345u) {}
  uint32_t Next() {
    // With an odd increment and a multiplier one above a multiple of four, the state runs through
    // all 2^32 values before it repeats. Changing either constant changes every scattered picture.
    S = S * 1664525u + 1013904223u;
    // The low bits of such a generator repeat after short cycles, so they are dropped and 24 bits
    // remain.
    return S >> 8;
  }
  // The divisor is 2^24, one more than the largest result of Next, so the value can be 0 but stays
  // below 1.
  double Unit() { return double(Next()) / 16777216.0; }
  // Takes exactly one draw. Range(90, 260) with a draw of 0.5 gives 175.
  double Range(double a, double b) { return a + (b - a) * Unit(); }
};

// paint.cpp
QColor WithAlpha(QColor c, int a);
QFont Font(int px, bool bold = false);
QImage Canvas(int w, int h, QColor fill = Qt::transparent);
void Begin(QPainter& p);
// The shadow comes last, so a caller that wants another one must also spell out bold and flags. A
// shadow with alpha 0 leaves none visible.
void Label(QPainter& p, const QRectF& r, const QString& s, int px, QColor c, bool bold = true,
           int flags = Qt::AlignCenter, QColor shadow = QColor(0, 0, 0, 170));
// The callback draws with the same coordinates as p, so shapes need no shifting inside the layer.
void InLayer(QPainter& p, const QRectF& r, const std::function<void(QPainter&)>& draw);
QImage Keyed(const QImage& src, QColor matte);
QImage Opaque(const QImage& src);
bool WriteBmp(const QString& path, const QImage& rgb);

// palette.cpp
struct TPalette {
  QString Folder;
  bool Dark;
  QColor SkyTop, SkyBottom, NebulaA, NebulaB, NebulaC, Star;
  QColor TileTop, TileBottom, TileEdge;
  QColor PanelTop, PanelBottom, PanelLine, Well, WellEdge;
  QColor Text, TextDim, Accent, Danger;
  QColor BtnTop, BtnBottom, BtnEdge, BtnText;
  QColor LitTop, LitBottom, LitEdge, LitText;
  QColor Outline, Matte, Dialog;
  QColor BigTop, BigBottom, BigText, BigHead;
  // The words the game writes on the pictures (wordfree.txt): on tiles, the
  // Start, go-to-jail and starport tiles, the title's line, under the
  // bankrupt stamp, and the shadow under a word (with its opacity).
  QColor Caption, StartCaption, DangerCaption, PortCaption, Tagline, Warning, Shadow;
};
extern const QColor kGroup[9];   // index 1..8
extern const QColor kPlayer[7];  // index 1..6, by token
// The order matters: StreetTile takes group minus one as the pattern, so group 1 gets craters and
// group 8 the moon. Reordering gives the groups other planets.
enum EPattern { kCraters, kBands, kRing, kStorm, kSpots, kDoubleRing, kContinents, kMoon };
TPalette SpacePalette();
TPalette DaylightPalette();

// board.cpp
std::vector<std::string> SquareNames();
// names_de.cpp: the same squares in German (names.de.txt).
std::vector<std::string> GermanSquareNames();
// icons.cpp: the program icon at every hicolor size as DIR/hicolor/NxN/apps/NAME.png.
int WriteIcons(const QString& dir, const QString& name);
QString SquareName(int i);
TSquare BoardRow(int i);
std::vector<QPoint> BoardCoordinates();
// Returns the reason for a fault, or an empty string if there is none.
std::string CheckBoard(const std::vector<QPoint>& units);

// scenery.cpp
void Starfield(QPainter& p, const QRectF& r, uint32_t seed, int count, QColor star);
void Nebula(QPainter& p, QPointF c, double r, QColor col, int alpha);
void Sky(QPainter& p, const TPalette& pal, const QRectF& r, uint32_t seed);
void Planet(QPainter& p, QPointF c, double r, QColor col, int pattern, uint32_t seed);
void Crate(QPainter& p, QPointF c, double s);

// tiles.cpp
enum ESpecial { kStart, kJailOut, kJailIn, kPark, kChance, kChest, kTax, kLuxTax, kStarport, kElectro, kWater };
void SpecialArt(QPainter& p, const TPalette& pal, ESpecial kind);
QImage SpecialTile(const TPalette& pal, ESpecial kind);
QImage StreetTile(const TPalette& pal, int group);
QImage BigPicture(const TPalette& pal, ESpecial kind);

// tokens.cpp
QImage Token(const TPalette& pal, int token);
QImage SmallToken(const TPalette& pal, int token);
QImage PlayerCard(const TPalette& pal, int token);
QImage BankCard(const TPalette& pal);
QImage Net(const TPalette& pal);

// marks.cpp
inline constexpr int kBuildingsTop = 15;  // first row a building may paint
QImage Flag(const TPalette& pal, int token);
QImage MortgageMask(const TPalette& pal);
QImage House(const TPalette& pal, int level);
QImage HouseLegend(const TPalette& pal);

// buttons.cpp
// A button's face; the game writes its word on it.
QImage Button(const TPalette& pal, int w, int h, bool lit, double radius = 5);
QImage Die(const TPalette& pal, int n);
QImage DiceButton(const TPalette& pal, bool lit);
QImage Chip(const TPalette& pal, int amount, bool lit);
QImage Arrow(const TPalette& pal, bool right, bool lit);
QImage SelectMarker(const TPalette& pal);

// cards.cpp
QImage Card(const TPalette& pal, bool chance);
QImage Bankrupt(const TPalette& pal);

// backgrounds.cpp
QImage Background(const TPalette& pal);
QImage Logo(const TPalette& pal);

// panels.cpp
QImage Toolbar(const TPalette& pal);
QImage TradePanel(const TPalette& pal);
QImage BuildPanel(const TPalette& pal);

// sound.cpp
std::vector<uint8_t> ClickWav();

// skin.cpp
int Fail(const std::string& what);  // prints the reason, returns 1
int WriteData(const QString& out);

// review.cpp
int Sheet(const QString& skinArg, const QString& outPng);
int Mockup(const QString& dataDir, const QString& skin, const QString& outPng);

}  // namespace skingen
