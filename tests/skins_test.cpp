// Checks the generated data folder: every skin file the game loads, at the
// size its screen place leaves, plus the board ring, the names and the click.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace {

const QString kData = QStringLiteral(ZELVORIA_DATA_DIR);
const QString kGenerator = QStringLiteral(ZELVORIA_SKINGEN);

// One row covers files that share a folder and a size in pixels; Names leave out the .bmp ending,
// which the picture test appends.
struct TExpected {
  const char* Dir;
  std::vector<std::string> Names;
  int W, H;
};

std::vector<std::string> Numbered(const std::string& prefix, int from, int to) {
  std::vector<std::string> v;
  for (int i = from; i <= to; ++i) v.push_back(prefix + std::to_string(i));
  return v;
}

std::vector<std::string> Pairs(const std::vector<std::string>& stems) {
  std::vector<std::string> v;
  for (const std::string& s : stems) {
    v.push_back(s + "_1");
    v.push_back(s + "_2");
  }
  return v;
}

// The files the skin loader and the start dialog read, with their sizes.
const std::vector<TExpected>& SkinTable() {
  // Built on the first call and shared by reference afterwards. The rows add up to 148 pictures
  // per skin, and the file count in OutputIsDeterministic rests on that sum, so a new row changes
  // both.
  static const std::vector<TExpected> table = {
      {"Misc", {"net"}, 80, 60},
      {"Misc",
       {"big_jail_out", "big_electro", "big_jail_in", "big_start", "big_inctax", "big_luxtax", "big_starport",
        "big_water", "big_park", "big_chest", "big_chance", "bankrupt"},
       158, 99},
      {"Misc", {"back_gnd", "logo"}, 800, 600},
      {"Misc", {"toolbar", "trade", "build"}, 800, 121},
      {"Misc", {"water", "electro", "park", "jail_out", "jail_in", "chance", "tax", "starport", "chest", "start"}, 60, 60},
      {"Misc", {"house"}, 79, 69},
      {"Players", {"bank"}, 80, 60},
      {"Players", Numbered("player_", 1, 6), 60, 60},
      {"Players", Numbered("big_", 1, 6), 80, 60},
      {"Players", Numbered("small_", 1, 6), 28, 36},
      {"Flags", {"mask", "1", "2", "3", "4", "5", "6"}, 60, 30},
      {"House", Numbered("house_", 0, 5), 60, 60},
      {"Grounds", Numbered("", 1, 8), 60, 60},
      {"Buttons", Pairs({"exit", "options", "trade", "buy", "usecard", "pay", "wait", "end"}), 74, 25},
      {"Buttons", {"dice_01", "dice_02"}, 64, 57},
      {"Buttons", Pairs({"ok"}), 48, 30},
      {"Buttons", Pairs({"new", "load", "close"}), 200, 60},
      {"Buttons", Pairs({"cancel"}), 130, 37},
      {"Buttons", {"mortgage", "unmortgage"}, 88, 20},
      {"Buttons", {"select"}, 20, 20},
      {"cc", Numbered("", 1, 10), 158, 99},
      {"chance", Numbered("", 1, 10), 158, 99},
      {"Dice", Numbered("", 1, 6), 28, 22},
      {"trade", Pairs({"1000", "500", "200", "100", "50", "10"}), 40, 22},
      {"trade", Pairs({"ok", "cancel", "propose"}), 100, 20},
      {"trade", Pairs({"LArrow", "RArrow"}), 20, 22},
  };
  return table;
}

// Resolves a relative path one part at a time, ignoring letter case as the game does.
QString FindNoCase(const QString& dir, const QString& rel) {
  QString cur = dir;
  for (const QString& part : rel.split('/')) {
    bool found = false;
    for (const QString& e : QDir(cur).entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
      if (e.compare(part, Qt::CaseInsensitive) == 0) {
        cur += "/" + e;
        found = true;
        break;
      }
    }
    // A null string stands for a missing part. Callers test it with isEmpty() or hand it to
    // QImage, which then yields a null picture with an empty painted box.
    if (!found) return {};
  }
  return cur;
}

QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Puts a little-endian number together from its last byte down: the hex bytes 18 00 give 24. The
// caller must have checked that the bytes lie within b, and four are the most v can hold. Without
// the uint8_t cast a signed char such as 0xF0 would widen to 0xFFFFFFF0 and spoil the higher
// bytes.
uint32_t Le(const QByteArray& b, int at, int bytes) {
  uint32_t v = 0;
  for (int k = bytes - 1; k >= 0; --k) v = (v << 8) | uint8_t(b[at + k]);
  return v;
}

// Makes alpha the mark of a painted pixel: key pixels become 0, and the rest keep the full alpha
// that a 24-bit picture gains in the conversion. The comparison masks alpha off, so only the
// colour decides.
QImage ToKeyedArgb(const QImage& img) {
  QImage a = img.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if ((a.pixel(x, y) & 0xFFFFFF) == 0xFF00FF) a.setPixel(x, y, 0);
  return a;
}

// Box of the pixels that are not the fuchsia key.
QRect PaintedBox(const QImage& img) {
  const QImage a = ToKeyedArgb(img);
  // Starts null, and uniting a null rectangle with a pixel gives just that pixel; a picture of
  // nothing but key colour returns an empty box.
  QRect box;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (qAlpha(a.pixel(x, y)) != 0) box |= QRect(x, y, 1, 1);
  return box;
}

class SkinFiles : public ::testing::TestWithParam<const char*> {};

TEST_P(SkinFiles, EveryPictureIsA24BitBitmapOfItsSize) {
  const QString skin = kData + "/Skins/" + GetParam();
  ASSERT_TRUE(QDir(skin).exists()) << skin.toStdString();
  for (const TExpected& e : SkinTable()) {
    for (const std::string& name : e.Names) {
      const QString rel = QString(e.Dir) + "/" + QString::fromStdString(name) + ".bmp";
      SCOPED_TRACE(rel.toStdString());
      const QString path = FindNoCase(skin, rel);
      ASSERT_FALSE(path.isEmpty()) << "missing";
      const QByteArray b = ReadAll(path);
      // The file header takes 14 bytes and the info header 40. A shorter file must stop the test
      // here, since the reads below reach up to offset 33.
      ASSERT_GE(b.size(), 54);
      EXPECT_EQ(b.left(2), QByteArray("BM"));
      EXPECT_EQ(Le(b, 2, 4), uint32_t(b.size()));
      EXPECT_EQ(Le(b, 28, 2), 24u) << "bits per pixel";
      EXPECT_EQ(Le(b, 30, 4), 0u) << "compression";
      EXPECT_EQ(int(Le(b, 18, 4)), e.W);
      // Read as signed: a bitmap stored top row first has a negative height and fails here.
      EXPECT_EQ(int(Le(b, 22, 4)), e.H);
      const QImage img(path);
      ASSERT_FALSE(img.isNull());
      EXPECT_EQ(img.size(), QSize(e.W, e.H));
    }
  }
  const QString names = FindNoCase(skin, "names.txt");
  ASSERT_FALSE(names.isEmpty());
  QList<QByteArray> lines = ReadAll(names).split('\n');
  // A closing newline leaves one empty piece after the split. Only that one is dropped, so a blank
  // name among the 40 still shows up below.
  if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
  ASSERT_EQ(lines.size(), 40);
  for (QByteArray line : lines) {
    if (line.endsWith('\r')) line.chop(1);
    EXPECT_FALSE(line.isEmpty());
    EXPECT_LE(line.size(), 20) << line.toStdString();
  }
}

// A token stands in its tile's lower left, beside the owner's pennant (from
// x 37) and below most of the domes, narrow enough for two to share a tile
// 12 px either side of its place; flags leave the tile's planet visible.
TEST_P(SkinFiles, TokensStandClearOfThePennantAndFlagsMostlyClear) {
  const QString skin = kData + "/Skins/" + GetParam();
  for (int n = 1; n <= 6; ++n) {
    SCOPED_TRACE(n);
    const QRect box = PaintedBox(QImage(FindNoCase(skin, QString("Players/player_%1.bmp").arg(n))));
    ASSERT_FALSE(box.isEmpty());
    EXPECT_LE(box.width(), 24);
    EXPECT_LT(box.right(), 37);
    EXPECT_GE(box.top(), 18);
    const QImage flag = ToKeyedArgb(QImage(FindNoCase(skin, QString("Flags/%1.bmp").arg(n))));
    int painted = 0;
    for (int y = 0; y < flag.height(); ++y)
      for (int x = 0; x < flag.width(); ++x) painted += qAlpha(flag.pixel(x, y)) != 0;
    EXPECT_LT(painted, flag.width() * flag.height() / 3);
  }
}

// Colour is never the only sign: every token and every owner's flag has an
// outline of its own, so seats differ in shape too (in greyscale, or to a
// player who cannot tell the colours apart).
TEST_P(SkinFiles, TokensAndFlagsDifferInShape) {
  const QString skin = kData + "/Skins/" + GetParam();
  for (const char* pattern : {"Players/player_%1.bmp", "Flags/%1.bmp"}) {
    std::vector<QImage> masks;
    for (int n = 1; n <= 6; ++n) {
      const QImage picture = ToKeyedArgb(QImage(FindNoCase(skin, QString(pattern).arg(n))));
      // One bit per pixel drops the colour, so two pictures with one outline in different colours
      // compare equal. The new image starts with undefined pixels; the loop sets each of them.
      QImage mask(picture.size(), QImage::Format_Mono);
      for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) mask.setPixel(x, y, qAlpha(picture.pixel(x, y)) != 0);
      masks.push_back(mask);
    }
    for (int a = 0; a < 6; ++a)
      for (int b = a + 1; b < 6; ++b) EXPECT_NE(masks[a], masks[b]) << pattern << " " << a + 1 << " " << b + 1;
  }
}

// The faces are drawn at (160, 575) and (190, 575): each stays in its 30
// columns and ends above the toolbar's bottom frame (row 599) with a row to
// spare, so its outline shows whole.
TEST_P(SkinFiles, DiceFitTheirRoom) {
  const QString skin = kData + "/Skins/" + GetParam();
  for (int n = 1; n <= 6; ++n) {
    SCOPED_TRACE(n);
    const QRect box = PaintedBox(QImage(FindNoCase(skin, QString("Dice/%1.bmp").arg(n))));
    ASSERT_FALSE(box.isEmpty());
    // The room spans rows 575 to 597: row 598 is the spare one and 599 the frame. The box moves
    // from picture to screen coordinates before the test.
    for (int x : {160, 190}) EXPECT_TRUE(QRect(x, 575, 30, 23).contains(box.translated(x, 575)));
  }
}

// The game writes a seat's name and money on its card's two bands, each on
// the colour it reads from the band's middle row: each band is one colour
// all over, so no box shows and nothing of the token lies under a word. The
// net is the one shade the cards of the seats not on turn fade into.
TEST_P(SkinFiles, CardsKeepPlainBandsForNameAndMoney) {
  const QString skin = kData + "/Skins/" + GetParam();
  const QRect bands[] = {QRect(2, 2, 76, 16), QRect(2, 41, 48, 17)};
  for (int n = 1; n <= 6; ++n) {
    const QImage card(FindNoCase(skin, QString("Players/big_%1.bmp").arg(n)));
    ASSERT_FALSE(card.isNull()) << n;
    for (const QRect& band : bands) {
      std::set<QRgb> colours;
      for (int y = band.top(); y <= band.bottom(); ++y)
        for (int x = band.left(); x <= band.right(); ++x) colours.insert(card.pixel(x, y));
      EXPECT_EQ(colours.size(), 1u) << "card " << n << " band at y " << band.top();
    }
  }
  const QImage net = ToKeyedArgb(QImage(FindNoCase(skin, "Misc/net.bmp")));
  std::set<QRgb> shades;
  for (int y = 0; y < net.height(); ++y)
    for (int x = 0; x < net.width(); ++x) shades.insert(net.pixel(x, y));
  EXPECT_EQ(shades.size(), 1u);
  EXPECT_NE(qAlpha(*shades.begin()), 0) << "the net is no key";
}

INSTANTIATE_TEST_SUITE_P(BothSkins, SkinFiles, ::testing::Values("space", "daylight"));

TEST(SkinFolders, SecondSkinSpellsFoldersInAnotherCase) {
  bool differs = false;
  // One folder is enough: its exact path must be absent while the search without case finds it.
  // That takes a file system that tells letter case apart.
  for (const TExpected& e : SkinTable())
    differs |= !QDir(kData + "/Skins/daylight/" + e.Dir).exists() &&
               !FindNoCase(kData + "/Skins/daylight", e.Dir).isEmpty();
  EXPECT_TRUE(differs);
}

TEST(BoardLayout, FortyAdjacentTilesWithoutOverlapInsideTheBoard) {
  QList<QByteArray> lines = ReadAll(kData + "/coordinates.txt").split('\n');
  if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
  ASSERT_EQ(lines.size(), 40);
  std::vector<QRect> tiles;
  for (const QByteArray& line : lines) {
    const QList<QByteArray> xy = line.simplified().split(' ');
    ASSERT_GE(xy.size(), 2) << line.toStdString();
    bool okX = false, okY = false;
    const int x = xy[0].toInt(&okX), y = xy[1].toInt(&okY);
    ASSERT_TRUE(okX && okY) << line.toStdString();
    // The file counts in half tiles of 30 px: a line "2 5" puts a tile at (60, 150), and
    // neighbours differ by 2 in one number.
    tiles.push_back(QRect(x * 30, y * 30, 60, 60));
  }
  // The board ends at row 478; the toolbar picture, 121 high, fills the rows from 479 to 599.
  const QRect board(0, 0, 800, 479);
  for (size_t i = 0; i < tiles.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(board.contains(tiles[i]));
    for (size_t j = 0; j < i; ++j) EXPECT_FALSE(tiles[i].intersects(tiles[j])) << "overlaps " << j;
    const QRect& next = tiles[(i + 1) % tiles.size()];  // the ring closes on Start
    const int dx = std::abs(next.x() - tiles[i].x()), dy = std::abs(next.y() - tiles[i].y());
    EXPECT_TRUE((dx == 60 && dy == 0) || (dx == 0 && dy == 60)) << "next tile is not beside it";
  }
}

TEST(ClickSound, IsShortQuietMonoPcmStartingAndEndingAtRest) {
  const QByteArray w = ReadAll(FindNoCase(kData, "Sound/button.wav"));
  // The offsets below assume the plain layout: a 16-byte format chunk, then the data chunk at 36
  // and samples from 44.
  ASSERT_GE(w.size(), 44);
  EXPECT_EQ(w.mid(0, 4), QByteArray("RIFF"));
  EXPECT_EQ(Le(w, 4, 4), uint32_t(w.size() - 8));
  EXPECT_EQ(w.mid(8, 8), QByteArray("WAVEfmt "));
  EXPECT_EQ(Le(w, 20, 2), 1u) << "PCM";
  EXPECT_EQ(Le(w, 22, 2), 1u) << "mono";
  const uint32_t rate = Le(w, 24, 4);
  EXPECT_EQ(Le(w, 28, 4), rate * 2) << "byte rate";
  EXPECT_EQ(Le(w, 32, 2), 2u) << "block align";
  EXPECT_EQ(Le(w, 34, 2), 16u);
  ASSERT_EQ(w.mid(36, 4), QByteArray("data"));
  const uint32_t bytes = Le(w, 40, 4);
  // Keeps the sample reads inside the file, so it must come before the loop.
  ASSERT_EQ(bytes + 44, uint32_t(w.size()));
  const uint32_t n = bytes / 2;
  const double ms = 1000.0 * n / rate;
  EXPECT_GE(ms, 15.0);
  EXPECT_LE(ms, 60.0);
  int peak = 0;
  // The int16_t cast brings the sign back: 0xFF38 reads as 65336 and becomes -200. Widening to int
  // before abs lets -32768 turn into 32768.
  for (uint32_t i = 0; i < n; ++i) peak = std::max(peak, std::abs(int(int16_t(Le(w, 44 + int(2 * i), 2)))));
  EXPECT_GT(peak, 2000) << "audible";
  EXPECT_LT(peak, 32000) << "not clipped";
  EXPECT_LT(std::abs(int(int16_t(Le(w, 44, 2)))), 200) << "soft start";
  EXPECT_LT(std::abs(int(int16_t(Le(w, 44 + int(2 * (n - 1)), 2)))), 200) << "soft end";
}

// OutputIsDeterministic lists files only, so an absent empty folder would go unnoticed there.
TEST(DataFolder, HasASaveFolder) { EXPECT_TRUE(QDir(kData + "/Save").exists()); }

// Same bytes on every run: a second generation into a fresh folder matches.
TEST(Generator, OutputIsDeterministic) {
  QTemporaryDir tmp;
  ASSERT_TRUE(tmp.isValid());
  QProcess gen;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("ASAN_OPTIONS", "detect_leaks=0");
  gen.setProcessEnvironment(env);
  gen.start(kGenerator, {tmp.path()});
  ASSERT_TRUE(gen.waitForFinished(120000));
  ASSERT_EQ(gen.exitCode(), 0) << gen.readAllStandardError().toStdString();
  std::set<QString> seen;
  QDirIterator it(tmp.path(), QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    const QString rel = QDir(tmp.path()).relativeFilePath(path);
    seen.insert(rel);
    EXPECT_EQ(ReadAll(path), ReadAll(kData + "/" + rel)) << rel.toStdString();
  }
  EXPECT_EQ(seen.size(), 304u)
      << "two skins of 151 files (German names and the word-free marker included), coordinates and the click";
}

}  // namespace
