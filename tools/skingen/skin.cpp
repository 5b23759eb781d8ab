// The skin's file table and the writer of the whole data folder.

#include <QDir>
#include <QFile>

#include <cstdio>
#include <string>
#include <vector>

#include "game/squares.h"
#include "game/state.h"

#include "tools/skingen/skingen.h"

namespace skingen {

namespace {

// Renders a palette's complete set of pictures into a list of folder, name and image, then writes
// that list out as a skin folder. WriteData is the way in: it checks the board layout, writes the
// files common to all skins, then calls WriteSkin once per palette. WriteSkin takes its list from
// SkinPictures and adds the square names in two languages. The first failure prints its reason
// through Fail and travels up as 1; files written before it stay on disk.
struct TPicture {
  QString Dir, Name;
  QImage Image;
};

// Dir and Name together form the output path. Two entries that match, or that differ only in
// letter case when lower-case folders are asked for, would land on the same file, so names have to
// stay distinct without regard to case.
std::vector<TPicture> SkinPictures(const TPalette& pal) {
  std::vector<TPicture> out;
  auto add = [&](const QString& dir, const QString& name, QImage img) { out.push_back({dir, name, std::move(img)}); };

  // A negative square means the picture stands for several squares and gets a general title
  // instead of one square's name.
  auto big = [&](ESpecial k, int square, const QStringList& lines) {
    return BigPicture(pal, k, square < 0 ? QString("Starport") : SquareName(square), lines);
  };
  using K = TSquareKind;
  const auto of = [](K kind) { return FirstSquareOf(kind); };
  // Prices, rents and taxes are read from the board's rows, so the texts follow that table. The
  // 200 for Start and the 100 for jail are literals in the strings below and have to be changed by
  // hand.
  const TSquare port = BoardRow(of(K::Starport)), electro = BoardRow(of(K::Electro));
  const TSquare water = BoardRow(of(K::Water)), inc = BoardRow(of(K::IncomeTax));
  const TSquare lux = BoardRow(of(K::LuxuryTax));
  QStringList portLines{QString("Price %1").arg(port.Price)};
  // For starports Rent is indexed by how many ports the owner holds, so n = 2 gives a line
  // starting "2 ports:".
  for (int n = 1; n <= 4; ++n)
    portLines << QString("%1 port%2: %3").arg(n).arg(n > 1 ? "s" : "").arg(port.Rent[n]);
  // For these two squares Rent[1] and Rent[2] are factors for the dice roll, not amounts. The tax
  // squares further down use Rent[0] as the sum to pay.
  auto utilityLines = [](const TSquare& u) {
    return QStringList{QString("Price %1").arg(u.Price), "One owned:", QString("  %1 \u00d7 dice").arg(u.Rent[1]),
                       "Both owned:", QString("  %1 \u00d7 dice").arg(u.Rent[2])};
  };

  add("Misc", "net", Net(pal));
  add("Misc", "big_jail_out", big(kJailOut, of(K::Jail), {"Just visiting.", "Jailed: pay 100,", "use a card or", "wait 3 turns."}));
  add("Misc", "big_electro", big(kElectro, of(K::Electro), utilityLines(electro)));
  add("Misc", "big_jail_in", big(kJailIn, of(K::GoToJail), {"Go straight to", "jail. No 200", "for passing", "Start."}));
  add("Misc", "big_start", big(kStart, of(K::Start), {"Collect 200", "each time you", "pass, and 200", "more landing", "here."}));
  add("Misc", "back_gnd", Background(pal));
  add("Misc", "toolbar", Toolbar(pal));
  add("Misc", "big_inctax", big(kTax, of(K::IncomeTax), {QString("Pay %1").arg(inc.Rent[0]), "into the", "parking pot."}));
  add("Misc", "big_luxtax", big(kLuxTax, of(K::LuxuryTax), {QString("Pay %1").arg(lux.Rent[0]), "into the", "parking pot."}));
  add("Misc", "big_starport", big(kStarport, -1, portLines));
  add("Misc", "logo", Logo(pal));
  add("Misc", "big_water", big(kWater, of(K::Water), utilityLines(water)));
  add("Misc", "big_park", big(kPark, of(K::Parking), {"Collect every", "tax and fine", "paid into the", "parking pot."}));
  add("Misc", "big_chest", big(kChest, of(K::Chest), {"Draw a", "cargo card."}));
  add("Misc", "big_chance", big(kChance, of(K::Chance), {"Draw a", "chance card."}));
  add("Misc", "bankrupt", Bankrupt(pal));
  add("Misc", "trade", TradePanel(pal));
  add("Misc", "build", BuildPanel(pal));
  add("Misc", "water", SpecialTile(pal, kWater));
  add("Misc", "electro", SpecialTile(pal, kElectro));
  add("Misc", "park", SpecialTile(pal, kPark));
  add("Misc", "jail_out", SpecialTile(pal, kJailOut));
  add("Misc", "jail_in", SpecialTile(pal, kJailIn));
  add("Misc", "chance", SpecialTile(pal, kChance));
  // The board has a single small tax picture; only the big pictures tell income tax and luxury tax
  // apart.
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
  // Levels start at 0 here, unlike the numbered sets around it, so six files come out.
  for (int i = 0; i <= 5; ++i) add("House", QString("house_%1").arg(i), House(pal, i));
  // The file number is the colour group, which StreetTile also uses as its index into kGroup.
  for (int g = 1; g <= 8; ++g) add("Grounds", QString::number(g), StreetTile(pal, g));

  // Name becomes part of the file name, while Text is only painted. Changing a label therefore
  // leaves the file name alone.
  const struct {
    const char* Name;
    const char* Text;
  } boardButtons[] = {{"exit", "Exit"},      {"options", "Options"}, {"trade", "Trade"}, {"buy", "Buy"},
                      {"usecard", "Use card"}, {"pay", "Pay 100"},   {"wait", "Wait"},   {"end", "End turn"}};
  for (const auto& b : boardButtons)
    for (int lit = 0; lit <= 1; ++lit)
      add("Buttons", QString("%1_%2").arg(b.Name).arg(lit + 1), Button(pal, 74, 25, b.Text, lit, 11));
  // This pair has a two-digit suffix, so it cannot join the loops that build "_1" for the plain
  // state and "_2" for the lit one.
  add("Buttons", "dice_01", DiceButton(pal, false));
  add("Buttons", "dice_02", DiceButton(pal, true));
  for (int lit = 0; lit <= 1; ++lit) {
    add("Buttons", QString("ok_%1").arg(lit + 1), Button(pal, 48, 30, "OK", lit, 13));
    add("Buttons", QString("new_%1").arg(lit + 1), Button(pal, 200, 60, "New game", lit, 22, 12));
    add("Buttons", QString("load_%1").arg(lit + 1), Button(pal, 200, 60, "Load game", lit, 22, 12));
    add("Buttons", QString("close_%1").arg(lit + 1), Button(pal, 200, 60, "Close", lit, 22, 12));
    add("Buttons", QString("cancel_%1").arg(lit + 1), Button(pal, 130, 37, "Cancel", lit, 15, 8));
  }
  // These have one state only, hence no suffix.
  add("Buttons", "mortgage", Button(pal, 88, 20, "Mortgage", false, 11, 4));
  add("Buttons", "unmortgage", Button(pal, 88, 20, "Buy back", false, 11, 4));
  add("Buttons", "select", SelectMarker(pal));

  for (int n = 1; n <= 10; ++n) add("cc", QString::number(n), Card(pal, false, n));
  for (int n = 1; n <= 10; ++n) add("chance", QString::number(n), Card(pal, true, n));
  for (int n = 1; n <= 6; ++n) add("Dice", QString::number(n), Die(pal, n));

  // The amount is both the printed value and the file name, as in "500_2" for the lit 500 chip.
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

// True only if the file opened and the write accepted every byte; an existing file is replaced,
// not appended to.
bool WriteFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

}  // namespace

// Returning the code lets callers print and leave in one statement.
int Fail(const std::string& what) {
  std::fprintf(stderr, "zelvoria-skingen: %s\n", what.c_str());
  return 1;
}

// One skin below OUT/Skins; `lowerDirs` spells every folder in lower case,
// so the game's case-blind loading is exercised by a real skin.
int WriteSkin(const QString& out, const TPalette& pal, bool lowerDirs) {
  const QString root = out + "/Skins/" + pal.Folder;
  // Clears the old skin so that pictures no longer in the table do not linger. Folder must
  // therefore be non-empty and differ between palettes: an empty one would make this the Skins
  // folder itself, and a shared one would delete the skin written before.
  QDir(root).removeRecursively();
  for (const TPicture& pic : SkinPictures(pal)) {
    // Only the subfolder and the file name are lowered, so "trade/LArrow_1" becomes
    // "trade/larrow_1"; the skin's own folder keeps its spelling.
    const QString dir = root + "/" + (lowerDirs ? pic.Dir.toLower() : pic.Dir);
    if (!QDir().mkpath(dir)) return Fail("cannot create " + dir.toStdString());
    const QString path = dir + "/" + (lowerDirs ? pic.Name.toLower() : pic.Name) + ".bmp";
    if (!WriteBmp(path, pic.Image)) return Fail("cannot write " + path.toStdString());
  }
  QByteArray names;
  for (const std::string& n : SquareNames()) {
    // The check runs after the pictures are written, so a bad name ends the run with the images in
    // place but no name file. An empty name would leave a blank line in a list that has one name
    // per line.
    if (n.empty() || n.size() > 20) return Fail("square name '" + n + "' must have 1 to 20 characters");
    names += QByteArray::fromStdString(n) + "\n";
  }
  if (!WriteFile(root + "/names.txt", names)) return Fail("cannot write names.txt");
  QByteArray german;
  for (const std::string& n : GermanSquareNames()) {
    // size() counts bytes, so a letter that takes two bytes in UTF-8, such as an umlaut, uses up
    // two of the 20.
    if (n.empty() || n.size() > 20) return Fail("square name '" + n + "' must have 1 to 20 bytes");
    german += QByteArray::fromStdString(n) + "\n";
  }
  if (!WriteFile(root + "/names.de.txt", german)) return Fail("cannot write names.de.txt");
  return 0;
}

int WriteData(const QString& out) {
  const std::vector<QPoint> units = BoardCoordinates();
  // An empty string means the layout passed. This comes first so that a faulty board stops the run
  // before any folder is created or cleared.
  const std::string fault = CheckBoard(units);
  if (!fault.empty()) return Fail("board layout: " + fault);
  // mkpath also creates missing parents and succeeds if the folder exists, so a repeated run
  // passes here. Nothing is put into Save.
  if (!QDir().mkpath(out + "/Sound") || !QDir().mkpath(out + "/Save"))
    return Fail("cannot create folders in " + out.toStdString());
  QByteArray coords;
  for (const QPoint& u : units) coords += QByteArray::number(u.x()) + " " + QByteArray::number(u.y()) + "\n";
  if (!WriteFile(out + "/coordinates.txt", coords)) return Fail("cannot write coordinates.txt");
  const std::vector<uint8_t> wav = ClickWav();
  // QByteArray takes char, so the bytes are only reinterpreted; the constructor copies them.
  if (!WriteFile(out + "/Sound/button.wav", QByteArray(reinterpret_cast<const char*>(wav.data()), qsizetype(wav.size()))))
    return Fail("cannot write Sound/button.wav");
  // Any non-zero code ends the run, so the second skin is not started when the first one fails.
  if (int rc = WriteSkin(out, SpacePalette(), false)) return rc;
  if (int rc = WriteSkin(out, DaylightPalette(), true)) return rc;
  return 0;
}

}  // namespace skingen
