// Review helpers: every picture of a skin on one sheet, and a rough board mock-up.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "game/squares.h"
#include "tools/skingen/skingen.h"

namespace skingen {

namespace {

// Returns the picture with its key colour made transparent, or a null image after printing the
// reader's error. Callers test isNull to decide whether that is fatal: Sheet stops, Mockup carries
// on.
QImage LoadKeyed(const QString& path) {
  // A reader object is used rather than loading straight into a QImage because it can say why a
  // read failed.
  QImageReader reader(path);
  QImage img = reader.read();
  if (img.isNull()) {
    std::fprintf(stderr, "%s: %s\n", path.toStdString().c_str(), reader.errorString().toStdString().c_str());
    return img;
  }
  // The loop below treats a row as 32-bit pixels and needs an alpha channel to clear, and a 24-bit
  // bitmap offers neither.
  img = img.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < img.height(); ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(img.scanLine(y));
    // The mask ignores alpha, so an opaque key pixel 0xFFFF00FF matches and becomes 0. The match
    // is exact: Keyed gives painted fuchsia a green of 1, so 0xFF01FF stays visible.
    for (int x = 0; x < img.width(); ++x)
      if ((row[x] & 0xFFFFFF) == 0xFF00FF) row[x] = 0;
  }
  return img;
}

// Finds a file below dir whatever the letter case of its path.
QString FindNoCase(const QString& dir, const QString& rel) {
  // Walks down one path part at a time and keeps the spelling found on disk: "Grounds/3.bmp"
  // resolves to "grounds/3.bmp" in a lower-case skin. If two entries differ only by case, the
  // first one listed wins.
  QString cur = dir;
  for (const QString& part : rel.split('/')) {
    bool found = false;
    for (const QString& e : QDir(cur).entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
      if (e.compare(part, Qt::CaseInsensitive) == 0) {
        cur += "/" + e;
        found = true;
        break;
      }
    // A part without a match ends the search with an empty string, which Mockup tests for the skin
    // folder.
    if (!found) return {};
  }
  return cur;
}

}  // namespace

// Works in two passes: the first loads the pictures and places them in rows, which gives the
// sheet's height, and the second paints them. Returns 0, or 1 through Fail.
int Sheet(const QString& skinArg, const QString& outPng) {
  const QString skinDir = QDir(skinArg).absolutePath();
  QStringList files;
  QDirIterator it(skinDir, {"*.bmp", "*.BMP"}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) files << QDir(skinDir).relativeFilePath(it.next());
  // Sorting by relative path keeps a folder's pictures together, which the row break on a change
  // of folder relies on; the directory iterator promises no order.
  files.sort(Qt::CaseInsensitive);
  if (files.isEmpty()) return Fail("no pictures in " + skinDir.toStdString());
  const int width = 1640, pad = 8, labelH = 13;
  // At covers the picture and the label strip below it, and can be wider than the picture itself.
  struct TCell {
    QString Name;
    QImage Image;
    QRect At;
  };
  std::vector<TCell> cells;
  // x and y are where the next cell goes; rowH is the tallest cell so far in the current row.
  int x = pad, y = pad, rowH = 0;
  QString lastDir;
  for (const QString& f : files) {
    QImage img = LoadKeyed(skinDir + "/" + f);
    if (img.isNull()) return Fail("cannot read " + f.toStdString());
    const QString dir = QFileInfo(f).path();
    // Full-width pictures are halved to fit beside others: 800 x 600 becomes 400 x 300, and 800 x
    // 121 becomes 400 x 60.
    if (img.width() > 400) img = img.scaled(img.width() / 2, img.height() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Narrow pictures still get 70 pixels so that their labels have some room: a 60 x 30 flag
    // takes a 70 x 43 cell.
    const int w = std::max(img.width(), 70), h = img.height() + labelH;
    // A new row starts when the folder changes or the cell would cross the right margin. The empty
    // lastDir keeps the first picture from opening a second row. After a row of flags, a new
    // folder moves y down by 43 + 8 + 10 = 61.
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
  // y is still the top of the last row, so that row's height has to be added.
  QImage sheet = Canvas(width, y + rowH + pad, QColor(64, 64, 72));
  QPainter p(&sheet);
  Begin(p);
  for (const TCell& c : cells) {
    // A checkerboard shows where a picture is keyed.
    const QRect pic(c.At.topLeft(), c.Image.size());
    // QRect's right and bottom are inclusive, hence the + 1 when a square is cut at the edge: a
    // picture 74 wide at x 8 has right 81, and its last column starts at 80 and is 2 wide.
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

// Builds the screen from the files of a finished data folder, not from the painters, so wrong
// names and positions show up too. A missing picture is reported and left out, while a missing
// skin folder or coordinates.txt ends the run.
int Mockup(const QString& dataDir, const QString& skin, const QString& outPng) {
  const QString skinDir = FindNoCase(dataDir, "Skins/" + skin);
  if (skinDir.isEmpty()) return Fail("no skin " + skin.toStdString());
  // Can return a null image, which QPainter::drawImage ignores, so the rest of the screen is still
  // drawn.
  auto pic = [&](const QString& rel) {
    QImage img = LoadKeyed(FindNoCase(skinDir, rel + ".bmp"));
    if (img.isNull()) std::fprintf(stderr, "missing %s\n", rel.toStdString().c_str());
    return img;
  };
  std::vector<QPoint> at;
  QFile cf(dataDir + "/coordinates.txt");
  if (!cf.open(QIODevice::ReadOnly)) return Fail("no coordinates.txt");
  // Positions are stored in units of 30 pixels: "4 2" becomes (120, 60). The empty piece after the
  // last newline splits into a single field and is skipped.
  for (const QByteArray& line : cf.readAll().split('\n')) {
    const QList<QByteArray> xy = line.simplified().split(' ');
    if (xy.size() >= 2) at.push_back({xy[0].toInt() * 30, xy[1].toInt() * 30});
  }
  auto tileFor = [](int i) -> QString {
    switch (SquareKind(i)) {
      case TSquareKind::Start: return "Misc/start";
      case TSquareKind::Chest: return "Misc/chest";
      case TSquareKind::IncomeTax: case TSquareKind::LuxuryTax: return "Misc/tax";
      case TSquareKind::Starport: return "Misc/starport";
      case TSquareKind::Chance: return "Misc/chance";
      case TSquareKind::Jail: return "Misc/jail_out";
      case TSquareKind::Electro: return "Misc/electro";
      case TSquareKind::Parking: return "Misc/park";
      case TSquareKind::Water: return "Misc/water";
      case TSquareKind::GoToJail: return "Misc/jail_in";
      case TSquareKind::Street: break;
    }
    // Streets leave the switch through break and take the tile of their colour group.
    return "Grounds/" + QString::number(SquareGroup(i));
  };
  QImage screen = Canvas(800, 600, Qt::black);
  QPainter p(&screen);
  p.drawImage(0, 0, pic("Misc/back_gnd"));
  // The toolbar is 121 high, so starting at 479 it ends exactly at the screen's bottom edge, 600.
  p.drawImage(0, 479, pic("Misc/toolbar"));
  const int tokens[4] = {1, 4, 5, 6};
  for (int k = 0; k < 4; ++k) {
    // Toolbar paints the seat wells at 220 + 90 * k, 84 wide, so an 80-wide card starts 2 pixels
    // further in.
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
    // Seats after the first are veiled with the top-left colour of the net picture at alpha 150.
    if (k > 0) p.fillRect(QRect(x, 527, 80, 60), WithAlpha(pic("Misc/net").pixelColor(0, 0), 150));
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
  // Later pictures cover earlier ones, so the tile comes first. Flags and the mortgage mask are 30
  // high and go 30 lower, onto the lower half of the 60-pixel square; buildings use the full
  // square.
  for (int i = 0; i < 40 && i < int(at.size()); ++i) {
    p.drawImage(at[size_t(i)], pic(tileFor(i)));
    if (i == 11 || i == 13 || i == 14 || i == 6) p.drawImage(at[size_t(i)] + QPoint(0, 30), pic("Flags/2"));
    // Drawn after the flag, yet the owner stays readable: the hatch is clipped at x 36 and no
    // pennant reaches left of 37.
    if (i == 13) p.drawImage(at[size_t(i)] + QPoint(0, 30), pic("Flags/mask"));
    if (i == 11) p.drawImage(at[size_t(i)], pic("House/house_3"));
    if (i == 14) p.drawImage(at[size_t(i)], pic("House/house_5"));
    if (i == 6) p.drawImage(at[size_t(i)], pic("House/house_1"));
    if (i == 25) p.drawImage(at[size_t(i)] + QPoint(0, 30), pic("Flags/1"));
  }
  // Three tokens share this square, shifted by 20 sideways or 10 down so that all can be seen.
  p.drawImage(at[11] + QPoint(-20, 0), pic("Players/player_1"));
  p.drawImage(at[11] + QPoint(20, 0), pic("Players/player_4"));
  p.drawImage(at[11] + QPoint(0, 10), pic("Players/player_5"));
  p.drawImage(at[25], pic("Players/player_6"));
  p.drawImage(at[0] + QPoint(-20, 0), pic("Players/player_2"));
  p.drawImage(at[0] + QPoint(20, 0), pic("Players/player_3"));
  const char* left[4] = {"exit_1", "trade_2", "usecard_1", "end_1"};
  const char* right[4] = {"options_1", "buy_1", "pay_1", "wait_1"};
  // Buttons are 74 x 25, so steps of 27 down and 76 across leave gaps of 2 pixels.
  for (int r = 0; r < 4; ++r) {
    p.drawImage(8, 488 + 27 * r, pic(QString("Buttons/") + left[r]));
    p.drawImage(84, 488 + 27 * r, pic(QString("Buttons/") + right[r]));
  }
  p.drawImage(158, 518, pic("Buttons/dice_01"));
  p.drawImage(160, 575, pic("Dice/4"));
  p.drawImage(190, 575, pic("Dice/6"));
  p.drawImage(642, 501, pic("chance/8"));
  p.drawImage(590, 535, pic("Buttons/ok_2"));
  p.end();
  // The title screen beside it, with the middle button lit.
  QImage title = Canvas(800, 600, Qt::black);
  QPainter t(&title);
  t.drawImage(0, 0, pic("Misc/logo"));
  // Buttons 60 high at steps of 72 leave gaps of 12.
  t.drawImage(340, 250, pic("Buttons/new_1"));
  t.drawImage(340, 322, pic("Buttons/load_2"));
  t.drawImage(340, 394, pic("Buttons/close_1"));
  t.end();
  QString titlePng = outPng;
  // The title screen goes beside the board picture: "board.png" gives "board-title.png".
  titlePng.replace(".png", "-title.png");
  if (!title.save(titlePng)) return Fail("cannot write " + titlePng.toStdString());
  return screen.save(outPng) ? 0 : Fail("cannot write " + outPng.toStdString());
}

}  // namespace skingen
