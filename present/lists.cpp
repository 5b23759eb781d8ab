/*
 * Keeps the main window's picture lists: sizes them, gives their items screen places, and fills
 * them from the current skin's bitmap files. CreatePictureLists must come before any load, since
 * the loader addresses items by fixed index, and the board coordinates must be read before it for
 * the tiles to land on them. One loader routine serves two purposes: with g_plan set it only notes
 * the paths it would read, otherwise it loads them. LoadSkin uses the noted paths to decode the
 * files together, then runs the same routine for real.
 */
#include "game/game.h"
#include "present/lists.h"

#include <charconv>
#include <cstdint>
#include <vector>

#include "game/state.h"
#include "platform/files.h"
#include "present/squarecard.h"
#include "present/words.h"

TPictureList ILDice, ILMisc, ILF, ILP, ILPCard, ILBack, ILButtons, ILCC, ILChance, IL_Land,
    IL_House, IL_Buttons, ILMoney, ILCRent, ILCPrice, ILCRent2, IL_Trade_1, IL_Trade_2;

namespace {

constexpr const char* kCoordinatesFile = "coordinates.txt";

// The carriage return counts as blank so that a line that still has its CR LF ending parses like
// any other.
bool Blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// One decimal integer after optional blanks; false when there is none.
bool ReadInt(const std::string& line, size_t& at, int32_t& value) {
  while (at < line.size() && Blank(line[at])) ++at;
  const char* first = line.data() + at;
  const char* last = line.data() + line.size();
  if (first < last && *first == '+') ++first;  // from_chars takes no plus sign
  auto [end, ec] = std::from_chars(first, last, value);
  // A number too big for int32_t also sets ec, so it is refused instead of being clipped.
  if (ec != std::errc() || end == first) return false;
  at = size_t(end - line.data());
  return true;
}

// Grid units to pixels, saturating so that absurd numbers cannot overflow.
int32_t GridToPixels(int32_t v) {
  // Widened before multiplying: 100000000 * 30 is 3000000000, which does not fit 32 bits and so
  // comes back as INT32_MAX. An ordinary 24 gives 720.
  const int64_t px = int64_t(v) * 30;
  if (px > INT32_MAX) return INT32_MAX;
  if (px < INT32_MIN) return INT32_MIN;
  return int32_t(px);
}

// While set, Load only writes down the path (the skin loader's dry run).
std::vector<std::string>* g_plan = nullptr;

void Load(TGame& g, TScreenItem& item, const std::string& rel) {
  const std::string path = SkinDir(g) + "\\" + rel + ".bmp";
  // In a dry run the item is not touched, so a missing file goes unnoticed until the real load.
  if (g_plan)
    g_plan->push_back(path);
  else
    LoadPicture(item, path);
}

// Goes over the whole list, including items the skin has no file for, such as ILBack's first ten.
void PrepareAll(TPictureList& list) {
  for (int i = 0; i < list.Count(); ++i) Prepare(list[i]);
}

}  // namespace

std::string LandPicture(int square) {
  switch (SquareKind(square)) {
    case TSquareKind::Start: return "Misc\\start";
    case TSquareKind::Chest: return "Misc\\chest";
    case TSquareKind::IncomeTax:
    case TSquareKind::LuxuryTax: return "Misc\\tax";
    case TSquareKind::Starport: return "Misc\\starport";
    case TSquareKind::Chance: return "Misc\\chance";
    case TSquareKind::Jail: return "Misc\\jail_out";
    case TSquareKind::Electro: return "Misc\\electro";
    case TSquareKind::Parking: return "Misc\\park";
    case TSquareKind::Water: return "Misc\\water";
    case TSquareKind::GoToJail: return "Misc\\jail_in";
    // Streets share one picture per group, so group 3 gives "Grounds\3". With no default label, a
    // compiler can warn when a new kind has no case here.
    case TSquareKind::Street: break;
  }
  return "Grounds\\" + std::to_string(SquareGroup(square));
}

std::string ParseBoardCoords(const std::vector<std::string>& lines, TBoardCoord (&out)[40]) {
  TBoardCoord read[40];
  for (int i = 0; i < 40; ++i) {
    const std::string where = "line " + std::to_string(i + 1);
    if (size_t(i) >= lines.size()) return where + ": missing";
    const std::string& line = lines[size_t(i)];
    size_t at = 0;
    // X must be followed by a blank. Without that check "3+4" would pass as 3 and 4, because the
    // second number may begin with a sign. What follows Y is not looked at.
    if (!ReadInt(line, at, read[i].X) || (at < line.size() && !Blank(line[at])) ||
        !ReadInt(line, at, read[i].Y))
      return where + ": expected two integers";
    // The limits keep a 60 pixel tile on the surface: 24 * 30 + 60 = 780 of 800 across, 18 * 30 +
    // 60 = 600 of 600 down.
    if (read[i].X < 0 || read[i].X > kBoardMaxX || read[i].Y < 0 || read[i].Y > kBoardMaxY)
      return where + ": square " + std::to_string(i) + " at (" + std::to_string(read[i].X) +
             ", " + std::to_string(read[i].Y) + ") lies outside the board (X 0.." +
             std::to_string(kBoardMaxX) + ", Y 0.." + std::to_string(kBoardMaxY) + ")";
  }
  for (int i = 0; i < 40; ++i) out[i] = read[i];
  return "";
}

void ReadBoardCoords(TGame& g) {
  // The resolved path is only for the error message; the read itself takes the plain file name.
  const std::string path = plat::ResolvePath(kCoordinatesFile);
  const std::string problem = ParseBoardCoords(plat::ReadTextLines(kCoordinatesFile), g.BoardCoords);
  if (!problem.empty()) throw TFileError(path, problem);
}

void PlaceBoardTiles(TGame& g) {
  // Bounded by the list's count too, so a call before the list is created has nothing to place.
  for (int i = 0; i < 40 && i < IL_Land.Count(); ++i) {
    IL_Land[i].Left = GridToPixels(g.BoardCoords[i].X);
    IL_Land[i].Top = GridToPixels(g.BoardCoords[i].Y);
  }
}

// The counts must cover the highest index the loader uses: ILBack has 38 because the street
// grounds end at 37, and the lists numbered from 1 have one item more than their pictures.
void CreatePictureLists(TGame& g, bool panelsNow) {
  ILDice.Create(6, true);
  ILMisc.Create(18, true);
  ILF.Create(7, true);
  ILP.Create(7, true);
  ILPCard.Create(7, false);
  ILBack.Create(38, true);
  ILButtons.Create(26, true);
  ILCC.Create(11, false);
  ILChance.Create(11, false);
  IL_Land.Create(40, true);
  IL_House.Create(6, true);
  IL_Buttons.Create(5, true);
  ILMoney.Create(22, true);
  IL_Trade_1.Create(0, true);
  IL_Trade_2.Create(0, true);

  // Needs IL_Land at its full size, so it follows the Create calls.
  PlaceBoardTiles(g);
  for (int i = 0; i < 6; ++i) {
    IL_House[i].Left = 142 + 70 * i;
    IL_House[i].Top = 527;
  }
  const struct { int index, x, y; } buttons[] = {
      {0, 12, 490}, {2, 492, 511}, {3, 492, 531}, {4, 472, 511}};
  for (const auto& b : buttons) {
    IL_Buttons[b.index].Left = b.x;
    IL_Buttons[b.index].Top = b.y;
  }
  // creates ILCRent, ILCPrice and ILCRent2
  if (panelsNow)
    MakeSquareCardPanels();
  else
    LeaveSquareCardPanelsForLater();
}

void SetTradePositions() {
  // Items 0 to 11 go in pairs, the even one on the left and the odd one 252 pixels to its right: 0
  // at 234, 1 at 486. Items not in the table keep the place they had.
  const struct { int index, x, y; } places[] = {
      {0, 234, 497},  {1, 486, 497},  {2, 274, 497},  {3, 526, 497},  {4, 234, 519},
      {5, 486, 519},  {6, 274, 519},  {7, 526, 519},  {8, 234, 541},  {9, 486, 541},
      {10, 274, 541}, {11, 526, 541}, {12, 350, 457}, {14, 350, 478}, {18, 420, 578},
      {20, 440, 578}};
  for (const auto& p : places) {
    ILMoney[p.index].Left = p.x;
    ILMoney[p.index].Top = p.y;
  }
}

std::string SkinDir(TGame& g) { return "Skins\\" + g.SkinName; }

namespace {

// Runs once as a dry run and once for real, so the paths it asks for must not depend on what has
// been loaded; otherwise the prefetched set would not match.
void LoadSkinInOrder(TGame& g) {
  static const char* const kMisc[18] = {
      "net",      "big_jail_out", "big_electro", "big_jail_in", "big_start", "back_gnd",
      "toolbar",  "big_inctax",   "big_luxtax",  "big_starport", "logo",     "big_water",
      "big_park", "big_chest",    "big_chance",  "bankrupt",     "trade",    "build"};
  for (int i = 0; i < 18; ++i) Load(g, ILMisc[i], std::string("Misc\\") + kMisc[i]);
  PrepareAll(ILMisc);

  Load(g, ILPCard[0], "Players\\bank");
  Prepare(ILPCard[0]);
  Load(g, ILF[0], "Flags\\mask");
  Prepare(ILF[0]);

  for (int n = 1; n <= 6; ++n) {
    const std::string k = std::to_string(n);
    Load(g, ILF[n], "Flags\\" + k);
    Load(g, ILP[n], "Players\\player_" + k);
    Load(g, ILPCard[n], "Players\\big_" + k);
    Prepare(ILF[n]);
    Prepare(ILP[n]);
    Prepare(ILPCard[n]);
    // Tokens start on square 0's tile, so the tiles must have been placed before a skin is loaded.
    // Loading a skin moves the tokens back there.
    ILP[n].Left = IL_Land[0].Left;
    ILP[n].Top = IL_Land[0].Top;
  }

  const struct { int index; const char* file; } back[] = {
      {10, "water"}, {11, "electro"}, {12, "park"},     {13, "jail_out"},
      {14, "jail_in"}, {16, "tax"},   {17, "starport"}, {19, "start"}};
  for (const auto& b : back) Load(g, ILBack[b.index], std::string("Misc\\") + b.file);
  // Street group k + 1 sits at 30 + k: "Grounds\1" at 30, "Grounds\8" at 37.
  for (int k = 0; k < 8; ++k) Load(g, ILBack[30 + k], "Grounds\\" + std::to_string(k + 1));
  PrepareAll(ILBack);

  static const char* const kButtons[26] = {
      "exit_1",    "exit_2",    "options_1", "options_2", "trade_1", "trade_2", "buy_1",
      "buy_2",     "usecard_1", "usecard_2", "pay_1",     "pay_2",   "wait_1",  "wait_2",
      "dice_01",   "dice_02",   "ok_1",      "ok_2",      "new_1",   "new_2",   "load_1",
      "load_2",    "close_1",   "close_2",   "end_1",     "end_2"};
  for (int i = 0; i < 26; ++i) Load(g, ILButtons[i], std::string("Buttons\\") + kButtons[i]);
  PrepareAll(ILButtons);

  Load(g, ILCRent[0], "Misc\\house");
  SetTransparentColor(ILCRent[0], plat::kFuchsia);
  // Set after the colour, so that Prepare sees the item as opaque.
  ILCRent[0].Transparent = false;
  Prepare(ILCRent[0]);

  for (int n = 1; n <= 10; ++n) {
    const std::string k = std::to_string(n);
    Load(g, ILCC[n], "cc\\" + k);
    Prepare(ILCC[n]);
    Load(g, ILChance[n], "chance\\" + k);
    Prepare(ILChance[n]);
  }

  for (int n = 1; n <= 6; ++n) {
    Load(g, ILDice[n - 1], "Dice\\" + std::to_string(n));
    Prepare(ILDice[n - 1]);
  }

  for (int i = 0; i < 40; ++i) Load(g, IL_Land[i], LandPicture(i));
  PrepareAll(IL_Land);

  for (int i = 0; i <= 5; ++i) {
    Load(g, IL_House[i], "House\\house_" + std::to_string(i));
    Prepare(IL_House[i]);
  }

  static const char* const kTradeButtons[5] = {"cancel_1", "cancel_2", "mortgage",
                                               "unmortgage", "select"};
  for (int i = 0; i < 5; ++i) Load(g, IL_Buttons[i], std::string("Buttons\\") + kTradeButtons[i]);
  PrepareAll(IL_Buttons);

  static const char* const kMoney[22] = {
      "1000_1", "1000_2", "500_1",    "500_2",    "200_1",   "200_2",   "100_1",   "100_2",
      "50_1",   "50_2",   "10_1",     "10_2",     "ok_1",    "ok_2",    "cancel_1", "cancel_2",
      "propose_1", "propose_2", "LArrow_1", "LArrow_2", "RArrow_1", "RArrow_2"};
  for (int i = 0; i < 22; ++i) Load(g, ILMoney[i], std::string("trade\\") + kMoney[i]);
  PrepareAll(ILMoney);
}

// Every list the skin loader touches.
std::vector<TPictureList*> SkinLists() {
  // A list the loader writes must be named here. One left out would keep the dry run's changes,
  // and would not be prepared after a failed load.
  return {&ILMisc, &ILPCard, &ILF, &ILP, &ILBack, &ILButtons, &ILCRent,
          &ILCC,   &ILChance, &ILDice, &IL_Land, &IL_House, &IL_Buttons, &ILMoney};
}

// The paths LoadSkinInOrder reads, in its order: a dry run of it, on copies
// of the lists put back afterwards (copies share their pixels).
std::vector<std::string> SkinPaths(TGame& g) {
  // The dry run still moves the tokens and sets transparency, which is why whole lists are saved
  // and not just their pictures.
  std::vector<TPictureList> saved;
  for (TPictureList* list : SkinLists()) saved.push_back(*list);
  std::vector<std::string> paths;
  g_plan = &paths;
  LoadSkinInOrder(g);
  // Must be null again before LoadSkin's real pass, or that pass would load nothing.
  g_plan = nullptr;
  size_t k = 0;
  for (TPictureList* list : SkinLists()) *list = std::move(saved[k++]);
  return paths;
}

}  // namespace

void StartSkinDecoding(TGame& g) { StartPrefetch(SkinPaths(g)); }

void LoadSkin(TGame& g) {
  // Decoding is most of the start-up: all the pictures at once (begun
  // earlier by StartSkinDecoding, or now), then the loader takes them in its
  // order, failing where it always failed.
  if (const std::vector<std::string> paths = SkinPaths(g); !Prefetching(paths))
    PrefetchPictures(paths);
  // A destructor does the dropping, so the decoded pictures are released when a load throws as
  // well as when it succeeds.
  struct TDrop {
    ~TDrop() { DropPrefetched(); }
  } drop;
  try {
    LoadSkinInOrder(g);
    // Comes after the pictures, so a skin whose pictures fail never gets as far as its words.
    ReadSkinWords(g);
    WriteSkinWords(g);
  } catch (...) {
    // A list's pictures are prepared together after loading; when a file fails
    // half way, prepare what did load, so every item draws the picture its
    // size and hit rectangle come from.
    for (TPictureList* list : SkinLists()) PrepareAll(*list);
    throw;
  }
}
