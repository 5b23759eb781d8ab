#include "present/keyboard.h"

#include <QCoreApplication>

#include <algorithm>
#include <string>
#include <vector>

#include "game/state.h"
#include "loop/keys.h"
#include "platform/display.h"
#include "present/lists.h"
#include "present/notice.h"
#include "present/title.h"
#include "present/words.h"

namespace {

using plat::TRect;
using plat::TRgb;

// Recorded, as every drawing call: a frame like the last one shows nothing new.
void Fill(TRect r, TRgb colour) { plat::FillRect(plat::BackBuffer(), r, plat::ToRgb565(colour)); }

// The border grows inwards from `r`; the strips overlap at the corners, which does no harm in a
// single colour.
void Frame(TRect r, int width, TRgb colour) {
  Fill({r.Left, r.Top, r.Right, r.Top + width}, colour);
  Fill({r.Left, r.Bottom - width, r.Right, r.Bottom}, colour);
  Fill({r.Left, r.Top, r.Left + width, r.Bottom}, colour);
  Fill({r.Right - width, r.Top, r.Right, r.Bottom}, colour);
}

constexpr const char* kKeysTitle = QT_TRANSLATE_NOOP("Board", "Keys (F1 or Escape closes this list)");
constexpr const char* kHowToTitle = QT_TRANSLATE_NOOP("Board", "How to play");

// A thick light frame between dark lines: seen on any tile, and a shape, not a colour.
void FocusFrame(int square) {
  const TScreenItem& land = IL_Land[square];
  const TRect r{land.Left, land.Top, land.Left + 60, land.Top + 60};
  Frame(r, 1, plat::kBlack);
  // Each ring is inset by the widths of those outside it: 0, then 1, then 1 + 3 = 4. Together they
  // cover the outer 5 pixels of the tile.
  Frame({r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1}, 3, plat::kYellow);
  Frame({r.Left + 4, r.Top + 4, r.Right - 4, r.Bottom - 4}, 1, plat::kBlack);
}

// The help's text is smaller than the board's, so that every key and the
// how-to-play fit the box at the board's own size; the box leaves the strip
// above the board to the record's tabs.
constexpr int kHelpPx = 12;
const TRect kHelpBox{16, 30, 784, 478};
// Filled whole, and the text on the same colour: no box of another shade
// shows behind a line, in either skin.
constexpr TRgb kHelpBack{10, 12, 28};

void Help() {
  Fill(kHelpBox, kHelpBack);
  Frame(kHelpBox, 2, plat::kWhite);
  const std::vector<std::string> lines = HelpLines();
  const int room = (kHelpBox.Bottom - kHelpBox.Top - 14) / std::max<int>(int(lines.size()), 1);
  const int step = std::min(std::max(plat::TextSize("Ag", kHelpPx).H, 12) + 1, room);
  const std::string keys = BoardWord(kKeysTitle), howTo = BoardWord(kHowToTitle);
  int y = kHelpBox.Top + 8;
  for (const std::string& line : lines) {
    const TRgb ink = line == keys || line == howTo ? plat::kYellow : plat::kWhite;
    if (!line.empty()) plat::DrawTextSized(plat::BackBuffer(), kHelpBox.Left + 12, y, line, ink, kHelpBack, kHelpPx);
    y += step;
  }
}

void PauseBanner() {
  const std::string text = BoardWord("Paused: press H or Pause to go on");
  const plat::TTextSize size = plat::TextSize(text);
  // The padding is 20 pixels left and right and 12 above and below, which is where the text is
  // drawn. The minimums make the banner at least 240 by 38, so it then spans 280..520 by 221..259.
  const int w = std::max(size.W, 200) + 40, h = std::max(size.H, 14) + 24;
  const TRect r{400 - w / 2, 240 - h / 2, 400 + w / 2, 240 + h / 2};
  Fill(r, plat::kBlack);
  Frame(r, 2, plat::kYellow);
  DrawText(r.Left + 20, r.Top + 12, text, plat::kYellow, plat::kBlack);
}

// PaintWordButton passes its word on as a variable, which lupdate cannot extract, so the literals
// are repeated here. They must match the words in use letter for letter to find their translation.
[[maybe_unused]] const char* const kWords[] = {
    QT_TRANSLATE_NOOP("Board", "Paused: press H or Pause to go on"),
    QT_TRANSLATE_NOOP("Board", "Continue"), QT_TRANSLATE_NOOP("Board", "Network")};

}  // namespace

namespace {

// The help: a paragraph of keys for each place, every row of the key table
// (loop/keys.cpp) in it, then a short how-to-play that says the rules a
// newcomer would not expect. Translated whole, then wrapped to the box; key
// lists are broken only between their four-space gaps.
struct TPlace {
  TKeyPlace Place;
  const char* Heading;
};
const TPlace kPlaces[] = {
    {TKeyPlace::Title, QT_TRANSLATE_NOOP("Board", "Title:")},
    {TKeyPlace::Board, QT_TRANSLATE_NOOP("Board", "Board:")},
    {TKeyPlace::Trade, QT_TRANSLATE_NOOP("Board", "Trade:")},
    {TKeyPlace::Build, QT_TRANSLATE_NOOP("Board", "Build:")},
    {TKeyPlace::Anywhere, QT_TRANSLATE_NOOP("Board", "Anywhere:")},
};
const char* const kHowToPlay[] = {
    QT_TRANSLATE_NOOP("Board", "Build: own every street of a colour group, then click one of its "
                               "streets (or frame it and press Enter) and pick how many buildings it "
                               "holds. Each costs the street's building price; selling one gives half "
                               "of it back."),
    QT_TRANSLATE_NOOP("Board", "Mortgage: press Trade and choose the bank as partner (PageUp / "
                               "PageDown). The mortgage list shows your squares: pick them and OK for "
                               "half their price. The buy-back list takes them back for the same half. "
                               "A group with buildings on it can be neither mortgaged nor traded."),
    QT_TRANSLATE_NOOP("Board", "Trade: press Trade, choose a player as partner, pick squares and money "
                               "on both sides and OK. A computer partner answers whether it takes the "
                               "offer."),
    QT_TRANSLATE_NOOP("Board", "Rules of this game that may surprise: a double means nothing (no "
                               "second throw). A whole colour group without buildings takes no more "
                               "rent than its streets alone. Building need not be even: each street of "
                               "a group holds what you choose. The square you stand on can still be "
                               "bought at the start of your next turn, before you throw. A mortgaged "
                               "square takes no rent."),
};

constexpr int kHelpWidth = 784 - 16 - 24;
const std::string kGap = "    ";
const std::string kIndent = "   ";

bool Fits(const std::string& line) { return plat::TextSize(line, kHelpPx).W <= kHelpWidth; }

// Greedy: as many pieces on a line as fit, joined by `glue`.
void Wrap(const std::vector<std::string>& pieces, const std::string& glue, const std::string& lead,
          std::vector<std::string>& out) {
  std::string line = lead;
  bool empty = true;
  for (const std::string& piece : pieces) {
    const std::string longer = empty ? line + piece : line + glue + piece;
    // The first piece is taken without measuring, so one that is too wide by itself stays whole on
    // its line and no line holding only the lead is put out.
    if (!empty && !Fits(longer)) {
      out.push_back(line);
      // Continuation lines get the indent even when the paragraph itself starts without one.
      line = kIndent + piece;
    } else {
      line = longer;
    }
    empty = false;
  }
  // Runs for an empty text as well, which is how a blank paragraph yields its one line.
  out.push_back(line);
}

std::vector<std::string> Split(const std::string& text, const std::string& by) {
  std::vector<std::string> parts;
  size_t at = 0;
  while (true) {
    const size_t next = text.find(by, at);
    // A text without `by` comes back as a single part, and an empty text as one empty part.
    // HelpLines relies on this: more than one part means a key list.
    parts.push_back(text.substr(at, next == std::string::npos ? std::string::npos : next - at));
    if (next == std::string::npos) return parts;
    at = next + by.size();
  }
}

}  // namespace

std::vector<std::string> HelpLines() {
  std::vector<std::string> lines;
  // A key list breaks between its items; prose between its words.
  lines.push_back(BoardWord(kKeysTitle));
  for (const TPlace& place : kPlaces) {
    std::vector<std::string> items;
    for (const TKeyRow& row : KeyTable())
      if (row.Place == place.Place) items.push_back(BoardWord(row.Label) + " " + BoardWord(row.Does));
    if (items.empty()) continue;
    items.front() = BoardWord(place.Heading) + "  " + items.front();
    Wrap(items, kGap, std::string(), lines);
  }
  lines.emplace_back();
  lines.push_back(BoardWord(kHowToTitle));
  for (const char* paragraph : kHowToPlay) Wrap(Split(BoardWord(paragraph), " "), " ", std::string(), lines);
  return lines;
}

namespace {
const TKeyState kBlank;
const TKeyState* gShown = nullptr;
}  // namespace

const TKeyState& ShownKeyState() { return gShown ? *gShown : kBlank; }
void PublishKeyState(const TKeyState* state) { gShown = state; }

void PaintKeyboardOverlay(int32_t screen) {
  const TKeyState& k = ShownKeyState();
  if (screen != kTitleScreen && k.Focus >= 0 && k.Focus < 40) FocusFrame(k.Focus);
  PaintNotice(screen);
  if (k.Help) Help();
  if (k.Paused) PauseBanner();
}

TRect ContinueButtonRect() {
  const TTitleButton& last = kTitleButtons[std::size(kTitleButtons) - 1];
  // The distance between the first two title buttons is taken as the step for them all, so the new
  // button continues the column.
  const int step = kTitleButtons[1].Y - kTitleButtons[0].Y;
  const TScreenItem& face = ILButtons[last.Picture];
  // While the face has no picture, 200 by 60 stands in, so the button still has a size.
  const int w = Width(face) > 0 ? Width(face) : 200, h = Height(face) > 0 ? Height(face) : 60;
  return {kTitleButtonX, last.Y + step, kTitleButtonX + w, last.Y + step + h};
}

TRect NetworkButtonRect() {
  // Placed from Continue's rectangle whether or not Continue is offered, so Network does not move
  // up when it is absent.
  const TRect c = ContinueButtonRect();
  const int step = kTitleButtons[1].Y - kTitleButtons[0].Y;
  return {c.Left, c.Top + step, c.Right, c.Bottom + step};
}

namespace {

// The New game button's face with its label wiped row by row with the
// colour at the face's left, then our own word on it: the skin's look, in
// either skin, with no picture of its own. Made once per face and word, and
// drawn as a picture, so a frame that shows it again changes nothing.
const plat::TPicture& WordButton(const TRect r, const char* word, bool lit) {
  const TScreenItem& face = ILButtons[kTitleButtons[0].Picture + (lit ? 1 : 0)];
  const std::string text = BoardWord(word);
  // A word-free skin's face takes the word as the title's other buttons do.
  if (const TScreenItem& blank = BlankTitleFace(lit); SkinIsWordFree() && blank.IsPrepared)
    return Labelled(blank, {SkinText({0, 0, Width(blank), Height(blank) - 1}, text, 22,
                                     lit ? TInk::Lit : TInk::Button)});
  struct TMade {
    plat::TPicture face;  // held, so that its buffer names this face alone
    std::string text;
    int w, h;
    plat::TPicture picture;
  };
  static std::vector<TMade> made;
  const int w = r.Right - r.Left, h = r.Bottom - r.Top;
  for (const TMade& m : made)
    if (m.face.Buffer() == face.Prepared.Buffer() && m.text == text && m.w == w && m.h == h) {
      plat::TellText(text);
      return m.picture;
    }
  if (made.size() >= 16) made.clear();
  plat::TSurface s;
  plat::Draw(s, face.Prepared, 0, 0, false, 0);
  const int inset = std::max(12, w / 12);
  for (int y = 6; y < h - 6 && y < plat::TSurface::kHeight; ++y) {
    uint16_t* row = s.Pixels() + y * plat::TSurface::kWidth;
    const uint16_t colour = row[inset];
    std::fill(row + inset, row + std::min(w - inset, plat::TSurface::kWidth), colour);
  }
  const uint16_t mid = s.At(inset, h / 2);
  const TRgb back{uint8_t((mid >> 11) << 3), uint8_t(((mid >> 5) & 63) << 2), uint8_t((mid & 31) << 3)};
  const int luminance = back.R * 3 + back.G * 6 + back.B;
  std::vector<uint32_t> rgb(size_t(w) * size_t(h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const uint16_t v = s.At(x, y);
      rgb[size_t(y) * size_t(w) + size_t(x)] =
          (uint32_t((v >> 11) << 3) << 16) | (uint32_t(((v >> 5) & 63) << 2) << 8) | uint32_t((v & 31) << 3);
    }
  plat::TPicture wiped;
  wiped.SetRgb(w, h, rgb.data());
  // Bold, as the skin's own words on the buttons above most likely are.
  plat::TPictureText label;
  label.Box = {0, 0, w, h - 1};
  label.Text = text;
  label.Colour = luminance > 1300 ? TRgb{20, 24, 60} : plat::kWhite;
  label.PixelSize = 22;
  TMade m{face.Prepared, text, w, h, plat::WithTexts(wiped, {label}, face.Transparent, face.PreparedKey)};
  made.push_back(std::move(m));
  return made.back().picture;
}

void PaintWordButton(const TRect r, const char* word, bool lit) {
  const TScreenItem& face = ILButtons[kTitleButtons[0].Picture + (lit ? 1 : 0)];
  plat::Draw(plat::BackBuffer(), WordButton(r, word, lit), r.Left, r.Top, face.Transparent,
             face.PreparedKey);
}

}  // namespace

void PaintContinueButton(bool lit) { PaintWordButton(ContinueButtonRect(), "Continue", lit); }
void PaintNetworkButton(bool lit) { PaintWordButton(NetworkButtonRect(), "Network", lit); }
