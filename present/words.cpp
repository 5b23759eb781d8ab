/*
 * Writes the board's words, in the player's language, onto the pictures of a skin that comes
 * without them. ReadSkinWords has to run before WriteSkinWords, since it fills g_skin, which
 * decides whether anything is written and in which inks. WriteSkinWords changes the loaded picture
 * lists in place; the cards also keep their plain pictures, from which RefreshCardWords writes
 * them again once a square they name is renamed. Texts that change during play go through Labelled
 * and DrawSquareNames, which make pictures on demand and keep them in stores of limited size.
 */
#include "game/game.h"
#include "present/words.h"

#include <QCoreApplication>

#include <array>
#include <charconv>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/cardtext.h"
#include "game/squares.h"
#include "game/state.h"
#include "platform/display.h"
#include "platform/files.h"
#include "present/lists.h"

namespace {

using plat::TPictureText;
using plat::TRect;
using plat::TRgb;

// The file's presence alone marks the skin as word-free; an empty one leaves the default inks
// standing.
constexpr const char* kMarker = "wordfree.txt";

struct TInkName {
  TInk Ink;
  const char* Name;
  TRgb Default;  // the space skin's
};
// An entry's place here is also its index in TSkinWords::Inks, so the default, the skin's own
// value and the lookup in Ink all go by this table. An ink missing from it would come out white.
const TInkName kInks[] = {
    {TInk::Button, "button", {226, 234, 255}},  {TInk::Lit, "lit", {255, 255, 255}},
    {TInk::Shadow, "shadow", {0, 0, 30}},       {TInk::Text, "text", {232, 238, 255}},
    {TInk::Dim, "dim", {130, 144, 200}},        {TInk::Accent, "accent", {255, 200, 80}},
    {TInk::Head, "head", {255, 206, 96}},       {TInk::Body, "body", {226, 232, 255}},
    {TInk::Caption, "caption", {240, 244, 255}}, {TInk::Start, "start", {170, 255, 170}},
    {TInk::Danger, "danger", {255, 120, 110}},  {TInk::Port, "port", {180, 210, 255}},
    {TInk::Tagline, "tagline", {200, 214, 255}}, {TInk::Warning, "warning", {255, 180, 180}},
};
constexpr int kInkCount = int(std::size(kInks));

struct TSkinWords {
  bool WordFree = false;
  std::array<TRgb, kInkCount> Inks{};
  int ShadowAlpha = 180;
};
TSkinWords g_skin;

// Clears ok on a bad word and doesn't set it again, so one flag can gather several calls. The
// whole word must be a number: "12x" stops short of the end, and "300" and "-1" fail the range.
// The value returned then means nothing, so ok has to be looked at before it is used.
int Number(const std::string& word, bool& ok) {
  int v = 0;
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
  ok = ok && ec == std::errc() && end == word.data() + word.size() && v >= 0 && v <= 255;
  return v;
}

std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> out;
  std::string word;
  // The added blank ends the last word, which would otherwise never be pushed.
  for (char c : line + ' ') {
    if (c == ' ' || c == '\t' || c == '\r') {
      if (!word.empty()) out.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  return out;
}

// "NAME R G B [A]"; other lines, and numbers outside 0..255, are passed over.
void ReadInk(const std::string& line) {
  const std::vector<std::string> w = Words(line);
  // The count is tested first, so w[0] exists, and Words yields no empty word, so w[0][0] does
  // too. A remark behind the numbers makes too many words, and the line is passed over.
  if (w.size() < 4 || w.size() > 5 || w[0][0] == '#') return;
  for (int k = 0; k < kInkCount; ++k) {
    if (w[0] != kInks[k].Name) continue;
    bool ok = true;
    const TRgb c{uint8_t(Number(w[1], ok)), uint8_t(Number(w[2], ok)), uint8_t(Number(w[3], ok))};
    // A fifth word is checked for whichever ink is named, though only the shadow's is kept: "text
    // 1 2 3 999" changes nothing, not even the colour.
    const int alpha = w.size() == 5 ? Number(w[4], ok) : g_skin.ShadowAlpha;
    if (!ok) return;
    // Stored only after every number has passed, so a line counts whole or not at all. Of two good
    // lines for one ink the later wins.
    g_skin.Inks[size_t(k)] = c;
    if (kInks[k].Ink == TInk::Shadow) g_skin.ShadowAlpha = alpha;
  }
}

std::string Word(const char* english) { return BoardWord(english); }

TRect Whole(const TScreenItem& item) { return {0, 0, Width(item), Height(item) - 1}; }

// The item shows its picture with the texts on it from now on.
void Write(TScreenItem& item, const std::vector<TPictureText>& texts) {
  if (item.Picture.Empty()) return;
  // Picture is replaced here, so the item must be prepared again: Labelled and DrawLabelled work
  // from Prepared, not from Picture.
  item.Picture = plat::WithTexts(item.Picture, texts, item.Transparent, item.PreparedKey);
  Prepare(item);
}

// Takes the English wording and translates it here, with a colour given by the caller. SkinText
// differs on both points: its text must be translated already, and its colours come from the
// skin's inks.
TPictureText Fixed(TRect box, const char* english, int px, TRgb colour, bool bold = true,
                   int align = 0) {
  TPictureText t;
  t.Box = box;
  t.Text = Word(english);
  t.Colour = colour;
  t.PixelSize = px;
  t.Bold = bold;
  t.Align = align;
  return t;
}

// --- the buttons: each word centred on its face ---

struct TButtonWord {
  TPictureList* List;
  int Index;  // its normal face; the lit one follows
  const char* Word;
  int PixelSize;
};

// The "New game" button's two faces without their word, normal then lit, for BlankTitleFace.
std::array<TScreenItem, 2> g_blankTitle;

void WriteButtons() {
  // Has to come before the loop below, which writes on these same two faces.
  g_blankTitle = {ILButtons[18], ILButtons[19]};
  // QT_TRANSLATE_NOOP only marks the literal for the translation tools; Word looks it up when the
  // face is written. The ILMoney entries 12, 14 and 16 are kTradeOk, kTradeCancel and
  // kTradePropose, so these numbers must move together.
  const TButtonWord buttons[] = {
      {&ILButtons, 0, QT_TRANSLATE_NOOP("Board", "Exit"), 11},
      {&ILButtons, 2, QT_TRANSLATE_NOOP("Board", "Options"), 11},
      {&ILButtons, 4, QT_TRANSLATE_NOOP("Board", "Trade"), 11},
      {&ILButtons, 6, QT_TRANSLATE_NOOP("Board", "Buy"), 11},
      {&ILButtons, 8, QT_TRANSLATE_NOOP("Board", "Use card"), 11},
      {&ILButtons, 10, QT_TRANSLATE_NOOP("Board", "Pay 100"), 11},
      {&ILButtons, 12, QT_TRANSLATE_NOOP("Board", "Wait"), 11},
      {&ILButtons, 16, QT_TRANSLATE_NOOP("Board", "OK"), 13},
      {&ILButtons, 18, QT_TRANSLATE_NOOP("Board", "New game"), 22},
      {&ILButtons, 20, QT_TRANSLATE_NOOP("Board", "Load game"), 22},
      {&ILButtons, 22, QT_TRANSLATE_NOOP("Board", "Close"), 22},
      {&ILButtons, 24, QT_TRANSLATE_NOOP("Board", "End turn"), 11},
      {&IL_Buttons, 0, QT_TRANSLATE_NOOP("Board", "Cancel"), 15},
      {&ILMoney, 12, QT_TRANSLATE_NOOP("Board", "OK"), 11},
      {&ILMoney, 14, QT_TRANSLATE_NOOP("Board", "Cancel"), 11},
      {&ILMoney, 16, QT_TRANSLATE_NOOP("Board", "Propose"), 11},
  };
  for (const TButtonWord& b : buttons)
    for (int lit = 0; lit <= 1; ++lit) {
      // Both faces get the same word in different inks: index 16 writes entry 16 in Button and
      // entry 17 in Lit.
      TScreenItem& face = (*b.List)[b.Index + lit];
      Write(face, {SkinText(Whole(face), Word(b.Word), b.PixelSize, lit ? TInk::Lit : TInk::Button)});
    }
  // The bank's two lists: one face each, never lit.
  const std::pair<int, const char*> lists[] = {{2, QT_TRANSLATE_NOOP("Board", "Mortgage")},
                                               {3, QT_TRANSLATE_NOOP("Board", "Buy back")}};
  for (const auto& [index, word] : lists)
    Write(IL_Buttons[index], {SkinText(Whole(IL_Buttons[index]), Word(word), 11, TInk::Button)});
  // The dice button's word stands under its two dice.
  for (int lit = 0; lit <= 1; ++lit) {
    TScreenItem& dice = ILButtons[14 + lit];
    // The box is measured from the bottom edge, so it follows the picture's height: at a height of
    // 60 it runs from 42 to 57.
    const int w = Width(dice), h = Height(dice);
    Write(dice, {SkinText({0, h - 18, w, h - 3}, Word(QT_TRANSLATE_NOOP("Board", "ROLL")), 11,
                          lit ? TInk::Lit : TInk::Button)});
  }
}

// --- the tiles: the special squares' word under their picture ---

struct TCaption {
  const char* Word;
  TInk Ink;
  TRect Box;
  int PixelSize;
};

// The caption of a square kind's tile; no word for the rest.
const TCaption* CaptionOf(TSquareKind kind) {
  // Static, because the caller gets a pointer to them. They hold the English word, and
  // WriteCaption translates it on each writing.
  static const TCaption kStart{QT_TRANSLATE_NOOP("Board", "START"), TInk::Start, {0, 44, 60, 58}, 9};
  static const TCaption kJail{QT_TRANSLATE_NOOP("Board", "JAIL"), TInk::Caption, {0, 44, 60, 58}, 9};
  static const TCaption kToJail{QT_TRANSLATE_NOOP("Board", "TO JAIL"), TInk::Danger, {0, 44, 60, 58}, 9};
  static const TCaption kPark{QT_TRANSLATE_NOOP("Board", "PARKING"), TInk::Caption, {0, 44, 60, 58}, 9};
  static const TCaption kTax{QT_TRANSLATE_NOOP("Board", "TAX"), TInk::Caption, {0, 44, 60, 58}, 9};
  static const TCaption kPort{QT_TRANSLATE_NOOP("Board", "PORT"), TInk::Port, {2, 40, 58, 52}, 8};
  switch (kind) {
    case TSquareKind::Start: return &kStart;
    case TSquareKind::Jail: return &kJail;
    case TSquareKind::GoToJail: return &kToJail;
    case TSquareKind::Parking: return &kPark;
    case TSquareKind::IncomeTax:
    case TSquareKind::LuxuryTax: return &kTax;
    case TSquareKind::Starport: return &kPort;
    default: return nullptr;
  }
}

void WriteCaption(TScreenItem& tile, TSquareKind kind) {
  if (const TCaption* c = CaptionOf(kind))
    Write(tile, {SkinText(c->Box, Word(c->Word), c->PixelSize, c->Ink)});
}

void WriteTiles() {
  // Tiles of one kind share one picture: its word is written on it once.
  std::map<std::pair<const void*, TSquareKind>, plat::TPicture> written;
  // The kind is part of the key because one picture may serve squares whose words differ. Income
  // tax and luxury tax are separate keys too, so each gets its own written picture though both say
  // TAX.
  auto write = [&written](TScreenItem& tile, TSquareKind kind) {
    // Taken before the writing, as WriteCaption replaces the tile's picture and with it the buffer
    // the other tiles are matched by.
    const std::pair<const void*, TSquareKind> key{tile.Picture.Buffer().get(), kind};
    if (const auto it = written.find(key); it != written.end()) {
      tile.Picture = it->second;
      Prepare(tile);
      return;
    }
    // A kind without a caption keeps its picture, which is then stored unchanged.
    WriteCaption(tile, kind);
    written[key] = tile.Picture;
  };
  for (int i = 0; i < 40; ++i) write(IL_Land[i], SquareKind(i));
  // The square card's small pictures of the same squares.
  const std::pair<int, TSquareKind> small[] = {
      {12, TSquareKind::Parking}, {13, TSquareKind::Jail},     {14, TSquareKind::GoToJail},
      {16, TSquareKind::IncomeTax}, {17, TSquareKind::Starport}, {19, TSquareKind::Start}};
  for (const auto& [index, kind] : small) write(ILBack[index], kind);
}

// --- the cards: heading and wording ---

struct TCardFace {
  plat::TPicture Plain;             // as loaded
  std::map<int, std::string> Names;  // the squares its words name, as written
};
// Indexed by the card's number, 1 to 10, so entry 0 stays empty.
std::array<TCardFace, 11> g_chance, g_chest;

// The card's words in the player's language, with the names the game shows;
// `named` learns which squares they name.
std::string CardWords(TGame& g, bool chance, int n, std::map<int, std::string>& named) {
  std::vector<int> squares;
  // The callback puts "%1" where a square's name belongs and notes the square. The English text
  // thus stays the same whatever the squares are called, and can serve as the key for the
  // translation; the names go in afterwards.
  const std::string english =
      CardWording(chance, n, [&squares](int square) { squares.push_back(square); return std::string("%1"); });
  QString text = QCoreApplication::translate("Log", english.c_str());
  for (int square : squares) {
    const std::string name = square >= 0 && square < 40 ? g.Squares[square].Name.Str() : std::string();
    // Kept exactly as put into the text, for NamesChanged to compare with the game's names later.
    named[square] = name;
    text = text.arg(QString::fromStdString(name));
  }
  return text.toStdString();
}

// Starts from the plain picture each time, so a rewritten card doesn't show new words over old
// ones. Without a plain picture the card is left as the skin drew it.
void WriteCard(TGame& g, TScreenItem& card, TCardFace& face, bool chance, int n) {
  if (face.Plain.Empty()) return;
  // CardWords fills this anew; names left from an earlier writing could make the card look
  // changed.
  face.Names.clear();
  TPictureText heading = Fixed({8, 5, 150, 21}, chance ? QT_TRANSLATE_NOOP("Board", "CHANCE")
                                                       : QT_TRANSLATE_NOOP("Board", "CARGO CRATE"),
                               12, chance ? TRgb{140, 40, 0} : TRgb{0, 70, 90}, true, -1);
  heading.Shadow = {255, 255, 255};
  heading.ShadowAlpha = 150;
  TPictureText words;
  words.Box = {9, 26, 149, 94};
  // Already translated by CardWords, so it is set directly and doesn't go through Fixed, which
  // would look it up again.
  words.Text = CardWords(g, chance, n, face.Names);
  words.Colour = {24, 24, 56};
  words.PixelSize = 11;
  words.Bold = false;
  words.Align = -1;
  words.Top = true;
  words.Wrap = true;
  card.Picture = face.Plain;
  Write(card, {heading, words});
}

void WriteCards(TGame& g) {
  for (int n = 1; n <= 10; ++n) {
    // The plain pictures must be taken before WriteCard replaces them in the lists. This also
    // means the lists have to be freshly loaded: on cards already written, the words would become
    // part of the plain picture.
    g_chance[size_t(n)].Plain = ILChance[n].Picture;
    g_chest[size_t(n)].Plain = ILCC[n].Picture;
    WriteCard(g, ILChance[n], g_chance[size_t(n)], true, n);
    WriteCard(g, ILCC[n], g_chest[size_t(n)], false, n);
  }
}

// Looks only at the squares the card names, so a card that names none is never written again for a
// renaming.
bool NamesChanged(TGame& g, const TCardFace& face) {
  for (const auto& [square, name] : face.Names)
    if (g.Squares[square].Name.Str() != name) return true;
  return false;
}

// --- the rest: panels, stamps, the title's line ---

void WriteRest() {
  const TRgb white{255, 255, 255};
  TPictureText bank = Fixed({4, 40, 44, 56}, QT_TRANSLATE_NOOP("Board", "BANK"), 11, {255, 232, 150},
                            true, -1);
  bank.Shadow = {0, 0, 0};
  bank.ShadowAlpha = 170;
  Write(ILPCard[0], {bank});
  Write(ILF[0], {Fixed({3, 10, 36, 22}, QT_TRANSLATE_NOOP("Board", "LIEN"), 9, white)});

  // Inside the stamp's inner frame, turned with it.
  TPictureText stamp = Fixed({17, 26, 141, 58}, QT_TRANSLATE_NOOP("Board", "BANKRUPT"), 22, {240, 40, 40});
  stamp.Degrees = -12;
  TPictureText go = Fixed({2, 81, 156, 97}, QT_TRANSLATE_NOOP("Board", "raise money to go on"), 10,
                          Ink(TInk::Warning), false);
  Write(ILMisc[15], {stamp, go});

  Write(ILMisc[10], {SkinText({0, 184, 800, 214},
                              Word(QT_TRANSLATE_NOOP("Board", "a trading game among the stars")), 18,
                              TInk::Tagline, false)});

  TPictureText domes = Fixed({2, 2, 77, 13}, QT_TRANSLATE_NOOP("Board", "1-4: domes"), 9, Ink(TInk::Body),
                             true, -1);
  TPictureText station = Fixed({2, 13, 77, 24}, QT_TRANSLATE_NOOP("Board", "5: station"), 9,
                               Ink(TInk::Body), true, -1);
  Write(ILCRent[0], {domes, station});

  // The trade panel's words (each side's player, what its total pays, the
  // bank's lists) change with the offer: the trade screen writes them.

  std::vector<TPictureText> build = {
      SkinText({150, 6, 570, 38}, Word(QT_TRANSLATE_NOOP("Board", "BUILD: choose a level")), 17, TInk::Accent)};
  const char* const levels[6] = {QT_TRANSLATE_NOOP("Board", "bare"), QT_TRANSLATE_NOOP("Board", "1 dome"),
                                 QT_TRANSLATE_NOOP("Board", "%1 domes"), QT_TRANSLATE_NOOP("Board", "%1 domes"),
                                 QT_TRANSLATE_NOOP("Board", "%1 domes"), QT_TRANSLATE_NOOP("Board", "station")};
  // The boxes are 68 wide at steps of 70, which leaves 2 pixels between neighbours: level 0 spans
  // 138 to 206, level 5 spans 488 to 556. The number is filled in only where the translated word
  // has a "%1", so level 3 reads "3 domes" while "bare" and "station" stay as they are.
  for (int i = 0; i <= 5; ++i) {
    const int x = 142 + 70 * i - 4;
    const QString word = QCoreApplication::translate("Board", levels[i]);
    build.push_back(SkinText({x, 106, x + 68, 120},
                             (word.contains(QLatin1String("%1")) ? word.arg(i) : word).toStdString(), 9,
                             TInk::Text));
  }
  Write(ILMisc[17], build);
}

}  // namespace

void ReadSkinWords(TGame& g) {
  // Everything goes back to the defaults first, so no ink of the skin before lingers when the new
  // one names only a few or has no marker.
  g_skin = TSkinWords{};
  for (int k = 0; k < kInkCount; ++k) g_skin.Inks[size_t(k)] = kInks[k].Default;
  std::vector<std::string> lines;
  try {
    lines = plat::ReadTextLines(SkinDir(g) + "\\" + kMarker);
  } catch (const TFileError&) {
    return;  // no marker: the pictures carry their own words
  }
  g_skin.WordFree = true;
  for (const std::string& line : lines) ReadInk(line);
}

bool SkinIsWordFree() { return g_skin.WordFree; }

TRgb Ink(TInk ink) {
  for (int k = 0; k < kInkCount; ++k)
    if (kInks[k].Ink == ink) return g_skin.Inks[size_t(k)];
  return {255, 255, 255};
}

int ShadowAlpha() { return g_skin.ShadowAlpha; }

// The inks are looked up at the call, so a text built before a change of skin keeps the old
// colours.
TPictureText SkinText(TRect box, const std::string& text, int pixelSize, TInk ink, bool bold, int align) {
  TPictureText t;
  t.Box = box;
  t.Text = text;
  t.Colour = Ink(ink);
  t.Shadow = Ink(TInk::Shadow);
  t.ShadowAlpha = ShadowAlpha();
  t.PixelSize = pixelSize;
  t.Bold = bold;
  t.Align = align;
  return t;
}

// Holds the faces only after WriteSkinWords has run for a word-free skin; otherwise the item is an
// empty one.
const TScreenItem& BlankTitleFace(bool lit) { return g_blankTitle[lit ? 1 : 0]; }

// The clearing comes before the test, so that after a change to a skin with its own words no plain
// card or name is left, and RefreshCardWords finds nothing to do.
void WriteSkinWords(TGame& g) {
  g_blankTitle = {};
  for (TCardFace& f : g_chance) f = {};
  for (TCardFace& f : g_chest) f = {};
  if (!g_skin.WordFree) return;
  WriteButtons();
  WriteTiles();
  WriteCards(g);
  WriteRest();
}

// Called before each painting of the board, so it costs only the name comparisons until a square
// is renamed.
void RefreshCardWords(TGame& g) {
  for (int n = 1; n <= 10; ++n) {
    if (NamesChanged(g, g_chance[size_t(n)])) WriteCard(g, ILChance[n], g_chance[size_t(n)], true, n);
    if (NamesChanged(g, g_chest[size_t(n)])) WriteCard(g, ILCC[n], g_chest[size_t(n)], false, n);
  }
}

namespace {

struct TMade {
  plat::TPicture Base;  // held, so that its buffer names this picture alone
  std::vector<TPictureText> Texts;
  plat::TPicture Picture;
};

// Decides whether Labelled may reuse a picture, so a field that alters the look has to be compared
// here, or a picture made for other settings would be shown.
bool Same(const TPictureText& a, const TPictureText& b) {
  return a.Box == b.Box && a.Text == b.Text && a.Colour == b.Colour && a.Shadow == b.Shadow &&
         a.ShadowAlpha == b.ShadowAlpha && a.PixelSize == b.PixelSize && a.Bold == b.Bold &&
         a.Align == b.Align && a.Top == b.Top && a.Wrap == b.Wrap && a.Degrees == b.Degrees;
}

bool Same(const std::vector<TPictureText>& a, const std::vector<TPictureText>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (!Same(a[i], b[i])) return false;
  return true;
}

}  // namespace

// The reference holds only until the next call: another picture may empty the store or make the
// vector move its entries. A match needs the same prepared buffer and the same texts in the same
// order.
const plat::TPicture& Labelled(const TScreenItem& item, const std::vector<TPictureText>& texts) {
  static std::vector<TMade> made;
  for (const TMade& m : made)
    if (m.Base.Buffer() == item.Prepared.Buffer() && Same(m.Texts, texts)) {
      // No text is laid when a picture is reused, so its words are told here.
      for (const TPictureText& t : texts) plat::TellText(t.Text);
      return m.Picture;
    }
  // Texts that keep changing would let the store grow without end; at 64 entries it is emptied,
  // and what is still needed is made again.
  if (made.size() >= 64) made.clear();
  made.push_back({item.Prepared, texts, plat::WithTexts(item.Prepared, texts, item.Transparent, item.PreparedKey)});
  return made.back().Picture;
}

namespace {

// A name as a keyed picture: the word in the caption colour ringed in the
// shadow's, on a key that leaves the tile showing around it.
plat::TPicture NameLabel(const std::string& name) {
  constexpr int kW = 56, kH = 14;
  const TRgb ring = Ink(TInk::Shadow);
  // Flips the lowest of the five red bits that 565 keeps, so the ground is one step from the ring
  // and still tells apart: a ring of {0, 0, 30} gives a ground of {8, 0, 30}. Letter edges blended
  // with it stay close to the ring's colour and show no fuchsia fringe.
  const TRgb ground{uint8_t(ring.R ^ 8), ring.G, ring.B};  // beside the ring, then keyed away
  std::vector<uint32_t> rgb(size_t(kW) * kH, (uint32_t(ground.R) << 16) | (uint32_t(ground.G) << 8) | ground.B);
  plat::TPicture base;
  base.SetRgb(kW, kH, rgb.data());
  std::vector<TPictureText> texts;
  // Four copies in the shadow's ink, each moved one pixel left, right, up or down, make the ring.
  // The word itself must be laid last, to lie on top of them.
  for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
    TPictureText t = SkinText({1 + dx, dy, kW - 1 + dx, kH + dy}, name, 10, TInk::Shadow);
    t.ShadowAlpha = 0;
    texts.push_back(t);
  }
  TPictureText word = SkinText({1, 0, kW - 1, kH}, name, 10, TInk::Caption);
  word.ShadowAlpha = 0;
  texts.push_back(word);
  const plat::TPicture laid = plat::WithTexts(base, texts, false, 0);
  const uint16_t groundPx = plat::ToRgb565(ground), key = plat::ToRgb565(plat::kFuchsia);
  std::vector<uint32_t> out(rgb.size());
  for (size_t i = 0; i < out.size(); ++i) {
    const uint16_t v = laid.Pixels()[i];
    const uint32_t r5 = v >> 11, g6 = (v >> 5) & 63, b5 = v & 31;
    // Ground pixels become the fuchsia key. A drawn pixel that happens to equal the key moves one
    // step in green, so it isn't keyed away as well. The rest widen from 565 to eight bits by
    // repeating their top bits, so a full 31 becomes 255 and not 248.
    out[i] = v == groundPx ? 0xFF00FFu
           : v == key      ? 0xFF04FFu
                           : (((r5 << 3) | (r5 >> 2)) << 16) | (((g6 << 2) | (g6 >> 4)) << 8) | ((b5 << 3) | (b5 >> 2));
  }
  plat::TPicture label;
  label.SetRgb(kW, kH, out.data());
  return label;
}

}  // namespace

void DrawSquareNames(TGame& g) {
  // By name and by the skin's two colours it is written in.
  static std::map<std::pair<std::string, uint64_t>, plat::TPicture> made;
  const TRgb caption = Ink(TInk::Caption), ring = Ink(TInk::Shadow);
  // Six colour bytes side by side in 48 bits: a caption of {240, 244, 255} with a ring of {0, 0,
  // 30} gives 0xF0F4FF00001E. A skin with other inks gets other keys, so labels in the old colours
  // aren't drawn for it.
  const uint64_t look = (uint64_t(caption.R) << 40) | (uint64_t(caption.G) << 32) | (uint64_t(caption.B) << 24) |
                        (uint64_t(ring.R) << 16) | (uint64_t(ring.G) << 8) | ring.B;
  // Tested once before the loop, which adds 40 at most, so the store doesn't pass 240 labels.
  if (made.size() > 200) made.clear();
  for (int i = 0; i < 40; ++i) {
    const std::string name = g.Squares[i].Name.Str();
    if (name.empty()) continue;
    auto it = made.find({name, look});
    if (it == made.end()) it = made.emplace(std::pair{name, look}, NameLabel(name)).first;
    else plat::TellText(name);
    // The label is 56 wide, so starting at 2 leaves 2 pixels on either side of the 60 that the
    // tile captions span.
    plat::Draw(plat::BackBuffer(), it->second, IL_Land[i].Left + 2, IL_Land[i].Top + 1, true,
               plat::ToRgb565(plat::kFuchsia));
  }
}

// An item not yet prepared is passed over, since Labelled lays the texts on its prepared picture.
// That picture is drawn at once, while the reference still holds.
void DrawLabelled(const TScreenItem& item, int x, int y, const std::vector<TPictureText>& texts) {
  if (!item.IsPrepared) return;
  plat::Draw(plat::BackBuffer(), Labelled(item, texts), x, y, item.Transparent, item.PreparedKey);
}
