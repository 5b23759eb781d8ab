// zelvoria-skingen: paints every picture, name and sound of the built-in skins
// and writes the board geometry.
//
//   zelvoria-skingen OUTDIR                      whole data folder
//   zelvoria-skingen --sheet SKINDIR OUT.png     every picture of a skin on one sheet
//   zelvoria-skingen --mockup DATADIR SKIN OUT.png   a rough board screen
//
// Output is byte-for-byte deterministic: no clock, and every scatter of stars
// or craters comes from a fixed-seed generator.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "game/rules.h"
#include "game/state.h"

namespace {

// Turns two colour palettes into complete skin folders of 24-bit bitmaps, plus the board
// coordinates and a click sound. Picture routines paint on a transparent canvas and pass it
// through Keyed or Opaque, which flatten it so that pure fuchsia means clear; Net writes its
// pixels directly. SkinPictures gathers the results under folder and file names, WriteSkin saves
// them, and WriteData runs it for both palettes once CheckBoard has accepted the ring.
// BoardCoordinates feeds both the coordinate file and the beds in the background, so the two
// agree. Sheet and Mockup go the other way: they read finished bitmaps, make the key transparent
// again and compose PNG images for looking at.
constexpr double kPi = 3.14159265358979323846;
// The colour that stands for a clear pixel in the bitmaps, which have no alpha channel. Keyed, Net
// and TradePanel write it; LoadKeyed and HouseLegend turn it back into transparency, so the value
// has to be the same in all of them.
const QColor kFuchsia(255, 0, 255);

// ---------------------------------------------------------------------------
// Deterministic helpers

struct TLcg {
  // The whole state of the generator. Two generators built from the same seed give the same
  // sequence, so adding or removing one draw shifts every later value taken from that generator.
  uint32_t S;
  // The multiplication spreads small, neighbouring seeds such as 13, 26 and 39 far apart, so that
  // their first values do not look alike. Overflow is intended: unsigned arithmetic wraps.
  explicit TLcg(uint32_t seed) : S(seed * 2654435761u + 12345u) {}
  uint32_t Next() {
    S = S * 1664525u + 1013904223u;
    // Drops the lowest eight bits, which repeat after short cycles in a generator that works
    // modulo a power of two. What remains is a 24-bit number, 0 to 16777215.
    return S >> 8;
  }
  // Dividing by 2 to the power 24 gives a value from 0 up to, but not including, 1. Code that
  // scales it, such as the star alpha in Starfield, relies on that upper limit.
  double Unit() { return double(Next()) / 16777216.0; }
  double Range(double a, double b) { return a + (b - a) * Unit(); }
};

QColor WithAlpha(QColor c, int a) {
  c.setAlpha(a);
  return c;
}

QFont Font(int px, bool bold = false) {
  QFont f(QStringLiteral("DejaVu Sans"));
  // A size in pixels keeps text the same whatever resolution the platform reports. The text boxes
  // in the pictures are laid out in pixels too, so a size in points could overflow them.
  f.setPixelSize(px);
  f.setBold(bold);
  f.setHintingPreference(QFont::PreferFullHinting);
  f.setStyleStrategy(QFont::PreferAntialias);
  return f;
}

QImage Canvas(int w, int h, QColor fill = Qt::transparent) {
  // The premultiplied format suits the painter's blending. It has to be converted before channels
  // are read one by one, because a half-clear white pixel is stored as mid grey; Keyed does that
  // conversion.
  QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
  img.fill(fill);
  return img;
}

// Switches on smoothing for a new painter. Render hints belong to the painter and not to the
// image, so each new painter, including the one inside InLayer, needs this call.
void Begin(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

// Text with a one-pixel drop shadow so it reads on any backdrop.
void Label(QPainter& p, const QRectF& r, const QString& s, int px, QColor c, bool bold = true,
           int flags = Qt::AlignCenter, QColor shadow = QColor(0, 0, 0, 170)) {
  p.setFont(Font(px, bold));
  // A shadow colour with alpha 0 turns the shadow off; callers pass QColor(0, 0, 0, 0) for that.
  // The shadow goes first so that the text covers it. The painter's font and pen stay changed
  // afterwards.
  if (shadow.alpha() > 0) {
    p.setPen(shadow);
    p.drawText(r.translated(1, 1), flags, s);
  }
  p.setPen(c);
  p.drawText(r, flags, s);
}

// Draws into a private layer at device resolution, so shading can be clipped
// with SourceAtop and keep antialiased edges; the layer is then composed.
void InLayer(QPainter& p, const QRectF& r, const std::function<void(QPainter&)>& draw) {
  // Reads the painter's scale from its transform, which holds for moved or evenly scaled painters
  // but not for rotated ones. At the 1.2 scale of BigPicture a planet box 34 units wide gets a
  // layer of ceil(40.8) = 41 pixels. The lower bounds here and below prevent a division by zero
  // and an empty image.
  const double s = std::max(0.01, std::abs(p.transform().m11()));
  const int w = std::max(1, int(std::ceil(r.width() * s)));
  const int h = std::max(1, int(std::ceil(r.height() * s)));
  QImage layer = Canvas(w, h);
  {
    // The inner block ends this painter before the layer is used as a source. Shifting by the box
    // corner lets the callback draw in the caller's own coordinates.
    QPainter q(&layer);
    Begin(q);
    q.scale(s, s);
    q.translate(-r.topLeft());
    draw(q);
  }
  // The target size is computed back from the rounded pixel size and not taken from r. With 41
  // pixels at scale 1.2 that is 34.17 units, so one layer pixel still covers one device pixel and
  // the layer is not blurred by resizing.
  p.drawImage(QRectF(r.topLeft(), QSizeF(w / s, h / s)), layer);
}

// Keyed picture: soft edges are laid over the matte they will mostly stand
// on; what stays almost clear becomes the fuchsia key.
QImage Keyed(const QImage& src, QColor matte) {
  // Undoes the premultiplied storage, so that the blend below can weight the plain colour by alpha
  // exactly once.
  const QImage a = src.convertToFormat(QImage::Format_ARGB32);
  QImage out(a.size(), QImage::Format_RGB888);
  for (int y = 0; y < a.height(); ++y) {
    const QRgb* in = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    uchar* o = out.scanLine(y);
    for (int x = 0; x < a.width(); ++x) {
      const int al = qAlpha(in[x]);
      int r = 255, g = 0, b = 255;
      // Alpha 110 is the dividing line: from there on a pixel becomes fully solid, below it the
      // pixel is the key. White at alpha 128 over a matte of (20, 24, 54) comes out as (137, 139,
      // 154). Glows in keyed pictures therefore end where their alpha drops under 110.
      if (al >= 110) {
        r = (qRed(in[x]) * al + matte.red() * (255 - al)) / 255;
        g = (qGreen(in[x]) * al + matte.green() * (255 - al)) / 255;
        b = (qBlue(in[x]) * al + matte.blue() * (255 - al)) / 255;
        if (r == 255 && g == 0 && b == 255) g = 1;  // painted pixels never read as the key
      }
      o[3 * x] = uchar(r);
      o[3 * x + 1] = uchar(g);
      o[3 * x + 2] = uchar(b);
    }
  }
  return out;
}

// For pictures that fill their whole canvas. Their pixels have full alpha, so the black matte adds
// nothing. Painted fuchsia is still moved one step off the key, which matters to TradePanel.
QImage Opaque(const QImage& src) { return Keyed(src, QColor(0, 0, 0)); }

// 24-bit Windows bitmap, bottom-up rows padded to four bytes.
bool WriteBmp(const QString& path, const QImage& rgb) {
  const QImage img = rgb.convertToFormat(QImage::Format_RGB888);
  const int w = img.width(), h = img.height();
  // Rounds the row length up to a multiple of four, as the format requires. A card 158 pixels wide
  // has 474 bytes of colour and a stride of 476; with 99 rows that makes 47124 bytes of data and a
  // file of 47178.
  const int stride = (w * 3 + 3) & ~3;
  const uint32_t dataSize = uint32_t(stride * h);
  // 54 bytes is the file header of 14 plus the info header of 40. The zero fill supplies the
  // header fields not set below, such as the one for no compression, and the padding at the end of
  // each row.
  std::vector<uint8_t> f(54 + dataSize, 0);
  // Both writers store the low byte first, as the format demands, whatever the byte order of the
  // machine. put32 is built from two calls of put16.
  auto put16 = [&](size_t at, uint32_t v) {
    f[at] = uint8_t(v);
    f[at + 1] = uint8_t(v >> 8);
  };
  auto put32 = [&](size_t at, uint32_t v) {
    put16(at, v & 0xFFFF);
    put16(at + 2, v >> 16);
  };
  f[0] = 'B';
  f[1] = 'M';
  put32(2, uint32_t(f.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, uint32_t(w));
  // A positive height declares the rows as stored from the bottom up. It belongs together with the
  // reversed row index in the copy loop; changing only one of them turns every picture upside
  // down.
  put32(22, uint32_t(h));
  put16(26, 1);
  put16(28, 24);
  put32(34, dataSize);
  put32(38, 2835);
  put32(42, 2835);
  for (int y = 0; y < h; ++y) {
    const uchar* s = img.constScanLine(h - 1 - y);
    uint8_t* d = f.data() + 54 + size_t(y) * size_t(stride);
    for (int x = 0; x < w; ++x) {
      // The file wants blue, green, red, while the image holds red, green, blue, so the outer two
      // channels change places.
      d[3 * x] = s[3 * x + 2];
      d[3 * x + 1] = s[3 * x + 1];
      d[3 * x + 2] = s[3 * x];
    }
  }
  QFile out(path);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  // A short write counts as failure, as does the -1 that write returns on an error, because
  // neither equals the full size.
  return out.write(reinterpret_cast<const char*>(f.data()), qint64(f.size())) == qint64(f.size());
}

// ---------------------------------------------------------------------------
// Palettes

struct TPalette {
  // The folder name under Skins that WriteSkin creates, and also deletes beforehand.
  QString Folder;
  // Chooses between fixed colours that are not palette fields, such as caption shadows and star
  // density, so a new palette has to set it to match its background brightness.
  bool Dark;
  QColor SkyTop, SkyBottom, NebulaA, NebulaB, NebulaC, Star;
  QColor TileTop, TileBottom, TileEdge;
  QColor PanelTop, PanelBottom, PanelLine, Well, WellEdge;
  QColor Text, TextDim, Accent, Danger;
  QColor BtnTop, BtnBottom, BtnEdge, BtnText;
  // The Lit colours replace the Btn colours in the highlighted version of a button, which is saved
  // as a second file with the suffix _2.
  QColor LitTop, LitBottom, LitEdge, LitText;
  // Matte is the backdrop that soft edges are mixed with in keyed pictures, so it should be close
  // to the tiles and panels they stand on. Dialog plays the same part for the small tokens only.
  QColor Outline, Matte, Dialog;
  // The colours of the information pictures on the square card, made by BigPicture and
  // HouseLegend.
  QColor BigTop, BigBottom, BigText, BigHead;
};

// Eight group colours that differ in lightness and pattern, not hue alone.
const QColor kGroup[9] = {QColor(),
                          QColor(150, 84, 48),    // 1 rust, cratered
                          QColor(118, 196, 255),  // 2 sky, banded
                          QColor(214, 64, 160),   // 3 magenta, ringed
                          QColor(255, 140, 26),   // 4 orange, storm
                          QColor(214, 36, 36),    // 5 red, spotted
                          QColor(242, 214, 58),   // 6 yellow, double ring
                          QColor(40, 150, 72),    // 7 green, continents
                          QColor(48, 66, 214)};   // 8 royal blue, moon
// The order has to follow the colour groups, because StreetTile takes the group number minus one
// as the pattern. Group 7 gives 6, which is kContinents.
enum EPattern { kCraters, kBands, kRing, kStorm, kSpots, kDoubleRing, kContinents, kMoon };

// Indexed by token number from 1 to 6, so entry 0 is only a filler. The same number selects the
// shape in TokenShape, which ties each shape to one colour.
const QColor kPlayer[7] = {QColor(),
                           QColor(244, 244, 248),  // 1 white
                           QColor(164, 108, 255),  // 2 violet
                           QColor(30, 226, 200),   // 3 aqua
                           QColor(190, 240, 60),   // 4 lime
                           QColor(255, 196, 164),  // 5 peach
                           QColor(132, 146, 176)}; // 6 steel

TPalette SpacePalette() {
  // Every colour is assigned here one by one. A field added to TPalette has to be set in both
  // palette functions, since a default QColor is invalid and paints as black.
  TPalette p;
  p.Folder = "space";
  p.Dark = true;
  p.SkyTop = QColor(6, 8, 26);
  p.SkyBottom = QColor(18, 10, 40);
  p.NebulaA = QColor(110, 50, 170);
  p.NebulaB = QColor(20, 90, 140);
  p.NebulaC = QColor(170, 40, 110);
  p.Star = QColor(235, 240, 255);
  p.TileTop = QColor(26, 32, 70);
  p.TileBottom = QColor(12, 15, 38);
  p.TileEdge = QColor(4, 5, 16);
  p.PanelTop = QColor(34, 42, 88);
  p.PanelBottom = QColor(14, 17, 42);
  p.PanelLine = QColor(96, 120, 210);
  p.Well = QColor(8, 10, 28);
  p.WellEdge = QColor(70, 86, 160);
  p.Text = QColor(232, 238, 255);
  p.TextDim = QColor(130, 144, 200);
  p.Accent = QColor(255, 200, 80);
  p.Danger = QColor(230, 40, 40);
  p.BtnTop = QColor(58, 78, 160);
  p.BtnBottom = QColor(24, 32, 84);
  p.BtnEdge = QColor(120, 146, 230);
  p.BtnText = QColor(226, 234, 255);
  p.LitTop = QColor(110, 150, 255);
  p.LitBottom = QColor(46, 70, 180);
  p.LitEdge = QColor(190, 236, 255);
  p.LitText = QColor(255, 255, 255);
  p.Outline = QColor(8, 8, 24);
  p.Matte = QColor(20, 24, 54);
  p.Dialog = QColor(239, 239, 239);
  p.BigTop = QColor(30, 38, 86);
  p.BigBottom = QColor(10, 12, 34);
  p.BigText = QColor(226, 232, 255);
  p.BigHead = QColor(255, 206, 96);
  return p;
}

TPalette DaylightPalette() {
  TPalette p;
  p.Folder = "daylight";
  p.Dark = false;
  p.SkyTop = QColor(100, 156, 224);
  p.SkyBottom = QColor(232, 242, 255);
  p.NebulaA = QColor(255, 255, 255);
  p.NebulaB = QColor(200, 226, 255);
  p.NebulaC = QColor(255, 230, 210);
  p.Star = QColor(255, 255, 255);
  p.TileTop = QColor(246, 250, 255);
  p.TileBottom = QColor(206, 220, 240);
  p.TileEdge = QColor(60, 76, 110);
  p.PanelTop = QColor(220, 230, 246);
  p.PanelBottom = QColor(176, 194, 222);
  p.PanelLine = QColor(70, 90, 140);
  p.Well = QColor(150, 168, 200);
  p.WellEdge = QColor(60, 76, 120);
  p.Text = QColor(20, 30, 64);
  p.TextDim = QColor(70, 86, 130);
  p.Accent = QColor(200, 110, 0);
  p.Danger = QColor(200, 20, 20);
  p.BtnTop = QColor(252, 253, 255);
  p.BtnBottom = QColor(196, 210, 234);
  p.BtnEdge = QColor(56, 74, 120);
  p.BtnText = QColor(20, 32, 70);
  p.LitTop = QColor(255, 244, 190);
  p.LitBottom = QColor(255, 196, 80);
  p.LitEdge = QColor(170, 80, 0);
  p.LitText = QColor(60, 24, 0);
  p.Outline = QColor(24, 30, 60);
  p.Matte = QColor(226, 234, 248);
  p.Dialog = QColor(239, 239, 239);
  p.BigTop = QColor(250, 252, 255);
  p.BigBottom = QColor(204, 220, 242);
  p.BigText = QColor(20, 30, 64);
  p.BigHead = QColor(150, 60, 0);
  return p;
}

// ---------------------------------------------------------------------------
// Board data that the pictures show

std::vector<std::string> SquareNames() {
  // The position in the list is the square number, and the same order goes into names.txt. Names
  // may repeat, as "Cargo Crate" does at 2, 17 and 33. WriteSkin refuses a name that is empty or
  // longer than 20 bytes.
  return {"Start",          "Cinder",        "Cargo Crate",     "Ashfall",
          "Income Tax",     "Orion Starport", "Glacia",         "Chance",
          "Frostmere",      "Boreal",        "Asteroid Jail",   "Rosalind",
          "Fusion Reactor", "Magenta Prime", "Orchid",          "Vega Starport",
          "Amberon",        "Cargo Crate",   "Solara",          "Emberglow",
          "Parking Orbit",  "Crimson",       "Chance",          "Scarlet Reach",
          "Vermilion",      "Lyra Starport", "Aurelia",         "Goldhaven",
          "Ice Harvester",  "Sunspire",      "Go to Jail",      "Verdantia",
          "Jade Hollow",    "Cargo Crate",   "Evergreen",       "Sirius Starport",
          "Chance",         "Neptara",       "Luxury Tax",      "Azure Crown"};
}

// There is no range check, so i has to be 0 to 39. Card texts and picture titles take names from
// here, and a renamed square changes in all of them together.
QString SquareName(int i) { return QString::fromStdString(SquareNames()[size_t(i)]); }

TSquare BoardRow(int i) {
  TSquare s;
  // Takes prices and rents from the game's own table, so the figures painted on the pictures
  // follow the rules and need no second copy here.
  WriteBoardTableSquare(i, s);
  return s;
}

// Card n of each deck; the wording is ours, the effect is that card number's.
QString ChanceText(int n) {
  // Numbers outside 1 to 10 give an empty text. The destination is looked up by square number, so
  // card 1 names square 11, Rosalind, and card 6 names square 24, Vermilion.
  switch (n) {
    case 1: return QString("Hyperjump ahead to %1. If another player owns it, pay the rent.").arg(SquareName(11));
    case 2: return "Warp to Start. Collect 200 for passing and 200 more for landing.";
    case 3: return "Elected fleet captain: pay every other player 50.";
    case 4: return "Dome repairs: pay 25 per dome, a station counts as 5. Into the parking pot.";
    case 5: return "Fly ahead to the next starport. If another player owns it, pay double rent.";
    case 6: return QString("Hyperjump ahead to %1. If another player owns it, pay the rent.").arg(SquareName(24));
    case 7: return "Escape pod: get out of jail free. Keep this card until used.";
    case 8: return "Fly ahead to the next utility. If another player owns it, roll a die and pay 10 \u00d7 the roll.";
    case 9: return "Engine trouble: drift back three squares.";
    case 10: return "Speeding through the asteroid belt: pay 15 into the parking pot.";
  }
  return {};
}

QString ChestText(int n) {
  // The texts have to fit the 140 x 68 pixel box that Card wraps them into at 11 pixels, so a
  // longer wording needs a look at the finished card.
  switch (n) {
    case 1: return "Escape pod: get out of jail free. Keep this card until used.";
    case 2: return "Cargo sold at a profit: collect 100.";
    case 3: return "Hull repair bill: pay 100 into the parking pot.";
    case 4: return "Dome upkeep: pay 30 per dome, a station counts as 5. Into the parking pot.";
    case 5: return "Mining bonus: collect 100.";
    case 6: return "Lucky find in the cargo hold: collect 10.";
    case 7: return "Your birthday in orbit: collect 50 from every other player.";
    case 8: return "Fuel refund: collect 20.";
    case 9: return "Star-chart prize: collect 25.";
    case 10: return "Smuggling caught! Go straight to jail. No 200 for passing Start.";
  }
  return {};
}

// The ring: a 13 x 7 rectangle of tiles whose top and bottom edges each dip
// one row inwards around the middle column. Units of 30 pixels.
std::vector<QPoint> BoardCoordinates() {
  std::vector<QPoint> cells;  // tile column, tile row
  for (int c = 12; c >= 0; --c) {
    // The walk starts at the lower right corner and goes left. At the middle column, three tiles
    // one row further in replace the single one: after (7,6) come (7,5), (6,5), (5,5) and then
    // (5,6). Each step still moves by exactly one tile.
    if (c == 6) {
      cells.push_back({7, 5});
      cells.push_back({6, 5});
      cells.push_back({5, 5});
      continue;
    }
    cells.push_back({c, 6});
  }
  // The corner (0,6) came from the bottom edge, so the left side starts at row 5. It runs up to
  // and includes the corner (0,0), which is square 20.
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
  // Stops at row 5, since (12,6) is square 0 and closes the ring. The four parts give 15 + 6 + 14
  // + 5 = 40 squares.
  for (int r = 1; r <= 5; ++r) cells.push_back({12, r});
  std::vector<QPoint> units;
  // A tile is 60 pixels, so two units, and the extra 1 moves the ring down by 30 pixels. Square 0
  // at tile (12,6) becomes (24,13), which is pixel (720,390), and its lower edge at 450 stays
  // above the panel at 479.
  for (const QPoint& c : cells) units.push_back({2 * c.x(), 2 * c.y() + 1});
  return units;
}

// Empty when the ring is sound, else what is wrong with it.
std::string CheckBoard(const std::vector<QPoint>& units) {
  // This comes first because the loops below use 40 as a fixed limit and would read past the end
  // of a shorter list.
  if (units.size() != 40) return "the board needs 40 squares, has " + std::to_string(units.size());
  std::vector<QRect> tiles;
  for (const QPoint& u : units) tiles.push_back(QRect(u.x() * 30, u.y() * 30, 60, 60));
  for (size_t i = 0; i < 40; ++i) {
    const QRect& t = tiles[i];
    // 479 is the row where the lower panel starts, so a tile may touch that line but not cross it.
    if (t.left() < 0 || t.top() < 0 || t.left() + 60 > 800 || t.top() + 60 > 479)
      return "square " + std::to_string(i) + " lies outside 800 x 479";
    for (size_t j = 0; j < i; ++j)
      if (t.intersects(tiles[j]))
        return "squares " + std::to_string(j) + " and " + std::to_string(i) + " overlap";
    // The index wraps, so square 39 is compared with square 0 and the ring is known to be closed.
    // Neighbours must be exactly 60 pixels apart in one direction and level in the other; diagonal
    // steps are refused.
    const QRect& n = tiles[(i + 1) % 40];
    const int dx = std::abs(n.left() - t.left()), dy = std::abs(n.top() - t.top());
    if (!((dx == 60 && dy == 0) || (dx == 0 && dy == 60)))
      return "square " + std::to_string((i + 1) % 40) + " is not next to square " + std::to_string(i);
  }
  return {};
}

// ---------------------------------------------------------------------------
// Shared drawing pieces

void Starfield(QPainter& p, const QRectF& r, uint32_t seed, int count, QColor star) {
  TLcg rng(seed);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < count; ++i) {
    const QPointF at(r.left() + rng.Unit() * r.width(), r.top() + rng.Unit() * r.height());
    // One brightness value drives both size and alpha, so larger stars are also the brighter ones.
    // About 3 in 100 get the largest size, and alpha runs from 80 to 254.
    const double b = rng.Unit();
    const double size = b > 0.97 ? 1.6 : (b > 0.85 ? 1.0 : 0.6);
    p.setBrush(WithAlpha(star, int(80 + 175 * b)));
    p.drawEllipse(at, size, size);
    if (b > 0.985) {  // a few bright stars with glints
      p.setPen(QPen(WithAlpha(star, 120), 0.7));
      p.drawLine(at - QPointF(4, 0), at + QPointF(4, 0));
      p.drawLine(at - QPointF(0, 4), at + QPointF(0, 4));
      // Has to be switched off again, or every star after this one would get an outline from the
      // glint pen.
      p.setPen(Qt::NoPen);
    }
  }
}

void Nebula(QPainter& p, QPointF c, double r, QColor col, int alpha) {
  QRadialGradient g(c, r);
  // Falls to a third of the strength halfway out and to nothing at the rim, so the blob has no
  // visible edge.
  g.setColorAt(0, WithAlpha(col, alpha));
  g.setColorAt(0.5, WithAlpha(col, alpha / 3));
  g.setColorAt(1, WithAlpha(col, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(c, r, r);
}

void Sky(QPainter& p, const TPalette& pal, const QRectF& r, uint32_t seed) {
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, pal.SkyTop);
  g.setColorAt(1, pal.SkyBottom);
  p.fillRect(r, g);
  // The blobs and the stars use separate generators, the second one seeded with seed + 7, so
  // changing the number of blobs leaves the stars where they are.
  TLcg rng(seed);
  const QColor neb[3] = {pal.NebulaA, pal.NebulaB, pal.NebulaC};
  for (int i = 0; i < 9; ++i) {
    const QPointF c(r.left() + rng.Unit() * r.width(), r.top() + rng.Unit() * r.height());
    // The radius is scaled by the width, so a sky of another size keeps the same look; at 800
    // pixels it lies between 90 and 260. The index modulo 3 gives each of the three colours three
    // blobs.
    Nebula(p, c, rng.Range(90, 260) * r.width() / 800.0, neb[i % 3], pal.Dark ? 60 : 110);
  }
  // A full 800 x 600 sky gets 685 stars in the dark palette and 80 in the light one.
  if (pal.Dark) Starfield(p, r, seed + 7, int(r.width() * r.height() / 700), pal.Star);
  else Starfield(p, r, seed + 7, int(r.width() * r.height() / 6000), pal.Star);
}

// A shaded planet with its group's pattern; rings are split into a back and
// a front half around the sphere.
void Planet(QPainter& p, QPointF c, double r, QColor col, int pattern, uint32_t seed) {
  const bool ringed = pattern == kRing || pattern == kDoubleRing;
  const QColor ringCol = pattern == kRing ? QColor(250, 210, 240) : QColor(255, 245, 200);
  auto ring = [&](bool front) {
    for (int k = 0; k < (pattern == kDoubleRing ? 2 : 1); ++k) {
      // The second ring is wider and thinner than the first. For a planet of radius 10 the half
      // axes are 15.5 by 4.2 and 18.3 by 5, drawn with pens of 1.6 and 1.2.
      const double rx = r * (1.55 + 0.28 * k), ry = r * (0.42 + 0.08 * k);
      p.save();
      p.translate(c);
      p.rotate(-18);
      QPen pen(WithAlpha(ringCol, 230), r * (0.16 - 0.04 * k));
      // Flat ends let the two half arcs meet without overlapping. Longer caps would show as darker
      // spots at the joints, because the ring colour is slightly transparent.
      pen.setCapStyle(Qt::FlatCap);
      p.setPen(pen);
      p.setBrush(Qt::NoBrush);
      const QRectF e(-rx, -ry, 2 * rx, 2 * ry);
      // Angles are in sixteenths of a degree and run anticlockwise from the right. The half from
      // 180 to 360 degrees is the lower one and passes in front of the planet; the other half goes
      // behind it.
      if (front) p.drawArc(e, 180 * 16, 180 * 16);
      else p.drawArc(e, 0, 180 * 16);
      p.restore();
    }
  };
  // The order makes the depth: back half, sphere, outline, front half. The box for the sphere has
  // one extra pixel on each side, which keeps the smoothed rim from being cut off.
  if (ringed) ring(false);
  InLayer(p, QRectF(c.x() - r - 1, c.y() - r - 1, 2 * r + 2, 2 * r + 2), [&](QPainter& q) {
    q.setPen(Qt::NoPen);
    q.setBrush(col);
    q.drawEllipse(c, r, r);
    // From here on paint lands only where the disc already is and keeps the disc's alpha. Bands,
    // craters and land can run past the edge without leaving a mark outside the sphere.
    q.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    // The seed affects only craters, spots, continents and the moon pattern. Bands, storm and
    // rings have fixed positions.
    TLcg rng(seed);
    switch (pattern) {
      case kCraters:
        for (int i = 0; i < 7; ++i) {
          const QPointF at(c.x() + rng.Range(-0.8, 0.8) * r, c.y() + rng.Range(-0.8, 0.8) * r);
          const double cr = rng.Range(0.1, 0.24) * r;
          q.setBrush(col.darker(170));
          q.drawEllipse(at, cr, cr);
          q.setBrush(col.lighter(130));
          // The lighter floor is moved to the lower right, so the dark rim stays wider at the
          // upper left, as it would with light from that side. It reaches 0.95 of the crater
          // radius at most and so stays inside.
          q.drawEllipse(at + QPointF(cr * 0.25, cr * 0.25), cr * 0.6, cr * 0.6);
        }
        break;
      case kBands:
        for (int i = -3; i <= 3; ++i) {
          // The remainder of a negative odd number is -1, which still counts as true, so the
          // stripes alternate evenly on both sides of the middle.
          q.setBrush(i % 2 ? col.darker(135) : col.lighter(125));
          q.drawRect(QRectF(c.x() - r, c.y() + i * r * 0.28 - r * 0.09, 2 * r, r * 0.18));
        }
        break;
      case kStorm:
        for (int i = -2; i <= 2; ++i) {
          q.setBrush(i % 2 ? col.darker(150) : col.lighter(120));
          q.drawRect(QRectF(c.x() - r, c.y() + i * r * 0.36 - r * 0.11, 2 * r, r * 0.2));
        }
        q.setBrush(QColor(255, 240, 220));
        q.drawEllipse(QPointF(c.x() + r * 0.3, c.y() + r * 0.3), r * 0.3, r * 0.18);
        q.setBrush(col.darker(200));
        q.drawEllipse(QPointF(c.x() + r * 0.3, c.y() + r * 0.3), r * 0.16, r * 0.09);
        break;
      case kSpots:
        for (int i = 0; i < 9; ++i) {
          const QPointF at(c.x() + rng.Range(-0.9, 0.9) * r, c.y() + rng.Range(-0.9, 0.9) * r);
          q.setBrush(QColor(255, 230, 200, 200));
          q.drawEllipse(at, r * 0.11, r * 0.11);
        }
        break;
      case kContinents:
        // The whole disc is repainted as ocean, and the group colour appears only on the land. The
        // strip painted last forms the ice cap at the top.
        q.setBrush(QColor(20, 80, 170));
        q.drawEllipse(c, r, r);
        q.setBrush(col.lighter(115));
        for (int i = 0; i < 4; ++i) {
          QPainterPath blob;
          const QPointF at(c.x() + rng.Range(-0.7, 0.7) * r, c.y() + rng.Range(-0.7, 0.7) * r);
          blob.addEllipse(at, rng.Range(0.25, 0.5) * r, rng.Range(0.18, 0.35) * r);
          q.drawPath(blob);
        }
        q.setBrush(QColor(255, 255, 255, 170));
        q.drawRect(QRectF(c.x() - r, c.y() - r, 2 * r, r * 0.22));
        break;
      case kRing:
      case kDoubleRing:
        q.setBrush(col.lighter(120));
        q.drawRect(QRectF(c.x() - r, c.y() - r * 0.15, 2 * r, r * 0.2));
        break;
      case kMoon:
        for (int i = 0; i < 5; ++i) {
          q.setBrush(QColor(160, 200, 255, 110));
          q.drawEllipse(QPointF(c.x() + rng.Range(-0.8, 0.8) * r, c.y() + rng.Range(-0.8, 0.8) * r),
                        r * 0.5, r * 0.12);
        }
        break;
    }
    // Light from the upper left, night side to the lower right.
    QRadialGradient shade(c + QPointF(-r * 0.45, -r * 0.5), r * 1.9);
    // White fades out within the first quarter, the middle stays untouched, and from 0.62 outwards
    // it darkens towards the night side. The shading comes after the pattern so that it covers the
    // markings too.
    shade.setColorAt(0, QColor(255, 255, 255, 120));
    shade.setColorAt(0.25, QColor(255, 255, 255, 0));
    shade.setColorAt(0.62, QColor(0, 0, 0, 0));
    shade.setColorAt(1, QColor(0, 0, 20, 220));
    q.setBrush(shade);
    q.drawEllipse(c, r, r);
  });
  p.setPen(QPen(WithAlpha(col.darker(300), 160), std::max(0.8, r * 0.05)));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, r, r);
  if (ringed) ring(true);
  if (pattern == kMoon) {
    // The moon sits outside the disc, so it needs its own layer and is drawn after the planet. On
    // a tile with radius 16 its centre is at (45.2, 15.4) and its radius 4.8, which keeps it
    // inside the frame.
    const QPointF m = c + QPointF(r * 0.95, -r * 0.85);
    InLayer(p, QRectF(m.x() - r * 0.32, m.y() - r * 0.32, r * 0.64, r * 0.64), [&](QPainter& q) {
      QRadialGradient g(m + QPointF(-r * 0.1, -r * 0.1), r * 0.35);
      g.setColorAt(0, QColor(240, 240, 250));
      g.setColorAt(1, QColor(110, 110, 130));
      q.setPen(Qt::NoPen);
      q.setBrush(g);
      q.drawEllipse(m, r * 0.3, r * 0.3);
    });
  }
}

void TileBase(QPainter& p, const TPalette& pal, QColor frame) {
  QLinearGradient g(0, 0, 60, 60);
  g.setColorAt(0, pal.TileTop);
  g.setColorAt(1, pal.TileBottom);
  p.fillRect(QRectF(0, 0, 60, 60), g);
  p.setPen(QPen(pal.TileEdge, 1));
  p.setBrush(Qt::NoBrush);
  // A line one pixel wide is centred on its path, so the half-pixel offset makes it fill exactly
  // one row of pixels. On whole coordinates it would smear over two rows at half strength. Other
  // borders here use the same offset.
  p.drawRect(QRectF(0.5, 0.5, 59, 59));
  p.setPen(QPen(frame, 2));
  p.drawRoundedRect(QRectF(2.5, 2.5, 55, 55), 4, 4);
}

// The pictures of the special squares, drawn in a 60 x 60 box.
enum ESpecial { kStart, kJailOut, kJailIn, kPark, kChance, kChest, kTax, kLuxTax, kStarport, kElectro, kWater };

void Asteroid(QPainter& p, QPointF c, double r, uint32_t seed) {
  // One generator serves the outline first and the craters afterwards, so changing the number of
  // corners also moves the craters.
  TLcg rng(seed);
  QPainterPath path;
  for (int i = 0; i < 14; ++i) {
    const double a = 2 * kPi * i / 14;
    // Each of the 14 corners gets its own distance, between 0.82 and 1.05 of the radius, which
    // makes the rock uneven. The factors in the next line stretch it sideways and flatten it.
    const double rr = r * rng.Range(0.82, 1.05);
    const QPointF pt(c.x() + std::cos(a) * rr * 1.12, c.y() + std::sin(a) * rr * 0.9);
    if (i == 0) path.moveTo(pt);
    else path.lineTo(pt);
  }
  path.closeSubpath();
  // One unit is added on each side because the outline pen reaches past the path, and the layer
  // would cut it off.
  QRectF box = path.boundingRect().adjusted(-1, -1, 1, 1);
  InLayer(p, box, [&](QPainter& q) {
    QRadialGradient g(c + QPointF(-r * 0.4, -r * 0.4), r * 1.6);
    g.setColorAt(0, QColor(170, 156, 140));
    g.setColorAt(1, QColor(52, 46, 44));
    q.setPen(QPen(QColor(30, 26, 26), 1));
    q.setBrush(g);
    q.drawPath(path);
    q.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    q.setPen(Qt::NoPen);
    for (int i = 0; i < 6; ++i) {
      const QPointF at(c.x() + rng.Range(-0.8, 0.8) * r, c.y() + rng.Range(-0.7, 0.7) * r);
      const double cr = rng.Range(0.08, 0.16) * r;
      q.setBrush(QColor(40, 34, 34, 200));
      q.drawEllipse(at, cr, cr);
    }
  });
}

void Bars(QPainter& p, double x0, double x1, double y0, double y1, int n, double w) {
  for (int i = 0; i < n; ++i) {
    // Places each bar in the middle of its share of the width, leaving half a gap at both ends.
    // For 4 bars between 21 and 39 the centres are 23.25, 27.75, 32.25 and 36.75.
    const double x = x0 + (x1 - x0) * (i + 0.5) / n;
    QLinearGradient g(x - w / 2, 0, x + w / 2, 0);
    g.setColorAt(0, QColor(70, 76, 90));
    g.setColorAt(0.4, QColor(220, 226, 240));
    g.setColorAt(1, QColor(60, 64, 78));
    p.setPen(QPen(QColor(20, 20, 30), 0.6));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(x - w / 2, y0, w, y1 - y0), w / 2, w / 2);
  }
}

void Crate(QPainter& p, QPointF c, double s) {
  // Front face, top and side of a cargo crate in a light three-quarter view.
  const QPointF a = c + QPointF(-s, -s * 0.45);
  // All three faces are built from the upper left front corner a, so they share their edges
  // exactly. The crate is 2 s wide and 1.8 s high in total; with s = 14 that is 28 by 25.2 pixels.
  QPolygonF front({a, a + QPointF(s * 1.45, 0), a + QPointF(s * 1.45, s * 1.35), a + QPointF(0, s * 1.35)});
  QPolygonF top({a, a + QPointF(s * 0.55, -s * 0.45), a + QPointF(s * 2.0, -s * 0.45), a + QPointF(s * 1.45, 0)});
  QPolygonF side({a + QPointF(s * 1.45, 0), a + QPointF(s * 2.0, -s * 0.45), a + QPointF(s * 2.0, s * 0.9),
                  a + QPointF(s * 1.45, s * 1.35)});
  p.setPen(QPen(QColor(40, 20, 6), 1));
  QLinearGradient g(a, a + QPointF(0, s * 1.35));
  g.setColorAt(0, QColor(236, 150, 60));
  g.setColorAt(1, QColor(170, 90, 30));
  p.setBrush(g);
  p.drawPolygon(front);
  p.setBrush(QColor(250, 190, 100));
  p.drawPolygon(top);
  p.setBrush(QColor(140, 70, 24));
  p.drawPolygon(side);
  // Straps and a stencilled mark.
  p.setPen(QPen(QColor(70, 40, 20), s * 0.12));
  p.drawLine(a + QPointF(s * 0.35, 0), a + QPointF(s * 0.35, s * 1.35));
  p.drawLine(a + QPointF(s * 1.1, 0), a + QPointF(s * 1.1, s * 1.35));
  p.setPen(QPen(QColor(255, 236, 180), s * 0.1));
  p.drawLine(a + QPointF(s * 0.55, s * 0.45), a + QPointF(s * 0.9, s * 0.9));
  p.drawLine(a + QPointF(s * 0.9, s * 0.45), a + QPointF(s * 0.55, s * 0.9));
}

// Draws in a 60 x 60 coordinate box and relies on the caller for background and placing, so
// SpecialTile uses it at full size and BigPicture enlarges it. The pen, brush and font are left
// changed; a temporary rotation is undone.
void SpecialArt(QPainter& p, const TPalette& pal, ESpecial kind) {
  const QColor labelCol = pal.Dark ? QColor(240, 244, 255) : QColor(20, 30, 70);
  const QColor labelShadow = pal.Dark ? QColor(0, 0, 0, 200) : QColor(255, 255, 255, 200);
  // Places the name in a strip at the bottom of the box. Chance, chest, electro and water do not
  // call it, which leaves their art the full height.
  auto caption = [&](const QString& s, QColor col) {
    Label(p, QRectF(0, 44, 60, 14), s, 9, col, true, Qt::AlignCenter, labelShadow);
  };
  switch (kind) {
    case kStart: {
      // Launch pad with the arrow of travel (the ring runs leftwards from here).
      p.setPen(Qt::NoPen);
      // The glow fades to alpha 0 in the same green and not to black, so its edge does not turn
      // grey.
      QRadialGradient glow(QPointF(30, 38), 20);
      glow.setColorAt(0, QColor(120, 255, 160, 150));
      glow.setColorAt(1, QColor(120, 255, 160, 0));
      p.setBrush(glow);
      p.drawEllipse(QPointF(30, 36), 24, 14);
      p.setBrush(QColor(90, 100, 130));
      p.setPen(QPen(pal.Outline, 1));
      p.drawEllipse(QRectF(12, 34, 36, 9));
      QPainterPath arrow;
      arrow.moveTo(8, 22);
      arrow.lineTo(24, 8);
      arrow.lineTo(24, 16);
      arrow.lineTo(52, 16);
      arrow.lineTo(52, 28);
      arrow.lineTo(24, 28);
      arrow.lineTo(24, 36);
      arrow.closeSubpath();
      QLinearGradient ag(0, 8, 0, 36);
      ag.setColorAt(0, QColor(170, 255, 150));
      ag.setColorAt(1, QColor(30, 170, 70));
      p.setBrush(ag);
      p.setPen(QPen(QColor(10, 60, 20), 1.2));
      p.drawPath(arrow);
      caption("START", pal.Dark ? QColor(170, 255, 170) : QColor(10, 100, 30));
      break;
    }
    case kJailOut:
    case kJailIn: {
      // Both jail pictures use the same fixed seed, so they show the same rock, and only the bars
      // and captions differ.
      Asteroid(p, QPointF(30, 24), 19, 77);
      // A lit cell window in the rock.
      p.setPen(QPen(QColor(20, 16, 10), 1));
      p.setBrush(QColor(255, 210, 90));
      p.drawRoundedRect(QRectF(21, 17, 18, 13), 2, 2);
      Bars(p, 21, 39, 17, 30, 4, 2.2);
      if (kind == kJailIn) {
        // The gate slams: heavy bars across the whole picture.
        Bars(p, 6, 54, 4, 46, 5, 4.2);
        p.setPen(QPen(QColor(20, 20, 30), 0.8));
        p.setBrush(QColor(150, 156, 170));
        p.drawRect(QRectF(5, 20, 50, 4));
        caption("TO JAIL", pal.Dark ? QColor(255, 120, 110) : QColor(170, 20, 10));
      } else {
        caption("JAIL", labelCol);
      }
      break;
    }
    case kPark: {
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(70, 80, 110));
      p.drawEllipse(QRectF(8, 30, 44, 12));
      p.setBrush(QColor(120, 220, 255, 160));
      for (int i = 0; i < 6; ++i) p.drawEllipse(QPointF(11 + i * 7.6, 36), 1.2, 1.2);
      // A parked shuttle.
      QPainterPath body;
      body.moveTo(14, 31);
      body.cubicTo(16, 22, 36, 20, 46, 27);
      body.lineTo(48, 31);
      body.closeSubpath();
      QLinearGradient bg(0, 20, 0, 32);
      bg.setColorAt(0, QColor(250, 250, 255));
      bg.setColorAt(1, QColor(150, 160, 190));
      p.setBrush(bg);
      p.setPen(QPen(pal.Outline, 1));
      p.drawPath(body);
      p.setBrush(QColor(60, 150, 240));
      p.drawEllipse(QRectF(36, 24, 7, 4));
      p.setBrush(QColor(200, 60, 60));
      p.drawPolygon(QPolygonF({QPointF(18, 27), QPointF(12, 19), QPointF(24, 25)}));
      // Parking sign.
      p.setBrush(QColor(40, 100, 220));
      p.setPen(QPen(Qt::white, 1.2));
      p.drawRoundedRect(QRectF(39, 5, 15, 15), 3, 3);
      Label(p, QRectF(39, 5, 15, 15), "P", 12, Qt::white, true, Qt::AlignCenter, QColor(0, 0, 0, 0));
      caption("PARKING", labelCol);
      break;
    }
    case kChance: {
      Nebula(p, QPointF(22, 22), 22, QColor(255, 60, 200), 200);
      Nebula(p, QPointF(38, 28), 20, QColor(60, 200, 255), 200);
      Nebula(p, QPointF(30, 40), 16, QColor(255, 210, 60), 190);
      Starfield(p, QRectF(6, 6, 48, 48), 31, 30, Qt::white);
      QPainterPath q;
      q.addText(0, 0, Font(36, true), "?");
      // Text in a path starts at the baseline, and its ink is not centred on that point. Measuring
      // the path and moving its centre to (30, 29) places the mark exactly.
      const QRectF b = q.boundingRect();
      q.translate(30 - b.center().x(), 29 - b.center().y());
      // The outline is drawn first and the white filling covers its inner half, so 1.5 of the 3
      // pixels remain visible and the glyph keeps its full weight.
      p.setPen(QPen(QColor(80, 0, 90, 200), 3));
      p.setBrush(Qt::NoBrush);
      p.drawPath(q);
      p.setPen(Qt::NoPen);
      p.setBrush(Qt::white);
      p.drawPath(q);
      break;
    }
    case kChest: {
      Crate(p, QPointF(27, 28), 14);
      break;
    }
    case kTax:
    case kLuxTax: {
      // Customs gate: two pylons, a lit arch and a striped barrier.
      p.setPen(QPen(pal.Outline, 1));
      QLinearGradient pg(0, 0, 8, 0);
      pg.setColorAt(0, QColor(120, 130, 160));
      pg.setColorAt(1, QColor(200, 210, 235));
      p.setBrush(pg);
      p.drawRect(QRectF(9, 12, 8, 32));
      p.drawRect(QRectF(43, 12, 8, 32));
      p.setBrush(Qt::NoBrush);
      p.setPen(QPen(QColor(255, 200, 60), 3));
      p.drawArc(QRectF(12, 2, 36, 24), 0, 180 * 16);
      // Five fields of 5.2 fill the 26 pixels between the inner edges of the pylons, from 17 to
      // 43. The red fields are the even ones, so both ends are red.
      for (int i = 0; i < 5; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(i % 2 ? QColor(250, 250, 250) : QColor(220, 30, 30));
        p.drawRect(QRectF(17 + i * 5.2, 28, 5.2, 5));
      }
      p.setPen(QPen(pal.Outline, 0.8));
      p.setBrush(Qt::NoBrush);
      p.drawRect(QRectF(17, 28, 26, 5));
      // Both taxes share the gate, and only the sign in the arch differs. The gem appears just in
      // the large picture, since both tax squares use the same small tile.
      if (kind == kLuxTax) {
        QPolygonF gem({QPointF(30, 9), QPointF(37, 15), QPointF(30, 25), QPointF(23, 15)});
        p.setBrush(QColor(140, 240, 255));
        p.setPen(QPen(QColor(20, 60, 90), 1));
        p.drawPolygon(gem);
      } else {
        Label(p, QRectF(18, 10, 24, 16), "\u00a4", 14, QColor(255, 220, 90), true);
      }
      caption("TAX", labelCol);
      break;
    }
    case kStarport: {
      // A docking ring seen at an angle with a ship at its hub.
      p.save();
      p.translate(30, 25);
      p.rotate(-15);
      QPen ringPen(QColor(200, 210, 230), 6);
      // The same ellipse is stroked three times, with widths 8, 6 and 2. What stays visible is a
      // dark border of one pixel on each side, the light ring and a groove along its middle.
      p.setPen(QPen(pal.Outline, 8));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(QRectF(-22, -10, 44, 20));
      p.setPen(ringPen);
      p.drawEllipse(QRectF(-22, -10, 44, 20));
      p.setPen(QPen(QColor(120, 130, 160), 2));
      p.drawEllipse(QRectF(-22, -10, 44, 20));
      p.setPen(Qt::NoPen);
      for (int i = 0; i < 10; ++i) {
        const double a = 2 * kPi * i / 10;
        p.setBrush(i % 2 ? QColor(255, 220, 80) : QColor(90, 220, 255));
        p.drawEllipse(QPointF(std::cos(a) * 22, std::sin(a) * 10), 1.4, 1.4);
      }
      p.setPen(QPen(QColor(160, 170, 200), 1.5));
      p.drawLine(QPointF(-22, 0), QPointF(22, 0));
      p.drawLine(QPointF(0, -10), QPointF(0, 10));
      p.setPen(QPen(pal.Outline, 1));
      p.setBrush(QColor(240, 240, 250));
      p.drawEllipse(QRectF(-6, -4, 12, 8));
      p.restore();
      Label(p, QRectF(2, 40, 56, 12), "PORT", 8, pal.Dark ? QColor(180, 210, 255) : QColor(40, 60, 120), true,
            Qt::AlignCenter, labelShadow);
      break;
    }
    case kElectro: {
      // Reactor core between two solar wings.
      p.setPen(QPen(pal.Outline, 1));
      for (int side = -1; side <= 1; side += 2) {
        const double x = side < 0 ? 3 : 41;
        p.setBrush(QColor(30, 60, 150));
        p.drawRect(QRectF(x, 16, 16, 18));
        p.setPen(QPen(QColor(120, 170, 255), 0.7));
        for (int k = 1; k < 4; ++k) p.drawLine(QPointF(x + k * 4, 16), QPointF(x + k * 4, 34));
        p.drawLine(QPointF(x, 25), QPointF(x + 16, 25));
        // Restores the outline pen, which the rectangle of the second wing needs on the next pass;
        // the thin blue pen is still set at this point.
        p.setPen(QPen(pal.Outline, 1));
      }
      QRadialGradient core(QPointF(30, 25), 14);
      core.setColorAt(0, QColor(255, 255, 255));
      core.setColorAt(0.45, QColor(120, 240, 255));
      core.setColorAt(1, QColor(0, 90, 200, 0));
      p.setPen(Qt::NoPen);
      p.setBrush(core);
      p.drawEllipse(QPointF(30, 25), 15, 15);
      QPolygonF bolt({QPointF(32, 11), QPointF(23, 27), QPointF(29, 27), QPointF(26, 39), QPointF(37, 22),
                      QPointF(31, 22)});
      p.setPen(QPen(QColor(90, 60, 0), 1));
      p.setBrush(QColor(255, 230, 40));
      p.drawPolygon(bolt);
      break;
    }
    case kWater: {
      // Reuses the cratered planet in pale blue as an ice world, with two lines as cracks. The
      // fixed seed keeps the large and the small picture alike.
      Planet(p, QPointF(26, 26), 16, QColor(200, 236, 255), kCraters, 5);
      p.setPen(QPen(QColor(90, 150, 200), 1));
      p.drawLine(QPointF(16, 20), QPointF(28, 28));
      p.drawLine(QPointF(28, 28), QPointF(34, 22));
      QPainterPath drop;
      drop.moveTo(44, 22);
      drop.cubicTo(48, 30, 53, 34, 50, 39);
      drop.cubicTo(48, 43, 40, 43, 38, 39);
      drop.cubicTo(35, 34, 40, 30, 44, 22);
      QLinearGradient dg(38, 24, 50, 42);
      dg.setColorAt(0, QColor(160, 230, 255));
      dg.setColorAt(1, QColor(20, 110, 220));
      p.setPen(QPen(QColor(10, 40, 90), 1));
      p.setBrush(dg);
      p.drawPath(drop);
      break;
    }
  }
}

QImage SpecialTile(const TPalette& pal, ESpecial kind) {
  QImage img = Canvas(60, 60);
  QPainter p(&img);
  Begin(p);
  QColor frame = pal.Dark ? QColor(120, 130, 170) : QColor(120, 130, 160);
  // Special frame colours exist only for start, go-to-jail, chance and chest; the other kinds keep
  // the neutral grey.
  if (kind == kStart) frame = QColor(60, 200, 90);
  if (kind == kJailIn) frame = QColor(220, 60, 50);
  if (kind == kChance) frame = QColor(230, 80, 210);
  if (kind == kChest) frame = QColor(230, 150, 60);
  TileBase(p, pal, frame);
  SpecialArt(p, pal, kind);
  // The painter has to be finished before the image is read. It would otherwise end only when the
  // function returns, after Opaque has already run. The other picture functions follow the same
  // order.
  p.end();
  return Opaque(img);
}

QImage StreetTile(const TPalette& pal, int group) {
  QImage img = Canvas(60, 60);
  QPainter p(&img);
  Begin(p);
  TileBase(p, pal, kGroup[group]);
  // Group number in the corner: a second cue besides colour and pattern.
  const int pattern = group - 1;
  // Ringed planets are made smaller so that the ring fits. With radius 12.5 the outer ring reaches
  // about 23.6 pixels from the centre; with 16 it would reach about 30.2 and run off the 60-pixel
  // tile.
  const double r = (pattern == kRing || pattern == kDoubleRing) ? 12.5 : 16;
  Planet(p, QPointF(30, 29), r, kGroup[group], pattern, uint32_t(group * 17));
  p.end();
  return Opaque(img);
}

// Big picture of a special square for the square card: art, name and rules.
QImage BigPicture(const TPalette& pal, ESpecial kind, const QString& title, const QStringList& lines) {
  QImage img = Canvas(158, 99);
  QPainter p(&img);
  Begin(p);
  QLinearGradient g(0, 0, 0, 99);
  g.setColorAt(0, pal.BigTop);
  g.setColorAt(1, pal.BigBottom);
  p.fillRect(QRectF(0, 0, 158, 99), g);
  p.setPen(QPen(pal.TileEdge, 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(0.5, 0.5, 157, 98));
  p.setPen(QPen(pal.PanelLine, 1));
  p.drawRoundedRect(QRectF(2.5, 2.5, 153, 94), 4, 4);
  Label(p, QRectF(6, 4, 146, 16), title, 12, pal.BigHead, true, Qt::AlignLeft | Qt::AlignVCenter,
        pal.Dark ? QColor(0, 0, 0, 200) : QColor(255, 255, 255, 0));
  p.setPen(QPen(WithAlpha(pal.PanelLine, 140), 1));
  p.drawLine(QPointF(6, 21.5), QPointF(152, 21.5));
  p.save();
  p.translate(4, 24);
  // The 60-unit art becomes 72 pixels and covers x from 4 to 76, just before the text column at
  // 78. The clip cuts one unit at each edge, and both it and the scale end with the restore.
  p.scale(1.2, 1.2);
  p.setClipRect(QRectF(1, 1, 58, 58));
  SpecialArt(p, pal, kind);
  p.restore();
  p.setPen(pal.BigText);
  // Rows are 14 pixels apart from y 25, so a fifth line ends at 95 and still fits into 99 pixels.
  // The starport and utility texts use all five.
  for (int i = 0; i < lines.size(); ++i) {
    int px = 10;  // a long line steps down a size rather than being cut
    while (px > 8 && QFontMetrics(Font(px)).horizontalAdvance(lines[i]) > 76) --px;
    p.setFont(Font(px));
    p.drawText(QRectF(78, 25 + i * 14, 78, 14), Qt::AlignLeft | Qt::AlignVCenter, lines[i]);
  }
  p.end();
  return Opaque(img);
}

// ---------------------------------------------------------------------------
// Tokens

void TokenShape(QPainter& p, const TPalette& pal, int token, QColor col) {
  const QPen outline(pal.Outline, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  // The gradient covers x 18 to 42, the width of the figures. Apart from the outline, the shapes
  // stay between 17.5 and 42.5, and the smaller and larger versions of the tokens are placed with
  // those limits in mind.
  QLinearGradient body(18, 0, 42, 0);
  body.setColorAt(0, col.lighter(125));
  body.setColorAt(0.45, col);
  body.setColorAt(1, col.darker(170));
  // Sets the pen and brush that a shape starts with. Shapes that change them for a detail set them
  // again before the next part of the body.
  p.setPen(outline);
  p.setBrush(body);
  switch (token) {
    case 1: {  // rocket
      QPainterPath fins;
      fins.moveTo(24, 30);
      fins.lineTo(18, 44);
      fins.lineTo(25, 41);
      fins.closeSubpath();
      fins.moveTo(36, 30);
      fins.lineTo(42, 44);
      fins.lineTo(35, 41);
      fins.closeSubpath();
      p.setBrush(QColor(220, 50, 50));
      p.drawPath(fins);
      p.setBrush(QColor(255, 170, 40));
      p.drawPolygon(QPolygonF({QPointF(26, 42), QPointF(30, 52), QPointF(34, 42)}));
      QPainterPath hull;
      hull.moveTo(30, 7);
      hull.cubicTo(38, 14, 38, 30, 35.5, 42);
      hull.lineTo(24.5, 42);
      hull.cubicTo(22, 30, 22, 14, 30, 7);
      // The hull is painted after fins and flame and hides where they join it.
      p.setBrush(body);
      p.drawPath(hull);
      p.setBrush(QColor(60, 160, 240));
      p.drawEllipse(QPointF(30, 23), 3.8, 3.8);
      break;
    }
    case 2: {  // saucer
      p.setBrush(QColor(150, 230, 255, 230));
      p.drawEllipse(QRectF(23, 19, 14, 15));
      p.setBrush(body);
      p.drawEllipse(QRectF(18, 28, 24, 10));
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(255, 240, 120));
      for (int i = 0; i < 4; ++i) p.drawEllipse(QPointF(23 + i * 4.7, 33.5), 1.3, 1.3);
      p.setPen(outline);
      p.drawLine(QPointF(24, 37), QPointF(21, 43));
      p.drawLine(QPointF(36, 37), QPointF(39, 43));
      break;
    }
    case 3: {  // satellite
      p.setBrush(QColor(40, 70, 170));
      p.drawRect(QRectF(18, 25, 7, 11));
      p.drawRect(QRectF(35, 25, 7, 11));
      p.drawLine(QPointF(25, 30.5), QPointF(26, 30.5));
      p.drawLine(QPointF(34, 30.5), QPointF(35, 30.5));
      p.setBrush(body);
      p.drawRoundedRect(QRectF(26, 22, 8, 17), 2, 2);
      p.drawLine(QPointF(30, 22), QPointF(30, 15));
      p.drawArc(QRectF(24, 8, 12, 9), 180 * 16, 180 * 16);
      p.setBrush(QColor(255, 80, 80));
      p.drawEllipse(QPointF(30, 15), 1.8, 1.8);
      break;
    }
    case 4: {  // comet
      QPainterPath tail;
      tail.moveTo(19, 8);
      tail.cubicTo(28, 16, 36, 24, 42, 32);
      tail.lineTo(29, 43);
      tail.cubicTo(22, 34, 18, 22, 19, 8);
      QLinearGradient tg(18, 10, 36, 38);
      // The tail begins at alpha 60, so in a keyed picture about the first quarter of the gradient
      // falls under the limit of 110 and becomes clear inside the outline. On the player card it
      // is painted over a solid background and stays visible.
      tg.setColorAt(0, WithAlpha(col, 60));
      tg.setColorAt(1, col);
      p.setBrush(tg);
      p.drawPath(tail);
      QRadialGradient hg(QPointF(33, 36), 9);
      hg.setColorAt(0, Qt::white);
      hg.setColorAt(1, col);
      p.setBrush(hg);
      p.drawEllipse(QPointF(35, 38), 7.5, 7.5);
      break;
    }
    case 5: {  // astronaut helmet
      p.setBrush(body);
      p.drawRoundedRect(QRectF(21, 38, 18, 7), 3, 3);
      p.drawEllipse(QPointF(30, 27), 11.5, 12);
      p.setBrush(QColor(30, 40, 80));
      p.drawRoundedRect(QRectF(22.5, 20, 15, 11), 5, 5);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(255, 255, 255, 200));
      p.drawEllipse(QRectF(25, 22, 5, 3));
      p.setPen(outline);
      p.drawLine(QPointF(39, 20), QPointF(42, 13));
      break;
    }
    case 6: {  // robot
      p.drawLine(QPointF(30, 14), QPointF(30, 9));
      p.setBrush(QColor(255, 80, 80));
      p.drawEllipse(QPointF(30, 8.5), 2, 2);
      p.setBrush(body);
      p.drawRoundedRect(QRectF(22, 14, 16, 13), 3, 3);
      p.drawRoundedRect(QRectF(20, 29, 20, 15), 2, 2);
      p.drawRect(QRectF(17.5, 31, 2.5, 9));
      p.drawRect(QRectF(40, 31, 2.5, 9));
      p.setBrush(QColor(90, 240, 255));
      p.drawEllipse(QPointF(26.5, 20.5), 2.2, 2.2);
      p.drawEllipse(QPointF(33.5, 20.5), 2.2, 2.2);
      p.setBrush(QColor(40, 50, 90));
      p.drawRect(QRectF(25, 33, 10, 5));
      break;
    }
  }
}

QImage Token(const TPalette& pal, int token) {
  QImage img = Canvas(60, 60);
  QPainter p(&img);
  Begin(p);
  // The token number picks both shape and colour, and entry 0 of the colours is empty, so it has
  // to be 1 to 6.
  TokenShape(p, pal, token, kPlayer[token]);
  p.end();
  return Keyed(img, pal.Matte);
}

// For the start dialog: the token small, with its name beside it.
// The start dialog shows it between the computer choice and the spin
// buttons: 28 pixels of room, so the token alone, upright.
QImage SmallToken(const TPalette& pal, int token) {
  QImage img = Canvas(28, 36);
  QPainter p(&img);
  Begin(p);
  // A point is scaled first and then moved. The figures' limits 17.5 and 42.5 become 2.75 and
  // 25.25, which fits the 28-pixel width.
  p.translate(-13, -9);
  p.scale(0.9, 0.9);
  TokenShape(p, pal, token, kPlayer[token]);
  p.end();
  // These pictures stand on a dialog and not on the board, so their soft edges are mixed with the
  // dialog grey; with the board matte they would show a coloured fringe.
  return Keyed(img, pal.Dialog);
}

QImage PlayerCard(const TPalette& pal, int token) {
  QImage img = Canvas(80, 60);
  QPainter p(&img);
  Begin(p);
  const QColor c = kPlayer[token];
  QLinearGradient g(0, 0, 80, 60);
  // The player's own colour, darkened, fills the card, and much more strongly in the dark palette:
  // 180 and 420 against 115 and 200 per cent.
  g.setColorAt(0, c.darker(pal.Dark ? 180 : 115));
  g.setColorAt(1, c.darker(pal.Dark ? 420 : 200));
  p.fillRect(QRectF(0, 0, 80, 60), g);
  Starfield(p, QRectF(0, 0, 80, 60), uint32_t(token * 13), 25, QColor(255, 255, 255));
  p.setPen(QPen(c.lighter(130), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(0.5, 0.5, 79, 59));
  p.setPen(QPen(QColor(0, 0, 0, 150), 1));
  p.drawRect(QRectF(1.5, 1.5, 77, 57));
  p.save();
  // Together the three steps move the token's centre from (30, 30) to (57, 30) and enlarge it
  // around that point. It then covers about x 39 to 75, leaving the left half free for name and
  // money.
  p.translate(57, 30);
  p.scale(1.45, 1.45);
  p.translate(-30, -30);
  TokenShape(p, pal, token, c);
  p.restore();
  p.end();
  return Opaque(img);
}

QImage BankCard(const TPalette& pal) {
  QImage img = Canvas(80, 60);
  QPainter p(&img);
  Begin(p);
  QLinearGradient g(0, 0, 80, 60);
  g.setColorAt(0, QColor(120, 90, 20));
  g.setColorAt(1, QColor(50, 34, 6));
  p.fillRect(QRectF(0, 0, 80, 60), g);
  p.setPen(QPen(QColor(255, 220, 120), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(0.5, 0.5, 79, 59));
  // A vault door.
  QRadialGradient d(QPointF(54, 28), 22);
  d.setColorAt(0, QColor(255, 236, 150));
  d.setColorAt(1, QColor(170, 120, 30));
  p.setPen(QPen(pal.Dark ? QColor(60, 40, 0) : QColor(90, 60, 0), 1.2));
  p.setBrush(d);
  p.drawEllipse(QPointF(57, 30), 18, 18);
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(57, 30), 12, 12);
  for (int i = 0; i < 6; ++i) {
    const double a = 2 * kPi * i / 6;
    // The six spokes run from radius 4 to 11, between the hub of 3.5 and the inner circle of 12,
    // so they touch neither.
    p.drawLine(QPointF(57 + std::cos(a) * 4, 30 + std::sin(a) * 4),
               QPointF(57 + std::cos(a) * 11, 30 + std::sin(a) * 11));
  }
  p.setBrush(QColor(90, 60, 0));
  p.drawEllipse(QPointF(57, 30), 3.5, 3.5);
  Label(p, QRectF(4, 40, 40, 16), "BANK", 11, QColor(255, 232, 150), true, Qt::AlignLeft | Qt::AlignVCenter);
  p.end();
  return Opaque(img);
}

// The veil over cards not on turn: every other pixel dark, the rest the key.
QImage Net(const TPalette& pal) {
  QImage img(80, 60, QImage::Format_RGB888);
  const QColor veil = pal.Dark ? QColor(6, 8, 22) : QColor(200, 210, 228);
  // Pixels are set directly and without smoothing, because each one has to be exactly veil or
  // exactly key. Passing the image through Keyed would turn the fuchsia into (255, 1, 255), which
  // is no longer clear.
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 80; ++x) img.setPixelColor(x, y, (x + y) % 2 ? veil : kFuchsia);
  return img;
}

// Owner's pennant in the lower-right corner of a tile, and a colour strip
// along its bottom edge; the rest is the key.
QImage Flag(const TPalette& pal, int token) {
  // Only half a tile high: it is laid over the lower half, 30 pixels down. The strip at 25
  // therefore lands at 55 on the tile, near its bottom edge.
  QImage img = Canvas(60, 30);
  QPainter p(&img);
  Begin(p);
  const QColor c = kPlayer[token];
  p.setPen(QPen(pal.Outline, 1));
  p.setBrush(c);
  p.drawRect(QRectF(3, 25, 54, 3.5));
  p.setPen(QPen(pal.Outline, 1.8));
  p.drawLine(QPointF(52, 4), QPointF(52, 26));
  p.setPen(QPen(pal.Outline, 1));
  QLinearGradient g(40, 0, 52, 0);
  g.setColorAt(0, c.lighter(115));
  g.setColorAt(1, c.darker(130));
  p.setBrush(g);
  p.drawPolygon(QPolygonF({QPointF(52, 4), QPointF(38, 9.5), QPointF(52, 15)}));
  p.end();
  return Keyed(img, pal.Matte);
}

// Mortgage mark: a red hatch over the planet's lower half and a stamp; the
// pennant corner stays clear so the owner still shows.
QImage MortgageMask(const TPalette& pal) {
  QImage img = Canvas(60, 30);
  QPainter p(&img);
  Begin(p);
  // The clip ends at x 36, and the pennant on the flag begins at 38, so the two pictures can lie
  // on top of each other.
  p.setClipRect(QRectF(3, 0, 33, 30));
  p.setPen(QPen(QColor(230, 30, 30), 2));
  // Each line climbs 30 pixels to the right over the full height. Starting at -30 makes the
  // slanted lines cover the left corner as well; what lies outside the clip is dropped.
  for (int k = -30; k < 60; k += 6) p.drawLine(QPointF(k, 30), QPointF(k + 30, 0));
  // Switched off before the stamp, which has the same left and right edges as the clip and would
  // lose the outer half of its border.
  p.setClipping(false);
  p.setPen(QPen(QColor(120, 0, 0), 1));
  p.setBrush(QColor(230, 30, 30));
  p.drawRoundedRect(QRectF(3, 10, 33, 12), 2, 2);
  Label(p, QRectF(3, 10, 33, 12), "LIEN", 9, Qt::white, true, Qt::AlignCenter, QColor(0, 0, 0, 0));
  p.end();
  return Keyed(img, pal.Matte);
}

// Buildings: 1..4 domes along the top edge, 5 a space station, 0 an empty plot.
QImage House(const TPalette& pal, int level) {
  QImage img = Canvas(60, 60);
  QPainter p(&img);
  Begin(p);
  if (level == 0) {
    QPen pen(pal.Dark ? QColor(200, 210, 240) : QColor(40, 50, 90), 1.4, Qt::DashLine);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(8, 3, 44, 11), 3, 3);
  } else if (level <= 4) {
    const double w = 11, gap = 2.5;
    // Centres the row of domes. Two domes are 24.5 wide and start at 17.75 and 31.25; four are
    // 51.5 wide and run from 4.25 to 55.75, which still fits the tile.
    const double total = level * w + (level - 1) * gap;
    for (int i = 0; i < level; ++i) {
      const double x = 30 - total / 2 + i * (w + gap);
      QRadialGradient g(QPointF(x + 3.5, 5), 9);
      g.setColorAt(0, QColor(255, 255, 255));
      g.setColorAt(0.5, QColor(140, 255, 170));
      g.setColorAt(1, QColor(20, 140, 70));
      p.setPen(QPen(pal.Outline, 1));
      p.setBrush(g);
      QPainterPath dome;
      dome.moveTo(x, 12);
      // The arc starts at the left, at the height of the ellipse's centre, y 12, which is where
      // moveTo has set the path. The negative sweep goes over the top, so closing the path gives a
      // flat base.
      dome.arcTo(QRectF(x, 3, w, 18), 180, -180);
      dome.closeSubpath();
      p.drawPath(dome);
      p.setBrush(QColor(150, 156, 176));
      p.drawRect(QRectF(x - 0.5, 11.5, w + 1, 2.5));
    }
  } else {
    p.setPen(QPen(pal.Outline, 1));
    p.setBrush(QColor(255, 200, 60));
    p.drawRect(QRectF(28, 1, 4, 16));
    // A dark stroke of 6 under a coloured stroke of 4 gives the ring a border of one pixel on both
    // sides.
    QPen ring(pal.Outline, 6);
    p.setPen(ring);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(12, 4, 36, 12));
    p.setPen(QPen(QColor(255, 90, 60), 4));
    p.drawEllipse(QRectF(12, 4, 36, 12));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 240, 140));
    for (int i = 0; i < 8; ++i) {
      const double a = 2 * kPi * i / 8;
      p.drawEllipse(QPointF(30 + std::cos(a) * 18, 10 + std::sin(a) * 6), 1.1, 1.1);
    }
    QRadialGradient hub(QPointF(28, 8), 7);
    hub.setColorAt(0, Qt::white);
    hub.setColorAt(1, QColor(220, 120, 40));
    p.setPen(QPen(pal.Outline, 1));
    p.setBrush(hub);
    p.drawEllipse(QPointF(30, 10), 6, 5);
  }
  p.end();
  return Keyed(img, pal.Matte);
}

// The square card's building picture: what domes and a station look like.
QImage HouseLegend(const TPalette& pal) {
  QImage img = Canvas(79, 69);
  QPainter p(&img);
  Begin(p);
  QLinearGradient g(0, 0, 0, 69);
  g.setColorAt(0, pal.BigTop);
  g.setColorAt(1, pal.BigBottom);
  p.fillRect(QRectF(0, 0, 79, 69), g);
  // The centre lies below the picture, so only the top of the planet, from y 44 down, shows as a
  // curved horizon under the buildings.
  Planet(p, QPointF(40, 96), 52, kGroup[7], kContinents, 3);
  const QImage dome = House(pal, 2), station = House(pal, 5);
  // House returns finished pictures with solid fuchsia around the building. That colour has to be
  // made transparent before drawing, or it would cover the background as a block.
  auto keyedOver = [&](const QImage& k, QPointF at) {
    QImage a = k.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x)
        if (a.pixelColor(x, y) == kFuchsia) a.setPixelColor(x, y, Qt::transparent);
    p.drawImage(at, a);
  };
  keyedOver(dome, QPointF(-12, 28));
  keyedOver(station, QPointF(30, 22));
  p.setFont(Font(9, true));
  p.setPen(pal.BigText);
  p.drawText(QRectF(2, 2, 75, 11), Qt::AlignLeft, "1-4: domes");
  p.drawText(QRectF(2, 13, 75, 11), Qt::AlignLeft, "5: station");
  p.setPen(QPen(pal.TileEdge, 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(0.5, 0.5, 78, 68));
  p.end();
  return Opaque(img);
}

// ---------------------------------------------------------------------------
// Buttons

void ButtonFace(QPainter& p, const TPalette& pal, const QRectF& r, bool lit, double radius) {
  if (lit) {
    p.setPen(Qt::NoPen);
    // The halo fills the outermost pixel around the face. Its alpha of 150 is above the limit in
    // Keyed, so it survives as a solid rim mixed with the matte.
    p.setBrush(WithAlpha(pal.LitEdge, 150));
    p.drawRoundedRect(r, radius + 1, radius + 1);
  }
  const QRectF face = r.adjusted(1, 1, -1, -1);
  QLinearGradient g(face.topLeft(), face.bottomLeft());
  g.setColorAt(0, lit ? pal.LitTop : pal.BtnTop);
  g.setColorAt(1, lit ? pal.LitBottom : pal.BtnBottom);
  p.setPen(QPen(lit ? pal.LitEdge : pal.BtnEdge, lit ? 1.5 : 1));
  p.setBrush(g);
  p.drawRoundedRect(face.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
  p.setPen(QPen(QColor(255, 255, 255, lit ? 170 : 90), 1));
  p.drawLine(QPointF(face.left() + radius, face.top() + 2), QPointF(face.right() - radius, face.top() + 2));
}

QImage Button(const TPalette& pal, int w, int h, const QString& label, bool lit, int px, double radius = 5) {
  QImage img = Canvas(w, h);
  QPainter p(&img);
  Begin(p);
  ButtonFace(p, pal, QRectF(0, 0, w, h), lit, radius);
  // The shadow contrasts with the text: dark under light text, and white under the dark text of
  // the light palette, where it is weaker on the yellow lit face.
  const QColor shadow = pal.Dark ? QColor(0, 0, 30, 180) : QColor(255, 255, 255, lit ? 120 : 200);
  // The box is one pixel shorter than the button, which lifts the text by half a pixel to balance
  // the shadow below it.
  Label(p, QRectF(0, 0, w, h - 1), label, px, lit ? pal.LitText : pal.BtnText, true, Qt::AlignCenter, shadow);
  p.end();
  return Keyed(img, pal.Matte);
}

void DieFace(QPainter& p, const QRectF& r, int n, bool lit) {
  QLinearGradient g(r.topLeft(), r.bottomRight());
  g.setColorAt(0, lit ? QColor(255, 255, 230) : QColor(255, 255, 255));
  g.setColorAt(1, lit ? QColor(255, 210, 120) : QColor(196, 204, 224));
  p.setPen(QPen(QColor(20, 24, 50), 1));
  p.setBrush(g);
  p.drawRoundedRect(r, r.height() * 0.18, r.height() * 0.18);
  const double cx = r.center().x(), cy = r.center().y();
  const double dx = r.width() * 0.27, dy = r.height() * 0.27, pr = r.height() * 0.095;
  std::vector<QPointF> pips;
  // The pips build up in steps: odd numbers get the centre, from 2 one diagonal, from 4 the other,
  // and 6 adds the middle of both sides. A 5 is therefore the centre plus four corners, a 3 the
  // centre plus one diagonal.
  if (n % 2) pips.push_back({cx, cy});
  if (n >= 2) {
    pips.push_back({cx - dx, cy - dy});
    pips.push_back({cx + dx, cy + dy});
  }
  if (n >= 4) {
    pips.push_back({cx + dx, cy - dy});
    pips.push_back({cx - dx, cy + dy});
  }
  if (n == 6) {
    pips.push_back({cx - dx, cy});
    pips.push_back({cx + dx, cy});
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(20, 24, 70));
  for (const QPointF& q : pips) p.drawEllipse(q, pr, pr);
}

QImage Die(const TPalette& pal, int n) {
  QImage img = Canvas(28, 24);
  QPainter p(&img);
  Begin(p);
  DieFace(p, QRectF(1.5, 0.5, 25, 23), n, false);
  p.end();
  return Keyed(img, pal.Matte);
}

QImage DiceButton(const TPalette& pal, bool lit) {
  QImage img = Canvas(64, 57);
  QPainter p(&img);
  Begin(p);
  ButtonFace(p, pal, QRectF(0, 0, 64, 57), lit, 8);
  // Each die is turned around its own centre. The restore between them keeps the second die from
  // inheriting the first rotation, and the label below from being tilted.
  p.save();
  p.translate(20, 20);
  p.rotate(-12);
  DieFace(p, QRectF(-12, -12, 24, 24), 5, lit);
  p.restore();
  p.save();
  p.translate(44, 24);
  p.rotate(10);
  DieFace(p, QRectF(-11, -11, 22, 22), 3, lit);
  p.restore();
  const QColor shadow = pal.Dark ? QColor(0, 0, 30, 180) : QColor(255, 255, 255, 200);
  Label(p, QRectF(0, 39, 64, 15), "ROLL", 11, lit ? pal.LitText : pal.BtnText, true, Qt::AlignCenter, shadow);
  p.end();
  return Keyed(img, pal.Matte);
}

QImage Chip(const TPalette& pal, int amount, bool lit) {
  QImage img = Canvas(40, 22);
  QPainter p(&img);
  Begin(p);
  // Any amount not listed gets the grey, which here is the chip for 10. A new amount needs its own
  // branch to be told apart by colour.
  QColor c = amount == 1000 ? QColor(230, 180, 40)
             : amount == 500 ? QColor(150, 80, 220)
             : amount == 200 ? QColor(40, 110, 230)
             : amount == 100 ? QColor(30, 160, 80)
             : amount == 50  ? QColor(210, 50, 50)
                             : QColor(120, 130, 150);
  if (lit) c = c.lighter(118);
  if (lit) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 200, 170));
    p.drawRoundedRect(QRectF(0, 0, 40, 22), 10, 10);
  }
  QLinearGradient g(0, 1, 0, 21);
  g.setColorAt(0, c.lighter(130));
  g.setColorAt(1, c.darker(150));
  p.setPen(QPen(lit ? QColor(255, 255, 220) : QColor(10, 10, 20), lit ? 1.6 : 1));
  p.setBrush(g);
  p.drawRoundedRect(QRectF(1.5, 1.5, 37, 19), 9, 9);
  p.setPen(QPen(QColor(255, 255, 255, 130), 1, Qt::DashLine));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(4, 4, 32, 14), 6, 6);
  // The four digits of 1000 are one pixel smaller than the others, to stay inside the dashed line.
  Label(p, QRectF(0, 0, 40, 22), QString::number(amount), amount >= 1000 ? 10 : 11, Qt::white, true);
  p.end();
  return Keyed(img, pal.Matte);
}

QImage Arrow(const TPalette& pal, bool right, bool lit) {
  QImage img = Canvas(20, 22);
  QPainter p(&img);
  Begin(p);
  ButtonFace(p, pal, QRectF(0, 0, 20, 22), lit, 4);
  // The left triangle mirrors the right one in the 20-pixel width: x 7 and 14 become 13 and 6.
  QPolygonF tri = right ? QPolygonF({QPointF(7, 6), QPointF(14, 11), QPointF(7, 16)})
                        : QPolygonF({QPointF(13, 6), QPointF(6, 11), QPointF(13, 16)});
  p.setPen(Qt::NoPen);
  p.setBrush(lit ? pal.LitText : pal.BtnText);
  p.drawPolygon(tri);
  p.end();
  return Keyed(img, pal.Matte);
}

QImage SelectMarker(const TPalette& pal) {
  QImage img = Canvas(20, 20);
  QPainter p(&img);
  Begin(p);
  QRadialGradient g(QPointF(10, 10), 10);
  // Alpha falls from 200 to 0 over 10 pixels and passes 110 at 4.5, so only the inner part of the
  // glow survives Keyed and the rest becomes clear.
  g.setColorAt(0, WithAlpha(pal.Accent, 200));
  g.setColorAt(1, WithAlpha(pal.Accent, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(QPointF(10, 10), 9, 9);
  p.setPen(QPen(pal.Outline, 1));
  p.setBrush(pal.Accent.lighter(110));
  p.drawPolygon(QPolygonF({QPointF(5, 4), QPointF(17, 10), QPointF(5, 16)}));
  p.end();
  return Keyed(img, pal.Matte);
}

// ---------------------------------------------------------------------------
// Cards

QImage Card(const TPalette& pal, bool chance, int n) {
  QImage img = Canvas(158, 99);
  QPainter p(&img);
  Begin(p);
  // Card colours depend on the deck and not on the palette, which is why one dark ink works in
  // both skins. Only the outer border follows the palette.
  const QColor top = chance ? QColor(255, 226, 120) : QColor(150, 236, 230);
  const QColor bottom = chance ? QColor(255, 150, 60) : QColor(60, 170, 190);
  QLinearGradient g(0, 0, 158, 99);
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  p.fillRect(QRectF(0, 0, 158, 99), g);
  // Watermark.
  if (chance) {
    p.setFont(Font(86, true));
    p.setPen(QColor(255, 255, 255, 70));
    p.drawText(QRectF(86, -6, 72, 110), Qt::AlignCenter, "?");
  } else {
    p.setOpacity(0.22);
    Crate(p, QPointF(126, 58), 18);
    // Opacity stays with the painter, so without this reset the borders and the text would also be
    // drawn at 22 per cent.
    p.setOpacity(1);
  }
  p.setPen(QPen(pal.Dark ? QColor(20, 20, 50) : QColor(60, 60, 90), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(0.5, 0.5, 157, 98));
  p.setPen(QPen(QColor(255, 255, 255, 220), 1.5));
  p.drawRoundedRect(QRectF(3, 3, 152, 93), 5, 5);
  const QColor ink(24, 24, 56);
  Label(p, QRectF(8, 5, 142, 16), chance ? "CHANCE" : "CARGO CRATE", 12, chance ? QColor(140, 40, 0) : QColor(0, 70, 90),
        true, Qt::AlignLeft | Qt::AlignVCenter, QColor(255, 255, 255, 150));
  p.setPen(QPen(WithAlpha(ink, 90), 1));
  p.drawLine(QPointF(8, 22.5), QPointF(150, 22.5));
  p.setFont(Font(11, false));
  p.setPen(ink);
  p.drawText(QRectF(9, 26, 140, 68), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
             chance ? ChanceText(n) : ChestText(n));
  p.end();
  return Opaque(img);
}

QImage Bankrupt(const TPalette& pal) {
  QImage img = Canvas(158, 99);
  QPainter p(&img);
  Begin(p);
  QLinearGradient g(0, 0, 0, 99);
  g.setColorAt(0, pal.Dark ? QColor(60, 8, 12) : QColor(255, 226, 226));
  g.setColorAt(1, pal.Dark ? QColor(24, 2, 6) : QColor(240, 180, 180));
  p.fillRect(QRectF(0, 0, 158, 99), g);
  // Moves the origin to the stamp's centre before turning, so both frames and the word tilt
  // together around it. The transform is reset afterwards to keep the line below them level.
  p.translate(79, 42);
  p.rotate(-12);
  p.setPen(QPen(QColor(230, 30, 30), 4));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(-70, -22, 140, 44), 6, 6);
  p.setPen(QPen(QColor(230, 30, 30), 1.5));
  p.drawRoundedRect(QRectF(-64, -16, 128, 32), 4, 4);
  Label(p, QRectF(-70, -22, 140, 44), "BANKRUPT", 22, QColor(240, 40, 40), true, Qt::AlignCenter,
        QColor(0, 0, 0, 0));
  p.resetTransform();
  Label(p, QRectF(0, 81, 158, 16), "raise money to go on", 10, pal.Dark ? QColor(255, 180, 180) : QColor(140, 0, 0),
        false, Qt::AlignCenter, QColor(0, 0, 0, 0));
  p.end();
  return Opaque(img);
}

// ---------------------------------------------------------------------------
// Backgrounds and panels

QImage Background(const TPalette& pal) {
  QImage img = Canvas(800, 600);
  QPainter p(&img);
  Begin(p);
  Sky(p, pal, QRectF(0, 0, 800, 600), 1);
  // A quiet galaxy in the middle of the ring, and the game's name faintly.
  p.save();
  // The centre of the ring: the tiles cover x 0 to 780 and y 30 to 450, so the middle is (390,
  // 240). The title uses the same point, and both need moving if the ring does.
  p.translate(390, 240);
  p.rotate(-20);
  for (int i = 0; i < 3; ++i) {
    QRadialGradient g(QPointF(0, 0), 150 - i * 40);
    g.setColorAt(0, WithAlpha(pal.Dark ? QColor(255, 230, 200) : QColor(255, 255, 255), 90));
    g.setColorAt(1, WithAlpha(pal.Dark ? pal.NebulaA : pal.NebulaB, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(0, 0), 200 - i * 40, 60 - i * 12);
  }
  p.restore();
  {
    QPainterPath t;
    t.addText(0, 0, Font(44, true), "SPACE ZELVORIA");
    const QRectF b = t.boundingRect();
    t.translate(390 - b.center().x(), 240 - b.center().y());
    p.setPen(Qt::NoPen);
    p.setBrush(pal.Dark ? QColor(200, 210, 255, 38) : QColor(40, 70, 140, 40));
    p.drawPath(t);
  }
  // Darker beds where the tiles lie, so the ring stands out.
  p.setPen(Qt::NoPen);
  // Takes the positions from the same function that fills coordinates.txt, so the beds lie exactly
  // under the tiles. The wide faint shape goes first and the narrow stronger one over it, which
  // makes a soft edge in two steps.
  for (const QPoint& u : BoardCoordinates()) {
    const QRectF t(u.x() * 30, u.y() * 30, 60, 60);
    p.setBrush(pal.Dark ? QColor(0, 0, 10, 60) : QColor(30, 50, 90, 40));
    p.drawRoundedRect(t.adjusted(-5, -5, 5, 5), 8, 8);
    p.setBrush(pal.Dark ? QColor(0, 0, 10, 110) : QColor(30, 50, 90, 60));
    p.drawRoundedRect(t.adjusted(-2, -2, 2, 2), 4, 4);
  }
  p.end();
  return Opaque(img);
}

void Well(QPainter& p, const TPalette& pal, const QRectF& r, double radius = 5) {
  p.setPen(QPen(pal.WellEdge, 1));
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  // The upper end is darker than the lower one, so the field looks sunk into the panel, the
  // reverse of a button's light top.
  g.setColorAt(0, pal.Well.darker(pal.Dark ? 130 : 110));
  g.setColorAt(1, pal.Well);
  p.setBrush(g);
  p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

// Shared body of the three lower-band panels (800 x 121, drawn at y 479).
void PanelBase(QPainter& p, const TPalette& pal) {
  QLinearGradient g(0, 0, 0, 121);
  g.setColorAt(0, pal.PanelTop);
  g.setColorAt(1, pal.PanelBottom);
  p.fillRect(QRectF(0, 0, 800, 121), g);
  // The fixed seed gives the three panels the same stars, so the background does not jump when one
  // panel replaces another.
  if (pal.Dark) Starfield(p, QRectF(0, 0, 800, 121), 99, 90, QColor(200, 210, 255));
  p.setPen(QPen(pal.PanelLine, 2));
  p.drawLine(QPointF(0, 1), QPointF(800, 1));
  p.setPen(QPen(WithAlpha(pal.PanelLine, 90), 1));
  p.drawLine(QPointF(0, 4.5), QPointF(800, 4.5));
}

// The square card's place, lower right.
void SquareCardWell(QPainter& p, const TPalette& pal) { Well(p, pal, QRectF(578, 18, 222, 103), 6); }

QImage Toolbar(const TPalette& pal) {
  QImage img = Canvas(800, 121);
  QPainter p(&img);
  Begin(p);
  PanelBase(p, pal);
  Well(p, pal, QRectF(3, 6, 155, 113));    // eight buttons
  Well(p, pal, QRectF(157, 36, 62, 85));   // dice button and faces
  for (int k = 0; k < 4; ++k) {
    // The slot is 84 x 66 for a card of 80 x 60. The mock-up draws the card at 222 and 527, which
    // is 2 pixels right and 3 pixels below the slot's corner, so an even rim remains.
    const QRectF slot(220 + 90 * k, 45, 84, 66);
    Well(p, pal, slot, 4);
    Label(p, slot, QString::number(k + 1), 26, WithAlpha(pal.TextDim, 90), true, Qt::AlignCenter,
          QColor(0, 0, 0, 0));
  }
  Label(p, QRectF(222, 8, 350, 30), "SPACE ZELVORIA", 20, WithAlpha(pal.Accent, 220), true, Qt::AlignCenter,
        pal.Dark ? QColor(0, 0, 0, 200) : QColor(255, 255, 255, 200));
  SquareCardWell(p, pal);
  p.end();
  return Opaque(img);
}

QImage TradePanel(const TPalette& pal) {
  QImage img = Canvas(800, 121);
  QPainter p(&img);
  Begin(p);
  PanelBase(p, pal);
  for (int k = 1; k <= 10; ++k) {
    // Slots 1 to 5 form the upper row and 6 to 10 the lower. The left side fills from the left and
    // the right side from the right, as a mirror image: slot 1 is at 20 and 740, slot 5 at 180 and
    // 580.
    const double x1 = k <= 5 ? 40 * (k - 1) + 20 : 40 * (k - 6) + 20;
    const double x2 = k <= 5 ? 780 - 40 * k : 780 - 40 * (k - 5);
    // The positions are screen rows. Subtracting 479, the row where the panel is drawn, gives 21
    // and 61 inside the picture.
    const double y = (k <= 5 ? 500 : 540) - 479;
    Well(p, pal, QRectF(x1 + 1, y + 1, 38, 38), 3);
    Well(p, pal, QRectF(x2 + 1, y + 1, 38, 38), 3);
  }
  const QColor shadow = pal.Dark ? QColor(0, 0, 0, 200) : QColor(255, 255, 255, 200);
  Label(p, QRectF(20, 5, 200, 15), "CURRENT PLAYER", 10, pal.TextDim, true, Qt::AlignLeft | Qt::AlignVCenter, shadow);
  Label(p, QRectF(580, 5, 200, 15), "PARTNER", 10, pal.TextDim, true, Qt::AlignRight | Qt::AlignVCenter, shadow);
  Well(p, pal, QRectF(296, 47, 168, 68), 5);   // the two cards
  p.end();
  // The trade screen draws the two player cards before this panel: leave
  // their places transparent so they show through.
  QImage out = Opaque(img);
  // This has to follow Opaque, which would change painted fuchsia so that it no longer counts as
  // the key. The opening is 160 x 60, exactly two player cards side by side, with 4 pixels of the
  // well left as a frame.
  for (int y = 530 - 479; y < 590 - 479; ++y)
    for (int x = 300; x < 460; ++x) out.setPixelColor(x, y, QColor(255, 0, 255));
  return out;
}

QImage BuildPanel(const TPalette& pal) {
  QImage img = Canvas(800, 121);
  QPainter p(&img);
  Begin(p);
  PanelBase(p, pal);
  Well(p, pal, QRectF(18, 44, 120, 74));  // card, name and price texts
  const QColor shadow = pal.Dark ? QColor(0, 0, 0, 200) : QColor(255, 255, 255, 200);
  Label(p, QRectF(150, 6, 420, 32), "BUILD: choose a level", 17, pal.Accent, true, Qt::AlignCenter, shadow);
  const char* const names[6] = {"bare", "1 dome", "2 domes", "3 domes", "4 domes", "station"};
  for (int i = 0; i <= 5; ++i) {
    const double x = 142 + 70 * i;
    // The well starts 4 pixels before the 60-pixel picture and ends 4 after it. Columns are 70
    // apart, which leaves 2 pixels between them. The column index is the same level number that
    // House takes.
    Well(p, pal, QRectF(x - 4, 44, 68, 77), 5);
    // The slot stays empty: the level picture alone shows the level, so a
    // dimmed (unaffordable) level reads as dimmed.
    Label(p, QRectF(x - 4, 106, 68, 14), names[i], 9, pal.Text, true, Qt::AlignCenter, shadow);
  }
  SquareCardWell(p, pal);
  p.end();
  return Opaque(img);
}

QImage Logo(const TPalette& pal) {
  QImage img = Canvas(800, 600);
  QPainter p(&img);
  Begin(p);
  Sky(p, pal, QRectF(0, 0, 800, 600), 5);
  // Planet-rise: a huge world along the bottom with a glowing limb.
  const QPointF c(400, 1240);
  // With the centre at y 1240 and a radius of 800, the top of the curve is at y 440, so only a
  // flat arc shows at the bottom of the picture.
  const double r = 800;
  QRadialGradient atm(c, r + 80);
  // The limb lies at 800 / 880 = 0.909 of the gradient. The brightest point is put just inside it,
  // at 0.899, and the planet covers that part, so the glow starts at full strength right at the
  // edge and fades over 80 pixels.
  atm.setColorAt(double(r) / (r + 80) - 0.01, WithAlpha(QColor(120, 200, 255), 200));
  atm.setColorAt(1, WithAlpha(QColor(120, 200, 255), 0));
  p.setPen(Qt::NoPen);
  p.setBrush(atm);
  p.drawEllipse(c, r + 80, r + 80);
  QRadialGradient world(QPointF(400, 460), 520);
  world.setColorAt(0, pal.Dark ? QColor(60, 110, 200) : QColor(90, 160, 230));
  world.setColorAt(1, pal.Dark ? QColor(6, 14, 40) : QColor(30, 70, 140));
  p.setBrush(world);
  p.drawEllipse(c, r, r);
  Nebula(p, QPointF(610, 448), 70, QColor(255, 240, 200), 230);  // sunrise on the limb
  // A ringed planet on the left balances the buttons on the right.
  Planet(p, QPointF(170, 330), 62, kGroup[6], kDoubleRing, 9);
  Planet(p, QPointF(690, 290), 22, kGroup[3], kRing, 4);
  // Title.
  QPainterPath t;
  t.addText(0, 0, Font(76, true), "Space Zelvoria");
  const QRectF b = t.boundingRect();
  t.translate(400 - b.center().x(), 135 - b.center().y());
  // Six strokes with widths from 18 down to 3 lie over each other. Each has an alpha of only 26,
  // so the glow adds up towards the letters. The filled title follows and covers the inner halves.
  for (int i = 6; i >= 1; --i) {
    p.setPen(QPen(WithAlpha(pal.Dark ? QColor(120, 160, 255) : QColor(255, 255, 255), 26), i * 3.0,
                  Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(t);
  }
  QLinearGradient tg(0, 90, 0, 180);
  tg.setColorAt(0, pal.Dark ? QColor(255, 250, 220) : QColor(40, 60, 150));
  tg.setColorAt(1, pal.Dark ? QColor(255, 170, 60) : QColor(10, 20, 70));
  p.setPen(QPen(pal.Dark ? QColor(60, 20, 0) : QColor(255, 255, 255), 2));
  p.setBrush(tg);
  p.drawPath(t);
  Label(p, QRectF(0, 184, 800, 30), "a trading game among the stars", 18,
        pal.Dark ? QColor(200, 214, 255) : QColor(20, 40, 100), false, Qt::AlignCenter,
        pal.Dark ? QColor(0, 0, 0, 200) : QColor(255, 255, 255, 160));
  // A soft bed behind the three buttons at x 340, y 250 / 322 / 394.
  p.setPen(QPen(WithAlpha(pal.PanelLine, 160), 1));
  p.setBrush(pal.Dark ? QColor(8, 10, 30, 150) : QColor(255, 255, 255, 120));
  p.drawRoundedRect(QRectF(324, 236, 232, 232), 14, 14);
  p.end();
  return Opaque(img);
}

// ---------------------------------------------------------------------------
// Click sound: a short damped tone pair with a raised-cosine attack, so the
// waveform starts and ends at rest (no hard edge).

std::vector<uint8_t> ClickWav() {
  const int rate = 22050;
  // Thirty milliseconds are 661 samples, the fraction being cut off.
  const int n = rate * 30 / 1000;
  std::vector<int16_t> s(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    const double t = double(i) / rate;
    // Rises over 44 samples, about 2 milliseconds, from exactly 0 at the first sample. The release
    // does the same over the last 4 milliseconds and reaches 0 at sample n - 1.
    const double attack = i < 44 ? 0.5 - 0.5 * std::cos(kPi * i / 44.0) : 1.0;
    const double release = i > n - 88 ? 0.5 - 0.5 * std::cos(kPi * (n - 1 - i) / 88.0) : 1.0;
    const double env = attack * release * std::exp(-t * 140.0);
    const double v = 0.7 * std::sin(2 * kPi * 1750 * t) + 0.3 * std::sin(2 * kPi * 620 * t);
    // The two weights add up to 1 and the envelope never exceeds 1, so the loudest possible sample
    // is about 10485 and cannot overflow 16 bits.
    s[size_t(i)] = int16_t(std::lround(env * v * 0.32 * 32767));
  }
  std::vector<uint8_t> f;
  // Writes the lowest byte first, as the format demands, independent of the machine's byte order.
  auto put = [&](uint32_t v, int bytes) {
    for (int k = 0; k < bytes; ++k) f.push_back(uint8_t(v >> (8 * k)));
  };
  auto tag = [&](const char* t) { f.insert(f.end(), t, t + 4); };
  const uint32_t dataBytes = uint32_t(n * 2);
  tag("RIFF");
  // The size field does not count the tag and itself, so it is the 44-byte header minus 8, plus
  // the data: 36 + 1322 = 1358.
  put(36 + dataBytes, 4);
  tag("WAVE");
  tag("fmt ");
  put(16, 4);
  put(1, 2);          // PCM
  put(1, 2);          // mono
  put(uint32_t(rate), 4);
  put(uint32_t(rate * 2), 4);
  // Bytes per sample frame: one channel of two bytes. This, the byte rate above and the 16 bits
  // below describe the same layout and have to be changed together.
  put(2, 2);
  put(16, 2);
  tag("data");
  put(dataBytes, 4);
  for (int16_t v : s) put(uint16_t(v), 2);
  return f;
}

// ---------------------------------------------------------------------------
// The skin's file table

struct TPicture {
  // Folder and file name inside the skin, without the extension. WriteSkin adds root and suffix
  // and may turn both into lower case.
  QString Dir, Name;
  QImage Image;
};

std::vector<TPicture> SkinPictures(const TPalette& pal) {
  std::vector<TPicture> out;
  auto add = [&](const QString& dir, const QString& name, QImage img) { out.push_back({dir, name, std::move(img)}); };

  auto big = [&](ESpecial k, int square, const QStringList& lines) {
    // A negative square number selects the general title, because one picture serves all four
    // starports. Other kinds take the name of their square.
    return BigPicture(pal, k, square < 0 ? QString("Starport") : SquareName(square), lines);
  };
  // Square 5 stands for all starports, so its price and rents have to be true for the others too.
  // Squares 12 and 28 are the utilities, 4 and 38 the taxes.
  const TSquare port = BoardRow(5), electro = BoardRow(12), water = BoardRow(28);
  const TSquare inc = BoardRow(4), lux = BoardRow(38);
  QStringList portLines{QString("Price %1").arg(port.Price)};
  for (int n = 1; n <= 4; ++n)
    portLines << QString("%1 port%2: %3").arg(n).arg(n > 1 ? "s" : "").arg(port.Rent[n]);
  // For a utility, the rent entries 1 and 2 are factors for the dice, chosen by how many of the
  // two are owned. For starports, entries 1 to 4 are amounts for that many ports.
  auto utilityLines = [](const TSquare& u) {
    return QStringList{QString("Price %1").arg(u.Price), "One owned:", QString("  %1 \u00d7 dice").arg(u.Rent[1]),
                       "Both owned:", QString("  %1 \u00d7 dice").arg(u.Rent[2])};
  };

  add("Misc", "net", Net(pal));
  add("Misc", "big_jail_out", big(kJailOut, 10, {"Just visiting.", "Jailed: pay 100,", "use a card or", "wait 3 turns."}));
  add("Misc", "big_electro", big(kElectro, 12, utilityLines(electro)));
  add("Misc", "big_jail_in", big(kJailIn, 30, {"Go straight to", "jail. No 200", "for passing", "Start."}));
  add("Misc", "big_start", big(kStart, 0, {"Collect 200", "each time you", "pass, and 200", "more landing", "here."}));
  add("Misc", "back_gnd", Background(pal));
  add("Misc", "toolbar", Toolbar(pal));
  // A tax square keeps its amount in rent entry 0.
  add("Misc", "big_inctax", big(kTax, 4, {QString("Pay %1").arg(inc.Rent[0]), "into the", "parking pot."}));
  add("Misc", "big_luxtax", big(kLuxTax, 38, {QString("Pay %1").arg(lux.Rent[0]), "into the", "parking pot."}));
  add("Misc", "big_starport", big(kStarport, -1, portLines));
  add("Misc", "logo", Logo(pal));
  add("Misc", "big_water", big(kWater, 28, utilityLines(water)));
  add("Misc", "big_park", big(kPark, 20, {"Collect every", "tax and fine", "paid into the", "parking pot."}));
  add("Misc", "big_chest", big(kChest, 2, {"Draw a", "cargo card."}));
  add("Misc", "big_chance", big(kChance, 7, {"Draw a", "chance card."}));
  add("Misc", "bankrupt", Bankrupt(pal));
  add("Misc", "trade", TradePanel(pal));
  add("Misc", "build", BuildPanel(pal));
  add("Misc", "water", SpecialTile(pal, kWater));
  add("Misc", "electro", SpecialTile(pal, kElectro));
  add("Misc", "park", SpecialTile(pal, kPark));
  add("Misc", "jail_out", SpecialTile(pal, kJailOut));
  add("Misc", "jail_in", SpecialTile(pal, kJailIn));
  add("Misc", "chance", SpecialTile(pal, kChance));
  add("Misc", "tax", SpecialTile(pal, kTax));
  add("Misc", "starport", SpecialTile(pal, kStarport));
  add("Misc", "chest", SpecialTile(pal, kChest));
  add("Misc", "start", SpecialTile(pal, kStart));
  add("Misc", "house", HouseLegend(pal));

  add("Players", "bank", BankCard(pal));
  for (int n = 1; n <= 6; ++n) add("Players", QString("player_%1").arg(n), Token(pal, n));
  for (int n = 1; n <= 6; ++n) add("Players", QString("big_%1").arg(n), PlayerCard(pal, n));
  for (int n = 1; n <= 6; ++n) add("Players", QString("small_%1").arg(n), SmallToken(pal, n));

  add("Flags", "mask", MortgageMask(pal));
  for (int n = 1; n <= 6; ++n) add("Flags", QString::number(n), Flag(pal, n));
  // Level 0 is included and gives the dashed empty plot, so there are six pictures.
  for (int i = 0; i <= 5; ++i) add("House", QString("house_%1").arg(i), House(pal, i));
  for (int g = 1; g <= 8; ++g) add("Grounds", QString::number(g), StreetTile(pal, g));

  // Pairs the file name with the visible text. Each entry gives two files: _1 for the plain button
  // and _2 for the lit one, as the loop variable plus one.
  const struct {
    const char* Name;
    const char* Text;
  } boardButtons[] = {{"exit", "Exit"},      {"options", "Options"}, {"trade", "Trade"}, {"buy", "Buy"},
                      {"usecard", "Use card"}, {"pay", "Pay 100"},   {"wait", "Wait"},   {"end", "End turn"}};
  for (const auto& b : boardButtons)
    for (int lit = 0; lit <= 1; ++lit)
      add("Buttons", QString("%1_%2").arg(b.Name).arg(lit + 1), Button(pal, 74, 25, b.Text, lit, 11));
  add("Buttons", "dice_01", DiceButton(pal, false));
  add("Buttons", "dice_02", DiceButton(pal, true));
  for (int lit = 0; lit <= 1; ++lit) {
    add("Buttons", QString("ok_%1").arg(lit + 1), Button(pal, 48, 30, "OK", lit, 13));
    add("Buttons", QString("new_%1").arg(lit + 1), Button(pal, 200, 60, "New game", lit, 22, 12));
    add("Buttons", QString("load_%1").arg(lit + 1), Button(pal, 200, 60, "Load game", lit, 22, 12));
    add("Buttons", QString("close_%1").arg(lit + 1), Button(pal, 200, 60, "Close", lit, 22, 12));
    add("Buttons", QString("cancel_%1").arg(lit + 1), Button(pal, 130, 37, "Cancel", lit, 15, 8));
  }
  add("Buttons", "mortgage", Button(pal, 88, 20, "Mortgage", false, 11, 4));
  add("Buttons", "unmortgage", Button(pal, 88, 20, "Buy back", false, 11, 4));
  add("Buttons", "select", SelectMarker(pal));

  // The two decks differ only in the flag passed to Card, which selects both the colours and the
  // set of texts.
  for (int n = 1; n <= 10; ++n) add("cc", QString::number(n), Card(pal, false, n));
  for (int n = 1; n <= 10; ++n) add("chance", QString::number(n), Card(pal, true, n));
  for (int n = 1; n <= 6; ++n) add("Dice", QString::number(n), Die(pal, n));

  for (int amount : {1000, 500, 200, 100, 50, 10})
    for (int lit = 0; lit <= 1; ++lit)
      add("trade", QString("%1_%2").arg(amount).arg(lit + 1), Chip(pal, amount, lit));
  for (int lit = 0; lit <= 1; ++lit) {
    add("trade", QString("ok_%1").arg(lit + 1), Button(pal, 100, 20, "OK", lit, 11, 4));
    add("trade", QString("cancel_%1").arg(lit + 1), Button(pal, 100, 20, "Cancel", lit, 11, 4));
    add("trade", QString("propose_%1").arg(lit + 1), Button(pal, 100, 20, "Propose", lit, 11, 4));
  }
  for (int lit = 0; lit <= 1; ++lit) {
    add("trade", QString("LArrow_%1").arg(lit + 1), Arrow(pal, false, lit));
    add("trade", QString("RArrow_%1").arg(lit + 1), Arrow(pal, true, lit));
  }
  return out;
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  // The file is written only if it could be opened, and a short write counts as failure. The file
  // object closes itself on return.
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

int Fail(const std::string& what) {
  std::fprintf(stderr, "zelvoria-skingen: %s\n", what.c_str());
  // Returns 1 so that a caller can report and leave in one statement. Usage errors in main return
  // 2 instead.
  return 1;
}

// One skin below OUT/Skins; `lowerDirs` spells every folder in lower case,
// so the game's case-blind loading is exercised by a real skin.
int WriteSkin(const QString& out, const TPalette& pal, bool lowerDirs) {
  const QString root = out + "/Skins/" + pal.Folder;
  // Removes everything in the skin's folder first, so pictures that were renamed or dropped do not
  // stay behind. Files added there by hand are lost as well.
  QDir(root).removeRecursively();
  for (const TPicture& pic : SkinPictures(pal)) {
    const QString dir = root + "/" + (lowerDirs ? pic.Dir.toLower() : pic.Dir);
    // mkpath also succeeds when the folder already exists, so it can be called for each picture
    // without a check.
    if (!QDir().mkpath(dir)) return Fail("cannot create " + dir.toStdString());
    const QString path = dir + "/" + (lowerDirs ? pic.Name.toLower() : pic.Name) + ".bmp";
    if (!WriteBmp(path, pic.Image)) return Fail("cannot write " + path.toStdString());
  }
  QByteArray names;
  for (const std::string& n : SquareNames()) {
    // The length is counted in bytes, not characters, so a letter outside ASCII takes more than
    // one of the 20. The check runs after the pictures are written but before names.txt exists.
    if (n.empty() || n.size() > 20) return Fail("square name '" + n + "' must have 1 to 20 characters");
    names += QByteArray::fromStdString(n) + "\n";
  }
  if (!WriteFile(root + "/names.txt", names)) return Fail("cannot write names.txt");
  return 0;
}

int WriteData(const QString& out) {
  const std::vector<QPoint> units = BoardCoordinates();
  const std::string fault = CheckBoard(units);
  // The layout is checked before anything is created or deleted, so a broken ring leaves an
  // earlier output untouched.
  if (!fault.empty()) return Fail("board layout: " + fault);
  if (!QDir().mkpath(out + "/Sound") || !QDir().mkpath(out + "/Save"))
    return Fail("cannot create folders in " + out.toStdString());
  QByteArray coords;
  // One line per square in play order, two numbers in units of 30 pixels; the first line is "24
  // 13".
  for (const QPoint& u : units) coords += QByteArray::number(u.x()) + " " + QByteArray::number(u.y()) + "\n";
  if (!WriteFile(out + "/coordinates.txt", coords)) return Fail("cannot write coordinates.txt");
  const std::vector<uint8_t> wav = ClickWav();
  if (!WriteFile(out + "/Sound/button.wav", QByteArray(reinterpret_cast<const char*>(wav.data()), qsizetype(wav.size()))))
    return Fail("cannot write Sound/button.wav");
  // The first skin keeps the spelling of its folders, the second is written in lower case. A
  // result other than 0 ends the run, so the second skin is not started if the first one failed.
  if (int rc = WriteSkin(out, SpacePalette(), false)) return rc;
  if (int rc = WriteSkin(out, DaylightPalette(), true)) return rc;
  return 0;
}

// ---------------------------------------------------------------------------
// Review helpers: the sheet and the board mock-up

QImage LoadKeyed(const QString& path) {
  QImageReader reader(path);
  QImage img = reader.read();
  // Prints the reason and hands the empty image to the caller: Sheet stops at that point, while
  // Mockup goes on without the picture.
  if (img.isNull()) {
    std::fprintf(stderr, "%s: %s\n", path.toStdString().c_str(), reader.errorString().toStdString().c_str());
    return img;
  }
  img = img.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < img.height(); ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < img.width(); ++x)
      if ((row[x] & 0xFFFFFF) == 0xFF00FF) row[x] = 0;
  }
  return img;
}

int Sheet(const QString& skinArg, const QString& outPng) {
  const QString skinDir = QDir(skinArg).absolutePath();
  QStringList files;
  QDirIterator it(skinDir, {"*.bmp", "*.BMP"}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) files << QDir(skinDir).relativeFilePath(it.next());
  // Sorting keeps the files of one folder together, and the row breaks below depend on that.
  files.sort(Qt::CaseInsensitive);
  if (files.isEmpty()) return Fail("no pictures in " + skinDir.toStdString());
  const int width = 1640, pad = 8, labelH = 13;
  struct TCell {
    QString Name;
    QImage Image;
    QRect At;
  };
  std::vector<TCell> cells;
  int x = pad, y = pad, rowH = 0;
  QString lastDir;
  for (const QString& f : files) {
    QImage img = LoadKeyed(skinDir + "/" + f);
    if (img.isNull()) return Fail("cannot read " + f.toStdString());
    const QString dir = QFileInfo(f).path();
    // Only the full-screen pictures and panels are wider than 400; they are halved, so 800 x 600
    // takes up 400 x 300.
    if (img.width() > 400) img = img.scaled(img.width() / 2, img.height() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Small pictures get a cell of at least 70 pixels to leave room for the name, and the height
    // includes the line for it.
    const int w = std::max(img.width(), 70), h = img.height() + labelH;
    // A new row starts when the folder changes or the cell would pass the right margin. A change
    // of folder adds 10 pixels of space. The test for an empty name keeps the first picture from
    // causing a break.
    if ((dir != lastDir && !lastDir.isEmpty()) || x + w > width - pad) {
      x = pad;
      y += rowH + pad + (dir != lastDir ? 10 : 0);
      rowH = 0;
    }
    lastDir = dir;
    cells.push_back({f, img, QRect(x, y, w, h)});
    x += w + pad;
    rowH = std::max(rowH, h);
  }
  // The height is known only once all cells have been placed, which is why layout and drawing are
  // two separate passes.
  QImage sheet = Canvas(width, y + rowH + pad, QColor(64, 64, 72));
  QPainter p(&sheet);
  Begin(p);
  for (const TCell& c : cells) {
    // A checkerboard shows where a picture is keyed.
    const QRect pic(c.At.topLeft(), c.Image.size());
    for (int cy = pic.top(); cy < pic.bottom(); cy += 6)
      for (int cx = pic.left(); cx < pic.right(); cx += 6)
        p.fillRect(QRect(cx, cy, std::min(6, pic.right() - cx + 1), std::min(6, pic.bottom() - cy + 1)),
                   ((cx - pic.left()) / 6 + (cy - pic.top()) / 6) % 2 ? QColor(150, 150, 150) : QColor(110, 110, 110));
    p.drawImage(c.At.topLeft(), c.Image);
    p.setFont(Font(10));
    p.setPen(Qt::white);
    p.drawText(QRect(c.At.left(), c.At.top() + c.Image.height(), 200, labelH), Qt::AlignLeft | Qt::AlignVCenter, c.Name);
  }
  p.end();
  return sheet.save(outPng) ? 0 : Fail("cannot write " + outPng.toStdString());
}

// Finds a file below dir whatever the letter case of its path.
QString FindNoCase(const QString& dir, const QString& rel) {
  QString cur = dir;
  // Goes down one path part at a time and continues with the spelling found on disk. The first
  // match is taken; if a part is missing the result is an empty string, which callers test or pass
  // on to LoadKeyed.
  for (const QString& part : rel.split('/')) {
    bool found = false;
    for (const QString& e : QDir(cur).entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
      if (e.compare(part, Qt::CaseInsensitive) == 0) {
        cur += "/" + e;
        found = true;
        break;
      }
    if (!found) return {};
  }
  return cur;
}

int Mockup(const QString& dataDir, const QString& skin, const QString& outPng) {
  const QString skinDir = FindNoCase(dataDir, "Skins/" + skin);
  if (skinDir.isEmpty()) return Fail("no skin " + skin.toStdString());
  auto pic = [&](const QString& rel) {
    // A missing picture is only reported. The empty image draws nothing, so the mock-up is still
    // finished and shows a gap.
    QImage img = LoadKeyed(FindNoCase(skinDir, rel + ".bmp"));
    if (img.isNull()) std::fprintf(stderr, "missing %s\n", rel.toStdString().c_str());
    return img;
  };
  std::vector<QPoint> at;
  QFile cf(dataDir + "/coordinates.txt");
  if (!cf.open(QIODevice::ReadOnly)) return Fail("no coordinates.txt");
  for (const QByteArray& line : cf.readAll().split('\n')) {
    const QList<QByteArray> xy = line.simplified().split(' ');
    // The text after the last line break is empty and gives fewer than two parts, so it is
    // skipped. The factor 30 turns units into pixels.
    if (xy.size() >= 2) at.push_back({xy[0].toInt() * 30, xy[1].toInt() * 30});
  }
  auto tileFor = [](int i) -> QString {
    switch (i) {
      case 0: return "Misc/start";
      case 2: case 17: case 33: return "Misc/chest";
      case 4: case 38: return "Misc/tax";
      case 5: case 15: case 25: case 35: return "Misc/starport";
      case 7: case 22: case 36: return "Misc/chance";
      case 10: return "Misc/jail_out";
      case 12: return "Misc/electro";
      case 20: return "Misc/park";
      case 28: return "Misc/water";
      case 30: return "Misc/jail_in";
    }
    // Colour group by square number. The zeros belong to squares that the switch above has already
    // answered, so they never reach the file name.
    static const int group[40] = {0, 1, 0, 1, 0, 0, 2, 0, 2, 2, 0, 3, 0, 3, 3, 0, 4, 0, 4, 4,
                                  0, 5, 0, 5, 5, 0, 6, 6, 0, 6, 0, 7, 7, 0, 7, 0, 0, 8, 0, 8};
    return "Grounds/" + QString::number(group[i]);
  };
  QImage screen = Canvas(800, 600, Qt::black);
  QPainter p(&screen);
  p.drawImage(0, 0, pic("Misc/back_gnd"));
  p.drawImage(0, 479, pic("Misc/toolbar"));
  const int tokens[4] = {1, 4, 5, 6};
  for (int k = 0; k < 4; ++k) {
    const int x = 222 + 90 * k;
    p.drawImage(x, 527, pic(QString("Players/big_%1").arg(tokens[k])));
    p.setFont(Font(12));
    p.setPen(Qt::white);
    const QString name = QString("Player %1").arg(k + 1), money = QString::number(1500 - 230 * k);
    const QFontMetrics fm(p.font());
    p.fillRect(QRect(x + 8, 535, fm.horizontalAdvance(name), fm.height()), Qt::black);
    p.drawText(QRect(x + 8, 535, 80, fm.height()), Qt::AlignLeft | Qt::AlignTop, name);
    p.fillRect(QRect(x + 8, 565, fm.horizontalAdvance(money), fm.height()), Qt::black);
    p.drawText(QRect(x + 8, 565, 80, fm.height()), Qt::AlignLeft | Qt::AlignTop, money);
    // The net goes over every card except the first, which shows player 1 as the one on turn.
    if (k > 0) p.drawImage(x, 527, pic("Misc/net"));
  }
  p.drawImage(582, 527, pic("Grounds/3"));
  p.drawImage(642, 530, pic("Misc/house"));
  p.fillRect(QRect(642, 501, 79, 29), Qt::black);
  p.fillRect(QRect(721, 501, 70, 29), Qt::black);
  p.fillRect(QRect(721, 530, 70, 57), Qt::black);
  p.setFont(Font(9));
  p.setPen(Qt::white);
  p.drawText(653, 516, "Price: 140");
  for (int n = 0; n < 5; ++n) p.drawText(731, 540 + n * 9, QString("%1   %2").arg((n + 1) * 100).arg(50 * (n + 1)));
  // Layers follow one another on each tile: picture, flag, mortgage mark, buildings. The mark has
  // to come after the flag because both use the lower half.
  for (int i = 0; i < 40 && i < int(at.size()); ++i) {
    p.drawImage(at[size_t(i)], pic(tileFor(i)));
    if (i == 11 || i == 13 || i == 14 || i == 6) p.drawImage(at[size_t(i)] + QPoint(0, 30), pic("Flags/2"));
    if (i == 13) p.drawImage(at[size_t(i)] + QPoint(0, 30), pic("Flags/mask"));
    if (i == 11) p.drawImage(at[size_t(i)], pic("House/house_3"));
    if (i == 14) p.drawImage(at[size_t(i)], pic("House/house_5"));
    if (i == 6) p.drawImage(at[size_t(i)], pic("House/house_1"));
    if (i == 25) p.drawImage(at[size_t(i)] + QPoint(0, 30), pic("Flags/1"));
  }
  // Tokens are drawn after all tiles, since those moved 20 pixels sideways reach into the next
  // square and would be painted over by it.
  p.drawImage(at[11] + QPoint(-20, 0), pic("Players/player_1"));
  p.drawImage(at[11] + QPoint(20, 0), pic("Players/player_4"));
  p.drawImage(at[11] + QPoint(0, 10), pic("Players/player_5"));
  p.drawImage(at[25], pic("Players/player_6"));
  p.drawImage(at[0] + QPoint(-20, 0), pic("Players/player_2"));
  p.drawImage(at[0] + QPoint(20, 0), pic("Players/player_3"));
  const char* left[4] = {"exit_1", "trade_2", "usecard_1", "end_1"};
  const char* right[4] = {"options_1", "buy_1", "pay_1", "wait_1"};
  for (int r = 0; r < 4; ++r) {
    p.drawImage(8, 488 + 27 * r, pic(QString("Buttons/") + left[r]));
    p.drawImage(84, 488 + 27 * r, pic(QString("Buttons/") + right[r]));
  }
  p.drawImage(158, 518, pic("Buttons/dice_01"));
  p.drawImage(160, 575, pic("Dice/4"));
  p.drawImage(190, 575, pic("Dice/6"));
  // Painted after the square card's contents, so the open chance card lies on top of them.
  p.drawImage(642, 501, pic("chance/8"));
  p.drawImage(590, 535, pic("Buttons/ok_2"));
  p.end();
  // The title screen beside it, with the middle button lit.
  QImage title = Canvas(800, 600, Qt::black);
  QPainter t(&title);
  t.drawImage(0, 0, pic("Misc/logo"));
  t.drawImage(340, 250, pic("Buttons/new_1"));
  t.drawImage(340, 322, pic("Buttons/load_2"));
  t.drawImage(340, 394, pic("Buttons/close_1"));
  t.end();
  QString titlePng = outPng;
  titlePng.replace(".png", "-title.png");
  if (!title.save(titlePng)) return Fail("cannot write " + titlePng.toStdString());
  return screen.save(outPng) ? 0 : Fail("cannot write " + outPng.toStdString());
}

}  // namespace

int main(int argc, char** argv) {
  // The generator paints text, which needs a GUI application but no screen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The platform is read when this object is created, so the variable has to be set before it. A
  // value the user has already set is kept. Fonts and text painting need the object to exist.
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() == 4 && args[1] == "--sheet") return Sheet(args[2], args[3]);
  if (args.size() == 5 && args[1] == "--mockup") return Mockup(args[2], args[3], args[4]);
  // A single argument that begins with two dashes falls through to the usage text, so a mistyped
  // option is not taken for an output folder.
  if (args.size() == 2 && !args[1].startsWith("--")) return WriteData(args[1]);
  std::fprintf(stderr,
               "usage: zelvoria-skingen OUTDIR\n"
               "       zelvoria-skingen --sheet SKINDIR OUT.png\n"
               "       zelvoria-skingen --mockup DATADIR SKIN OUT.png\n");
  return 2;
}
