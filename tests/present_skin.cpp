/*
 * Writes throwaway application folders and skins for the tests, and starts a game painted from
 * them. One fixed table of names and sizes serves both sides: WriteSkin paints a picture in the
 * colour SkinColour derives from its place in the table and the skin's seed, and a test asks
 * SkinPixel for the same colour to tell which file a loaded picture came from. StartPaintTestGame
 * loads a skin at once, so the skin must be on disk before the call.
 */
#include "tests/shared_game.h"
#include "platform/files.h"
#include "present_skin.h"

#include "game/rules.h"
#include "game/services.h"
#include "game/state.h"
#include "present/lists.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <cstdio>

namespace {

// The order of the rows is part of the result: a file's position decides its colour, so inserting
// a name shifts the colours of those after it. The table holds 142 names and must stay within 256,
// the step between two seeds in SkinColour.
std::vector<TSkinFile> MakeTable() {
  std::vector<TSkinFile> t;
  auto add = [&t](const std::string& dir, std::initializer_list<const char*> names, int w, int h) {
    for (const char* n : names) t.push_back({dir + "\\" + n, w, h});
  };
  add("Misc", {"back_gnd", "logo"}, 800, 600);
  add("Misc", {"toolbar", "trade", "build"}, 800, 121);
  add("Misc", {"big_jail_out", "big_electro", "big_jail_in", "big_start", "big_inctax",
               "big_luxtax", "big_starport", "big_water", "big_park", "big_chest", "big_chance",
               "bankrupt"}, 158, 99);
  add("Misc", {"net"}, 80, 60);
  add("Misc", {"house"}, 79, 70);
  add("Misc", {"water", "electro", "park", "jail_out", "jail_in", "chance", "tax", "starport",
               "chest", "start"}, 60, 60);
  add("Players", {"bank", "big_1", "big_2", "big_3", "big_4", "big_5", "big_6"}, 80, 60);
  add("Players", {"player_1", "player_2", "player_3", "player_4", "player_5", "player_6"}, 60, 60);
  add("Flags", {"mask", "1", "2", "3", "4", "5", "6"}, 60, 30);
  add("House", {"house_0", "house_1", "house_2", "house_3", "house_4", "house_5"}, 60, 60);
  add("Grounds", {"1", "2", "3", "4", "5", "6", "7", "8"}, 60, 60);
  add("Buttons", {"exit_1", "exit_2", "options_1", "options_2", "trade_1", "trade_2", "buy_1",
                  "buy_2", "usecard_1", "usecard_2", "pay_1", "pay_2", "wait_1", "wait_2",
                  "end_1", "end_2"}, 72, 24);
  add("Buttons", {"dice_01", "dice_02"}, 64, 57);
  add("Buttons", {"ok_1", "ok_2"}, 52, 60);
  add("Buttons", {"new_1", "new_2", "load_1", "load_2", "close_1", "close_2"}, 200, 60);
  add("Buttons", {"cancel_1", "cancel_2"}, 130, 37);
  add("Buttons", {"mortgage", "unmortgage"}, 88, 20);
  add("Buttons", {"select"}, 20, 20);
  add("cc", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}, 158, 99);
  add("chance", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}, 158, 99);
  add("Dice", {"1", "2", "3", "4", "5", "6"}, 30, 25);
  add("trade", {"1000_1", "1000_2", "500_1", "500_2", "200_1", "200_2", "100_1", "100_2", "50_1",
                "50_2", "10_1", "10_2"}, 40, 22);
  add("trade", {"ok_1", "ok_2", "cancel_1", "cancel_2", "propose_1", "propose_2"}, 100, 20);
  add("trade", {"LArrow_1", "LArrow_2", "RArrow_1", "RArrow_2"}, 20, 22);
  return t;
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

const std::vector<TSkinFile>& SkinFiles() {
  static const std::vector<TSkinFile> table = MakeTable();
  return table;
}

plat::TRgb SkinColour(const std::string& name, int seed) {
  // The position serves as the file's number. An unknown name runs to the end of the table, prints
  // a message and still gets a colour, one that no listed file has in that skin.
  int k = 0;
  while (size_t(k) < SkinFiles().size() && SkinFiles()[size_t(k)].Name != name) ++k;
  if (size_t(k) == SkinFiles().size()) std::fprintf(stderr, "unknown skin file %s\n", name.c_str());
  // Exact in RGB565 and distinct per file and skin; never black, white or fuchsia.
  const int id = seed * 256 + k;
  // The low five bits of id go to red, the next six to green. Grounds\1 is entry 55, so with seed
  // 1 id is 311: red 23 << 3 = 184, green 9 << 2 = 36, blue 11 << 3 = 88.
  return plat::TRgb{uint8_t((id & 31) << 3), uint8_t(((id >> 5) & 63) << 2), uint8_t((10 + seed) << 3)};
}

uint16_t SkinPixel(const std::string& name, int seed) {
  return plat::ToRgb565(SkinColour(name, seed));
}

TTestAppDir::TTestAppDir() { WriteFile("coordinates.txt", Coordinates()); }

std::string TTestAppDir::Path() const { return dir_.path().toStdString(); }

void TTestAppDir::WriteSkin(const std::string& skin, int seed,
                            std::string (*folderCase)(const std::string&)) {
  for (const TSkinFile& f : SkinFiles()) {
    const size_t cut = f.Name.find('\\');
    std::string folder = f.Name.substr(0, cut);
    // The skin's own name and the file names keep their case; just the folder between them is
    // respelled.
    if (folderCase) folder = folderCase(folder);
    const std::string dir = Path() + "/Skins/" + skin + "/" + folder;
    QDir().mkpath(Q(dir));
    const plat::TRgb c = SkinColour(f.Name, seed);
    QImage img(f.W, f.H, QImage::Format_RGB888);
    img.fill(QColor(c.R, c.G, c.B));
    // big_luxtax and the owner flags are keyed on their left half, so the
    // picture under them shows there (a flag's pennant flies on the right).
    if (f.Name == "Misc\\big_luxtax" || (f.Name.rfind("Flags\\", 0) == 0 && f.Name != "Flags\\mask"))
      for (int y = 0; y < f.H; ++y)
        for (int x = 0; x < f.W / 2; ++x) img.setPixelColor(x, y, QColor(255, 0, 255));
    img.save(Q(dir + "/" + f.Name.substr(cut + 1) + ".bmp"), "BMP");
  }
}

// Replaces an existing file and writes the bytes as given, so \r\n is not converted. It makes no
// folders: a file inside a skin can be written only after WriteSkin has created that skin.
void TTestAppDir::WriteFile(const std::string& relPath, const std::string& text) {
  QFile f(Q(Path() + "/" + relPath));
  if (f.open(QIODevice::WriteOnly)) f.write(text.data(), qint64(text.size()));
}

void TTestAppDir::RemoveFile(const std::string& relPath) {
  QFile::remove(Q(Path() + "/" + relPath));
}

std::string TTestAppDir::Coordinates() {
  std::string s;
  for (int i = 0; i < 40; ++i) {
    // The formula yields even numbers, so no other square can share (3, 7). The trailing words
    // show whether a reader stops after two numbers.
    if (i == kSquareAt90x210) {
      s += "3 7 the rest of the line is ignored\r\n";
      continue;
    }
    s += std::to_string(2 * (i % 13)) + " " + std::to_string(2 * (i / 13)) + "\r\n";
  }
  return s;
}

void StartPaintTestGame(const TTestAppDir& appDir) {
  // The order matters: the program folder must be set before coordinates.txt is read from it, and
  // the lists must exist before LoadSkin fills them.
  ResetGame();
  AppDir = appDir.Path();
  plat::SetProgramFolder(AppDir);
  ReadBoardCoords(G);
  CreatePictureLists(G);
  LoadSkin(G);
  for (int i = 0; i < 40; ++i) {
    WriteBoardTableSquare(i, Squares[i]);
    // Set after the table row, so Sq<i> stands whatever name the row brings.
    Squares[i].Name = "Sq" + std::to_string(i);
  }
  PlayerCount = 2;
  CurrentPlayer = 1;
  const char* names[] = {"", "Ann", "Bob", "Cyd", "Dan"};
  for (int p = 1; p <= 4; ++p) {
    Players[p].Name = names[p];
    Players[p].Token = int8_t(p);
    Players[p].Money = 1500;
    Players[p].IsHuman = true;
  }
}

