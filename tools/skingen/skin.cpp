// The skin's file table and the writer of the whole data folder.

#include <QDir>
#include <QFile>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "game/squares.h"
#include "game/state.h"

#include "tools/skingen/skingen.h"

namespace skingen {

namespace {

// One file to write. Dir and Name carry the mixed-case spelling and no extension; WriteSkin adds
// ".bmp" and lowers the case where asked.
struct TPicture {
  QString Dir, Name;
  QImage Image;
};

// Paints the whole skin in memory before anything is written. A Dir and Name pair must be unique
// even when case is ignored, because WriteSkin may lower both and a later picture would overwrite
// an earlier one.
std::vector<TPicture> SkinPictures(const TPalette& pal) {
  std::vector<TPicture> out;
  auto add = [&](const QString& dir, const QString& name, QImage img) { out.push_back({dir, name, std::move(img)}); };

  // The square card's big pictures: the game writes each square's name and
  // rules on them.
  auto big = [&](ESpecial k) { return BigPicture(pal, k); };

  add("Misc", "net", Net(pal));
  add("Misc", "big_jail_out", big(kJailOut));
  add("Misc", "big_electro", big(kElectro));
  add("Misc", "big_jail_in", big(kJailIn));
  add("Misc", "big_start", big(kStart));
  add("Misc", "back_gnd", Background(pal));
  add("Misc", "toolbar", Toolbar(pal));
  // The two taxes have separate big pictures but share the single tile "tax" below, which Mockup
  // draws for both squares.
  add("Misc", "big_inctax", big(kTax));
  add("Misc", "big_luxtax", big(kLuxTax));
  add("Misc", "big_starport", big(kStarport));
  add("Misc", "logo", Logo(pal));
  add("Misc", "big_water", big(kWater));
  add("Misc", "big_park", big(kPark));
  add("Misc", "big_chest", big(kChest));
  add("Misc", "big_chance", big(kChance));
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
  // Token numbers run from 1 to 6 like the entries of kPlayer, and the same number ends the file
  // names of a player's token, card and small token.
  for (int n = 1; n <= 6; ++n) add("Players", QString("player_%1").arg(n), Token(pal, n));
  for (int n = 1; n <= 6; ++n) add("Players", QString("big_%1").arg(n), PlayerCard(pal, n));
  for (int n = 1; n <= 6; ++n) add("Players", QString("small_%1").arg(n), SmallToken(pal, n));

  add("Flags", "mask", MortgageMask(pal));
  for (int n = 1; n <= 6; ++n) add("Flags", QString::number(n), Flag(pal, n));
  // The number in the name is the level House takes: 0 is the empty plot, 1 to 4 are domes and 5
  // is the station.
  for (int i = 0; i <= 5; ++i) add("House", QString("house_%1").arg(i), House(pal, i));
  // Starts at 1 because entry 0 of kGroup is only a filler.
  for (int g = 1; g <= 8; ++g) add("Grounds", QString::number(g), StreetTile(pal, g));

  // The buttons' faces carry no words: the game writes them on.
  for (const char* name : {"exit", "options", "trade", "buy", "usecard", "pay", "wait", "end"})
    for (int lit = 0; lit <= 1; ++lit)
      add("Buttons", QString("%1_%2").arg(name).arg(lit + 1), Button(pal, 74, 25, lit));
  // These two names have a two-digit suffix, unlike the "_1" for plain and "_2" for lit used by
  // the other buttons.
  add("Buttons", "dice_01", DiceButton(pal, false));
  add("Buttons", "dice_02", DiceButton(pal, true));
  for (int lit = 0; lit <= 1; ++lit) {
    add("Buttons", QString("ok_%1").arg(lit + 1), Button(pal, 48, 30, lit));
    for (const char* name : {"new", "load", "close"})
      add("Buttons", QString("%1_%2").arg(name).arg(lit + 1), Button(pal, 200, 60, lit, 12));
    add("Buttons", QString("cancel_%1").arg(lit + 1), Button(pal, 130, 37, lit, 8));
  }
  // These two have a single, unlit face and therefore no suffix. Both are painted by the same
  // call, since the word that tells them apart is not in the picture.
  add("Buttons", "mortgage", Button(pal, 88, 20, false, 4));
  add("Buttons", "unmortgage", Button(pal, 88, 20, false, 4));
  add("Buttons", "select", SelectMarker(pal));

  // Card is not told the number, so the ten files of a deck come from identical calls and differ
  // in name only.
  for (int n = 1; n <= 10; ++n) add("cc", QString::number(n), Card(pal, false));
  for (int n = 1; n <= 10; ++n) add("chance", QString::number(n), Card(pal, true));
  for (int n = 1; n <= 6; ++n) add("Dice", QString::number(n), Die(pal, n));

  // The amount becomes part of the file name: 1000 gives "1000_1" and, when lit, "1000_2".
  for (int amount : {1000, 500, 200, 100, 50, 10})
    for (int lit = 0; lit <= 1; ++lit)
      add("trade", QString("%1_%2").arg(amount).arg(lit + 1), Chip(pal, amount, lit));
  // These share the names "ok" and "cancel" with pictures in Buttons but have another size; the
  // separate folder keeps them from clashing.
  for (int lit = 0; lit <= 1; ++lit) {
    for (const char* name : {"ok", "cancel", "propose"})
      add("trade", QString("%1_%2").arg(name).arg(lit + 1), Button(pal, 100, 20, lit, 4));
  }
  for (int lit = 0; lit <= 1; ++lit) {
    // The capitals inside the name survive in the space skin, while the daylight skin gets
    // "larrow_1".
    add("trade", QString("LArrow_%1").arg(lit + 1), Arrow(pal, false, lit));
    add("trade", QString("RArrow_%1").arg(lit + 1), Arrow(pal, true, lit));
  }
  return out;
}

// The marker of a skin whose pictures carry no words, with the colours the
// game writes them in.
QByteArray WordColours(const TPalette& pal) {
  // Builds the text of wordfree.txt: two comment lines, then one line per colour with its name and
  // numbers, such as "button 226 234 255" for the space skin.
  QByteArray out =
      "# The pictures of this skin carry no words: the game writes them on in the\n"
      "# player's language, in these colours (red green blue).\n";
  // The names are the file's keys, so they are part of its format. Alpha is dropped for these
  // colours, which loses nothing because both palettes define them as opaque.
  const std::pair<const char*, QColor> inks[] = {
      {"button", pal.BtnText},     {"lit", pal.LitText},          {"text", pal.Text},
      {"dim", pal.TextDim},        {"accent", pal.Accent},        {"head", pal.BigHead},
      {"body", pal.BigText},       {"caption", pal.Caption},      {"start", pal.StartCaption},
      {"danger", pal.DangerCaption}, {"port", pal.PortCaption},   {"tagline", pal.Tagline},
      {"warning", pal.Warning}};
  for (const auto& [name, c] : inks)
    out += QByteArray(name) + " " + QByteArray::number(c.red()) + " " + QByteArray::number(c.green()) + " " +
           QByteArray::number(c.blue()) + "\n";
  // Shadow is written apart from the loop because it needs its alpha as a fourth number: "shadow 0
  // 0 30 180" for the space skin.
  out += "shadow " + QByteArray::number(pal.Shadow.red()) + " " + QByteArray::number(pal.Shadow.green()) + " " +
         QByteArray::number(pal.Shadow.blue()) + " " + QByteArray::number(pal.Shadow.alpha()) + "\n";
  return out;
}

// Replaces whatever the file held. True means that it opened and that write accepted the full byte
// count; a short write counts as failure.
bool WriteFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

}  // namespace

// Returns 1 so that a caller can report and leave in one statement. main passes the value on as
// the exit code, distinct from the 2 it returns for wrong usage.
int Fail(const std::string& what) {
  std::fprintf(stderr, "zelvoria-skingen: %s\n", what.c_str());
  return 1;
}

// One skin below OUT/Skins; `lowerDirs` spells every folder in lower case,
// so the game's case-blind loading is exercised by a real skin.
int WriteSkin(const QString& out, const TPalette& pal, bool lowerDirs) {
  const QString root = out + "/Skins/" + pal.Folder;
  // Clears what an earlier run left, so a picture dropped from the table does not linger. It has
  // to come before the first write, and a folder that does not exist yet is no error because the
  // result is not tested.
  QDir(root).removeRecursively();
  for (const TPicture& pic : SkinPictures(pal)) {
    const QString dir = root + "/" + (lowerDirs ? pic.Dir.toLower() : pic.Dir);
    // Called for each picture, which is harmless because mkpath also succeeds when the folder is
    // already there.
    if (!QDir().mkpath(dir)) return Fail("cannot create " + dir.toStdString());
    // Lowering applies to the picture's folder and name, not to pal.Folder or the text files
    // below.
    const QString path = dir + "/" + (lowerDirs ? pic.Name.toLower() : pic.Name) + ".bmp";
    if (!WriteBmp(path, pic.Image)) return Fail("cannot write " + path.toStdString());
  }
  QByteArray names;
  // One line per square, in board order. The limit counts bytes, so a letter that takes two bytes
  // in UTF-8 counts twice. A bad name stops the run after the pictures have been written.
  for (const std::string& n : SquareNames()) {
    if (n.empty() || n.size() > 20) return Fail("square name '" + n + "' must have 1 to 20 characters");
    names += QByteArray::fromStdString(n) + "\n";
  }
  if (!WriteFile(root + "/names.txt", names)) return Fail("cannot write names.txt");
  QByteArray german;
  // Same order and limit as the English list, so line n of both files names the same square: the
  // first is "Start", and "Ab in Haft" is the thirty-first with 10 bytes.
  for (const std::string& n : GermanSquareNames()) {
    if (n.empty() || n.size() > 20) return Fail("square name '" + n + "' must have 1 to 20 bytes");
    german += QByteArray::fromStdString(n) + "\n";
  }
  if (!WriteFile(root + "/names.de.txt", german)) return Fail("cannot write names.de.txt");
  if (!WriteFile(root + "/wordfree.txt", WordColours(pal))) return Fail("cannot write wordfree.txt");
  return 0;
}

// Checks the board first, so a faulty layout stops the run before anything on disk changes. Then
// come the folders, coordinates, sound and both skins; the first failure ends the run and leaves
// what was already written.
int WriteData(const QString& out) {
  const std::vector<QPoint> units = BoardCoordinates();
  // An empty string means the layout passed; otherwise the text says what is wrong and goes into
  // the error message.
  const std::string fault = CheckBoard(units);
  if (!fault.empty()) return Fail("board layout: " + fault);
  if (!QDir().mkpath(out + "/Sound") || !QDir().mkpath(out + "/Save"))
    return Fail("cannot create folders in " + out.toStdString());
  QByteArray coords;
  // Written in board units, one square per line; Mockup multiplies them by 30 to get pixels.
  for (const QPoint& u : units) coords += QByteArray::number(u.x()) + " " + QByteArray::number(u.y()) + "\n";
  if (!WriteFile(out + "/coordinates.txt", coords)) return Fail("cannot write coordinates.txt");
  const std::vector<uint8_t> wav = ClickWav();
  if (!WriteFile(out + "/Sound/button.wav", QByteArray(reinterpret_cast<const char*>(wav.data()), qsizetype(wav.size()))))
    return Fail("cannot write Sound/button.wav");
  // The space skin keeps the mixed-case names and daylight is written in lower case, so one data
  // folder covers both spellings. A nonzero result is returned at once, and daylight is then not
  // written.
  if (int rc = WriteSkin(out, SpacePalette(), false)) return rc;
  if (int rc = WriteSkin(out, DaylightPalette(), true)) return rc;
  return 0;
}

}  // namespace skingen
