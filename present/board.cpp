/*
 * Paints the whole board screen into the back buffer, back to front, and presents it as one frame.
 * PaintBoard drives it from the game state and a table of buttons; later layers cover earlier
 * ones, so the order of its calls is part of the picture. The card and the token of the seat on
 * turn share one global pulse, which the token painting moves on once both have read it, so
 * painting a frame also changes state. Words are drawn on a known background colour, so helpers
 * first read that colour from the artwork. Text sizes, row colours and faded pictures are kept in
 * static caches that are emptied when they fill up.
 */
#include "game/game.h"
#include "present/board.h"

#include <QCoreApplication>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/state.h"
#include "platform/display.h"
#include "platform/pointer.h"
#include "present/hittest.h"
#include "loop/keys.h"
#include "present/keyboard.h"
#include "present/lists.h"
#include "present/squarecard.h"
#include "present/words.h"

int32_t PulseAlpha = 128;
bool PulseRising = true;

// One record for the whole program of how the pulse was used: ShownPulse sets Shown, AdvancePulse
// notes Step. Code that reads PulseAlpha directly leaves no trace here.
TPulseUse& FramePulse() {
  static TPulseUse use;
  return use;
}

// Painting takes the alpha through this call, so that a frame whose pixels depend on the pulse is
// marked as such.
int32_t ShownPulse() {
  FramePulse().Shown = true;
  return PulseAlpha;
}

// Turning round costs a call of its own that leaves the alpha alone, and the limits are tested
// before the step, so they can be overshot. With a step of 20 the alpha climbs 128, 148 ... 228,
// 248, turns, falls to 148, turns, and from then on swings between 148 and 248.
void AdvancePulse(int step) {
  FramePulse().Step = step;
  if (PulseRising) {
    if (PulseAlpha >= 235) PulseRising = false;
    else PulseAlpha += step;
  } else {
    if (PulseAlpha > 150) PulseAlpha -= step;
    else PulseRising = true;
  }
}

// Every start reaches the pulse's cycle within a few steps, and the cycle is
// short: once a state comes again, whole cycles change nothing.
void AdvancePulseBy(int step, uint64_t times) {
  // The states passed so far, in order; direction belongs to the state because the same alpha
  // occurs both rising and falling. The start need not lie on the cycle: with a step of 20, 128
  // never comes back.
  std::vector<std::pair<int32_t, bool>> seen;
  while (times > 0) {
    const std::pair<int32_t, bool> now{PulseAlpha, PulseRising};
    if (const auto at = std::find(seen.begin(), seen.end(), now); at != seen.end()) {
      // The cycle runs from the earlier sighting to the end of the list, leaving out any lead-in.
      // For 100 calls at step 20 from the start, the state after 13 calls equals entry 1 of 13, so
      // the cycle is 12 long and the 87 calls left shrink to 3.
      times %= uint64_t(seen.end() - at);
      break;
    }
    seen.push_back(now);
    AdvancePulse(step);
    --times;
  }
  for (; times > 0; --times) AdvancePulse(step);
}

// Offsets for tokens that share a square, indexed by seat 1 to 4 with entry 0 unused. The rules
// run from pairs to triples to all four and each overwrites the one before, so their order
// matters: with seats 1, 2 and 3 together the pair rules leave seat 2 at -20, and the triple rule
// puts it back to 20. Seats beyond playerCount are not compared, apart from seats 1 and 2, which
// always are.
std::array<TTokenShift, 5> TokenShifts(const std::array<int32_t, 5>& P, int playerCount) {
  std::array<TTokenShift, 5> s{};
  auto set = [&s](int p, int dx, int dy) { s[size_t(p)] = {dx, dy}; };
  // Changes Dx only; a Dy given by an earlier rule stays, which is why the rules for three and
  // four use set for the seats that move up or down.
  auto setX = [&s](int p, int dx) { s[size_t(p)].Dx = dx; };
  if (P[1] == P[2]) { setX(1, -20); setX(2, 20); }
  if (playerCount >= 3) {
    if (P[1] == P[3]) { setX(1, -20); setX(3, 20); }
    if (P[2] == P[3]) { setX(2, -20); setX(3, 20); }
    if (P[1] == P[2] && P[2] == P[3]) {
      setX(1, -20); setX(2, 20); set(3, 0, 10); set(4, 0, 0);
    }
  }
  if (playerCount == 4) {
    if (P[4] == P[1]) { setX(1, -20); setX(4, 20); }
    if (P[4] == P[2]) { setX(2, -20); setX(4, 20); }
    if (P[4] == P[3]) { setX(3, -20); setX(4, 20); }
    if (P[1] == P[2] && P[2] == P[4]) {
      setX(1, -20); setX(2, 20); set(3, 0, 0); set(4, 0, 10);
    }
    if (P[1] == P[3] && P[3] == P[4]) {
      setX(1, -20); setX(2, 0); set(3, 20, 0); set(4, 0, 10);
    }
    if (P[2] == P[3] && P[3] == P[4]) {
      setX(2, -20); setX(3, 20); set(4, 0, 10); set(1, 0, 0);
    }
    if (P[1] == P[2] && P[2] == P[3] && P[3] == P[4]) {
      setX(1, -20); setX(2, 20); set(3, 0, 10); set(4, 0, -20);
    }
  }
  return s;
}

namespace {

// The top bits are repeated in the low ones, so that full intensity becomes 255 and not 248: red
// 31 gives 248 | 7.
plat::TRgb FromRgb565(uint16_t v) {
  const int r = v >> 11, g = (v >> 5) & 63, b = v & 31;
  return {uint8_t((r << 3) | (r >> 2)), uint8_t((g << 2) | (g >> 4)), uint8_t((b << 3) | (b >> 2))};
}

}  // namespace

// Measures each text and size once. The result is returned by value, so emptying the cache at 512
// entries cannot harm a caller.
plat::TTextSize MeasuredText(const std::string& text, int pixelSize) {
  static std::map<std::pair<int, std::string>, plat::TTextSize> known;
  const auto key = std::make_pair(pixelSize, text);
  if (const auto at = known.find(key); at != known.end()) return at->second;
  if (known.size() >= 512) known.clear();
  return known[key] = plat::TextSize(text, pixelSize);
}

plat::TRgb RowColour(const TScreenItem& item, int x, int y, int w) { return RowColour(item.Prepared, x, y, w); }

// The most frequent colour among the pixels x to x + w - 1 of row y, which gives the background
// even where artwork or letters interrupt it. An empty picture, a row outside it or a piece wholly
// beside it gives black.
plat::TRgb RowColour(const plat::TPicture& p, int x, int y, int w) {
  if (p.Empty() || y < 0 || y >= p.Height()) return plat::kBlack;
  // Remembered per picture and row piece; the picture is held, so that its
  // buffer names it alone.
  struct TSeen {
    plat::TPicture picture;
    int x, y, w;
    plat::TRgb colour;
  };
  static std::vector<TSeen> seenBefore;
  for (const TSeen& s : seenBefore)
    if (s.picture.Buffer() == p.Buffer() && s.x == x && s.y == y && s.w == w) return s.colour;
  if (seenBefore.size() >= 64) seenBefore.clear();
  const uint16_t* row = p.Pixels() + size_t(y) * size_t(p.Width());
  const int from = std::max(0, x), to = std::min(p.Width(), x + w);
  if (from >= to) return plat::kBlack;
  std::vector<uint16_t> seen(row + from, row + to);
  // Sorting puts equal pixels next to each other, so the longest run is the commonest colour.
  std::sort(seen.begin(), seen.end());
  uint16_t best = seen[0];
  size_t bestCount = 0;
  for (size_t i = 0; i < seen.size();) {
    size_t j = i;
    while (j < seen.size() && seen[j] == seen[i]) ++j;
    // Strictly greater, so on a tie the lower 565 value wins: 5, 7, 7, 9, 9 gives 7.
    if (j - i > bestCount) best = seen[i], bestCount = j - i;
    i = j;
  }
  seenBefore.push_back({p, x, y, w, FromRgb565(best)});
  return seenBefore.back().colour;
}

// The weights 3, 6 and 1 add up to 10, so the sum runs from 0 to 2550 and the limit stands at 130
// of 255. The debt box's {110, 12, 18} gives 420 and takes white; a grey of 200 gives 2000 and
// takes the dark ink.
plat::TRgb InkOn(plat::TRgb back) {
  const int luminance = back.R * 3 + back.G * 6 + back.B;
  return luminance > 1300 ? plat::TRgb{20, 24, 60} : plat::kWhite;
}

// Draws the item mixed with the picture under it, or with one flat colour, and returns the mixed
// picture so that callers can read its colours. The reference points into the cache below: use it
// before the next DrawFaded, which may clear or move the entries. An unprepared or empty item
// draws nothing and returns an empty picture.
const plat::TPicture& DrawFaded(const TScreenItem& item, int x, int y, const TScreenItem* under, plat::TRgb flat,
                                int alpha) {
  static const plat::TPicture kNone;
  const plat::TPicture& pic = item.Prepared;
  if (!item.IsPrepared || pic.Empty()) return kNone;
  const plat::TPicture* below = under && !under->Prepared.Empty() ? &under->Prepared : nullptr;
  struct TMade {
    plat::TPicture source, below;  // held, so that their buffers name these alone
    int x, y, alpha;
    uint16_t flat, key;
    plat::TPicture faded;
  };
  static std::vector<TMade> made;
  const uint16_t flat565 = plat::ToRgb565(flat);
  const void* const source = pic.Buffer().get();
  const void* const beneath = below ? below->Buffer().get() : nullptr;
  const TMade* found = nullptr;
  // The position is part of the match because the mix depends on which pixels of the lower picture
  // lie beneath.
  for (const TMade& m : made)
    if (m.x == x && m.y == y && m.source.Buffer().get() == source && m.below.Buffer().get() == beneath &&
        m.alpha == alpha && m.flat == flat565 && m.key == item.PreparedKey) {
      found = &m;
      break;
    }
  if (!found) {
    // Emptied before the new entry is added, so the picture returned from this call survives.
    if (made.size() >= 160) made.clear();
    const int w = pic.Width(), h = pic.Height();
    // The two weights always add up to 256, so the shift by 8 below cannot overflow a channel:
    // alpha 256 gives the item alone, 0 what is under it. Red 31 over black at 140 gives 4340 >> 8
    // = 16.
    const uint32_t a = uint32_t(std::clamp(alpha, 0, 256)), b = 256 - a;
    std::vector<uint32_t> rgb(size_t(w) * size_t(h));
    for (int py = 0; py < h; ++py)
      for (int px = 0; px < w; ++px) {
        uint16_t v = pic.Pixels()[size_t(py) * size_t(w) + size_t(px)];
        // Key pixels pass through unmixed, as the final Draw has to recognise them to leave them
        // out.
        if (!(item.Transparent && v == item.PreparedKey)) {
          // The flat colour also stands in wherever the item reaches past the edges of the picture
          // below.
          uint16_t u = flat565;
          const int bx = x + px, by = y + py;
          if (below && bx >= 0 && by >= 0 && bx < below->Width() && by < below->Height())
            u = below->Pixels()[size_t(by) * size_t(below->Width()) + size_t(bx)];
          const uint32_t r = ((v >> 11) * a + (u >> 11) * b) >> 8;
          const uint32_t g = (((v >> 5) & 63) * a + ((u >> 5) & 63) * b) >> 8;
          const uint32_t bl = ((v & 31) * a + (u & 31) * b) >> 8;
          v = uint16_t((r << 11) | (g << 5) | bl);
          if (item.Transparent && v == item.PreparedKey) v ^= 1;  // never the key by chance
        }
        const plat::TRgb c = FromRgb565(v);
        rgb[size_t(py) * size_t(w) + size_t(px)] = (uint32_t(c.R) << 16) | (uint32_t(c.G) << 8) | c.B;
      }
    TMade m{pic, below ? *below : plat::TPicture{}, x, y, alpha, flat565, item.PreparedKey, {}};
    m.faded.SetRgb(w, h, rgb.data());
    made.push_back(std::move(m));
    found = &made.back();
  }
  plat::Draw(plat::BackBuffer(), found->faded, x, y, item.Transparent, item.PreparedKey);
  return found->faded;
}

// A token's colour is taken from one pixel, (30, 26), of its flag, so new flag artwork must carry
// the colour there.
plat::TRgb TokenColour(int token) {
  // Index 0 only keeps the reference inside the array for a token out of range; the test below
  // then returns white.
  const TScreenItem& flag = ILF[token >= 1 && token <= 6 ? token : 0];
  const plat::TPicture& p = flag.Prepared;
  if (token < 1 || token > 6 || p.Empty() || p.Width() <= 30 || p.Height() <= 26) return plat::kWhite;
  const uint16_t v = p.Pixels()[size_t(26) * size_t(p.Width()) + 30];
  return v == flag.PreparedKey ? plat::kWhite : FromRgb565(v);
}

namespace {

// Nothing reads this array. It lets Qt's translation tools find the texts, which are passed to
// BoardWord further down; a text changed there must be changed here as well.
[[maybe_unused]] const char* const kWords[] = {
    QT_TRANSLATE_NOOP("Board", "CPU"), QT_TRANSLATE_NOOP("Board", "pod card"),
    QT_TRANSLATE_NOOP("Board", "BANKRUPT"), QT_TRANSLATE_NOOP("Board", "out of the game"),
    QT_TRANSLATE_NOOP("Board", "%1: raise %2 (mortgage, sell or trade)")};

// The current player's record; seat 0's blank record when the index is off.
const TPlayer& Cur(TGame& g) {
  return (g.CurrentPlayer >= 1 && g.CurrentPlayer <= 4) ? g.Players[g.CurrentPlayer] : g.Players[0];
}

// At least two cards and at most four, whatever PlayerCount says; the token loop goes by
// PlayerCount itself.
int Shown(TGame& g) { return g.PlayerCount < 2 ? 2 : (g.PlayerCount > 4 ? 4 : g.PlayerCount); }

void DrawButton(const TBoardButton& b, int offset) {
  Draw(ILButtons[b.Picture + offset], b.Draw.X, b.Draw.Y);
}

// The first button for the control, or null when the table has none, which the caller must check.
const TBoardButton* Row(TBoardButtons buttons, TControl control) {
  for (const TBoardButton& b : buttons)
    if (b.Control == control) return &b;
  return nullptr;
}

void Fill(plat::TRect r, plat::TRgb colour) { plat::FillRect(plat::BackBuffer(), r, plat::ToRgb565(colour)); }

constexpr int kCardTop = 527;
// Seats 1 to 4 start at 222, 312, 402 and 492; with cards 80 wide that leaves gaps of 10 and ends
// at 572.
int CardLeft(int p) { return 222 + 90 * (p - 1); }

// The bands of a seat's card (card coordinates) that hold its name and its
// money, each written on the band's own colour.
constexpr plat::TRect kNameBand{2, 2, 78, 18}, kMoneyBand{2, 41, 50, 58};

// The shade the cards of the seats not on turn fade into: the skin's veil.
plat::TRgb Veil() {
  // The first pixel that is not the transparent key stands for the whole picture; an empty one, or
  // one of key pixels only, gives black.
  const TScreenItem& net = ILMisc[0];
  const plat::TPicture& p = net.Prepared;
  if (p.Empty()) return plat::kBlack;
  for (int i = 0; i < p.Width() * p.Height(); ++i)
    if (p.Pixels()[i] != net.PreparedKey) return FromRgb565(p.Pixels()[i]);
  return plat::kBlack;
}

// A small word on a box of its own colour.
int Badge(int x, int y, const std::string& text, plat::TRgb fill) {
  // Three pixels of margin on each side of the text, hence the 6. PaintCards works out the same
  // width beforehand to make room, so the two must change together.
  const plat::TTextSize size = MeasuredText(text, 9);
  Fill({x, y, x + size.W + 6, y + size.H + 1}, fill);
  plat::DrawTextSized(plat::BackBuffer(), x + 3, y, text, plat::kWhite, fill, 9);
  return size.W + 6;
}

// A word on one of a card's bands, on the band's own colour, in `ink` or
// else in whatever reads there.
void BandText(const plat::TPicture& card, int x, int y, plat::TRect band, const std::string& text,
              std::optional<plat::TRgb> ink = std::nullopt) {
  // The colour is read along the band's middle row, 2 pixels in from each end: for the money band,
  // row 49 from x = 4 over 44 pixels. Passing the picture as it was drawn, faded or not, makes the
  // text's box blend in.
  const plat::TRgb back = RowColour(card, band.Left + 2, (band.Top + band.Bottom) / 2, band.Right - band.Left - 4);
  const int h = MeasuredText(text).H;
  plat::DrawTextClipped(plat::BackBuffer(), x + band.Left + 2, y + band.Top + std::max(0, (band.Bottom - band.Top - h) / 2),
                        text, ink.value_or(InkOn(back)), back, band.Right - band.Left - 4);
}

// Money owed stands out in red.
std::optional<plat::TRgb> MoneyInk(int32_t money) {
  // With no value, BandText chooses the ink by the background; a balance of exactly 0 is not owed
  // money.
  return money < 0 ? std::optional(plat::TRgb{255, 110, 110}) : std::nullopt;
}

// Each seat's card: the one on turn as it is (pulsing with "fade players"),
// the others faded into the veil, a bankrupt one further, with a band that
// says so; on each its name, its money and its marks.
void PaintCards(TGame& g) {
  const plat::TRgb veil = Veil();
  for (int p = 1; p <= Shown(g); ++p) {
    const TPlayer& pl = g.Players[p];
    const TScreenItem& card = ILPCard[pl.Token];
    const int x = CardLeft(p);
    const plat::TPicture* shown = &card.Prepared;
    if (p == g.CurrentPlayer && !pl.Bankrupt) {
      if (g.FadePlayers) {
        DrawBlended(card, {x, kCardTop, x + 80, kCardTop + 60}, ShownPulse());
        // The bands stay whole, so that the words on them keep their boxes.
        for (const plat::TRect& b : {kNameBand, kMoneyBand})
          Fill({x + b.Left, kCardTop + b.Top, x + b.Right, kCardTop + b.Bottom},
               RowColour(card, b.Left + 2, (b.Top + b.Bottom) / 2, b.Right - b.Left - 4));
      } else {
        Draw(card, x, kCardTop);
      }
    } else {
      // Of 256, so a waiting seat keeps a little over half of its own colour and a bankrupt one
      // about a quarter. From here on the bands are read from the faded picture, so that the text
      // boxes match it.
      shown = &DrawFaded(card, x, kCardTop, nullptr, veil, pl.Bankrupt ? 70 : 140);
    }
    // A computer's mark closes the name's band; the name gives way to it.
    plat::TRect nameBand = kNameBand;
    if (!pl.IsHuman) {
      const std::string cpu = BoardWord("CPU");
      const int w = MeasuredText(cpu, 9).W + 6;
      // Narrowed before the name is written, so the name is clipped short of the badge. For a
      // badge 20 wide the name's band ends at 56 and the badge covers 57 to 77.
      nameBand.Right -= w + 2;
      Badge(x + kNameBand.Right - w - 1, kCardTop + kNameBand.Top + 2, cpu, plat::TRgb{40, 70, 150});
    }
    BandText(*shown, x, kCardTop, nameBand, pl.Name.Str());
    BandText(*shown, x, kCardTop, kMoneyBand, std::to_string(pl.Money), MoneyInk(pl.Money));
    if (pl.HasJailCard) Badge(x + 3, kCardTop + 22, BoardWord("pod card"), plat::TRgb{170, 90, 10});
    if (pl.Bankrupt) {
      const std::string word = BoardWord("BANKRUPT");
      const plat::TTextSize size = MeasuredText(word);
      // Painted after the other marks, as it runs across the rows where the jail card's badge
      // begins.
      Fill({x, kCardTop + 21, x + 80, kCardTop + 39}, plat::TRgb{150, 16, 20});
      plat::DrawTextClipped(plat::BackBuffer(), x + std::max(2, (80 - size.W) / 2), kCardTop + 22, word, plat::kWhite,
                            plat::TRgb{150, 16, 20}, 76);
    }
  }
}

void PaintTiles(TGame& g) {
  for (int i = 0; i < 40; ++i) {
    Draw(IL_Land[i], IL_Land[i].Left, IL_Land[i].Top);
    if (g.Squares[i].Owner >= 1 && g.Squares[i].Owner <= 4 && g.Squares[i].Mortgaged)
      Draw(ILF[0], IL_Land[i].Left, IL_Land[i].Top + 30);
  }
}

// Bars over a jailed token, where a visitor of the jail square stands free.
void JailBars(int x, int y) {
  const plat::TRect box{x + 8, y + 18, x + 37, y + 59};
  Fill({box.Left, box.Top, box.Right, box.Top + 3}, plat::TRgb{20, 22, 30});
  Fill({box.Left, box.Bottom - 3, box.Right, box.Bottom}, plat::TRgb{20, 22, 30});
  Fill({box.Left + 1, box.Top + 1, box.Right - 1, box.Top + 2}, plat::TRgb{200, 206, 222});
  Fill({box.Left + 1, box.Bottom - 2, box.Right - 1, box.Bottom - 1}, plat::TRgb{200, 206, 222});
  // Four bars, at x + 10, 17, 24 and 31: a fifth would stick out of the 29 pixel box. Each is 3
  // wide with a light line down its middle.
  for (int bx = box.Left + 2; bx + 3 <= box.Right; bx += 7) {
    Fill({bx, box.Top, bx + 3, box.Bottom}, plat::TRgb{20, 22, 30});
    Fill({bx + 1, box.Top + 1, bx + 2, box.Bottom - 1}, plat::TRgb{200, 206, 222});
  }
}

// The tokens, then the owners' flags and the buildings over them, so that
// a token never hides what a square holds. Tokens sharing a square stand a
// little apart within it.
void PaintTokens(TGame& g) {
  std::array<int32_t, 5> pos{};
  // All four positions are copied, in the game or not; TokenShifts sorts them out by the player
  // count.
  for (int p = 1; p <= 4; ++p) pos[size_t(p)] = g.Players[p].Position;
  const auto shift = TokenShifts(pos, g.PlayerCount);
  for (int p = 1; p <= g.PlayerCount && p <= 4; ++p) {
    const TScreenItem& token = ILP[g.Players[p].Token];
    // The sideways shift is scaled down, 20 becoming 12, while the vertical one is used as it is.
    const int x = token.Left + shift[size_t(p)].Dx * 3 / 5, y = token.Top + shift[size_t(p)].Dy;
    if (p == g.CurrentPlayer && g.FadePlayers) {
      DrawBlended(token, {x, y, x + 60, y + 60}, ShownPulse());
      // The one place in the painting that moves the pulse. It comes after the blend here and
      // after PaintCards, so both use the alpha from before the step; without FadePlayers the
      // pulse stands still.
      AdvancePulse();
    } else {
      Draw(token, x, y);
    }
    if (g.Players[p].InJail) JailBars(x, y);
  }
  for (int i = 0; i < 40; ++i) {
    const TScreenItem& land = IL_Land[i];
    const TSquare& sq = g.Squares[i];
    // An owner outside 1 to 4 means no owner, and the test must come before Owner is used as an
    // index into Players.
    if (sq.Owner < 1 || sq.Owner > 4) continue;
    Draw(ILF[g.Players[sq.Owner].Token], land.Left, land.Top + 30);
    if (sq.Houses > 0) Draw(IL_House[sq.Houses], land.Left, land.Top);
  }
}

// A seat that has to raise money is told how much, over the toolbar's title.
void PaintDebt(const TPlayer& cur) {
  // A seat that is not in debt gets neither the message nor the stamp, even when marked bankrupt.
  if (cur.Money >= 0) return;
  if (cur.Bankrupt) {
    // Only a real bankruptcy shows the stamp, its foot saying what it means.
    const TScreenItem& stamp = ILMisc[15];
    Draw(stamp, 642, 501);
    // The strip for the words takes the lowest 19 rows, so a lower stamp is left without them.
    if (Height(stamp) > 20) {
      const plat::TRgb back = RowColour(stamp, 0, Height(stamp) - 10, Width(stamp));
      Fill({642, 501 + Height(stamp) - 19, 642 + Width(stamp), 501 + Height(stamp)}, back);
      const std::string out = BoardWord("out of the game");
      const plat::TTextSize size = MeasuredText(out);
      DrawText(642 + std::max(0, (Width(stamp) - size.W) / 2), 501 + Height(stamp) - 18, out, InkOn(back), back);
    }
    return;
  }
  std::string line = BoardWord("%1: raise %2 (mortgage, sell or trade)");
  // Widened before the sign is turned, since the lowest 32-bit value has no positive counterpart
  // in 32 bits.
  const std::string amount = std::to_string(-int64_t(cur.Money));
  // The amount first: a name may hold a "%2" of its own.
  if (const size_t at = line.find("%2"); at != std::string::npos) line.replace(at, 2, amount);
  if (const size_t at = line.find("%1"); at != std::string::npos) line.replace(at, 2, cur.Name.Str());
  const plat::TRect box{222, 488, 572, 516};
  const plat::TRgb back{110, 12, 18};
  Fill(box, plat::TRgb{235, 60, 60});
  Fill({box.Left + 2, box.Top + 2, box.Right - 2, box.Bottom - 2}, back);
  const plat::TTextSize size = MeasuredText(line);
  plat::DrawTextClipped(plat::BackBuffer(), box.Left + std::max(6, (box.Right - box.Left - size.W) / 2),
                        box.Top + std::max(2, (box.Bottom - box.Top - size.H) / 2), line, plat::kWhite, back,
                        box.Right - box.Left - 12);
}

// Each card on show with its OK button, lit while the pointer is on it.
void PaintDrawnCards(TGame& g, TBoardButtons buttons) {
  const struct { const TCardDeck& deck; const TPictureList& pictures; } decks[] = {
      {g.ChestDeck, ILCC}, {g.ChanceDeck, ILChance}};
  const TBoardButton* ok = Row(buttons, TControl::CardOk);
  for (const auto& d : decks) {
    // Zero or less means that no card of this deck is on show.
    if (d.deck.Current <= 0) continue;
    Draw(d.pictures[d.deck.Current], 642, 501);
    // Drawn for computer seats too, as PaintBoard calls this before it looks at who is playing.
    if (ok) DrawButton(*ok, PointerOnButton(*ok) ? 1 : 0);
  }
}

// What a person may press, lit where the click would hit it.
void PaintHumanButtons(TGame& g, TBoardButtons buttons) {
  for (const TBoardButton& b : buttons) {
    if (b.Look == TLook::WithCard || !b.Offered(g)) continue;
    // A blinking button follows the game's DiceBlink and ignores the pointer.
    const bool lit = b.Look == TLook::Blink ? g.DiceBlink == 1 : PointerOnButton(b);
    DrawButton(b, lit ? 1 : 0);
  }
}

// What a computer's turn shows, then the button it is about to press lit over it.
void PaintComputerButtons(TGame& g, TBoardButtons buttons) {
  // A negative offset means the button is not shown in this state; otherwise it picks the picture.
  for (const TBoardButton& b : buttons)
    if (const int offset = b.ForComputer(g); offset >= 0) DrawButton(b, offset);
  // A second pass, so that no plain button from the first can cover the lit one. The kActNone test
  // keeps buttons without an action dark while the computer has none either.
  for (const TBoardButton& b : buttons)
    if (b.LitWhenPressing != kActNone && b.LitWhenPressing == g.ComputerAction) DrawButton(b, 1);
}

}  // namespace

// Writes only the name and the money, on a card already painted at (x, y). The colours come from
// the unfaded picture, so the card there should be drawn unfaded. A seat outside 1 to 4 writes
// nothing.
void WriteSeatCard(TGame& g, int player, int x, int y) {
  if (player < 1 || player > 4) return;
  const TPlayer& pl = g.Players[player];
  const plat::TPicture& card = ILPCard[pl.Token].Prepared;
  if (card.Empty()) return;
  BandText(card, x, y, kNameBand, pl.Name.Str());
  BandText(card, x, y, kMoneyBand, std::to_string(pl.Money), MoneyInk(pl.Money));
}

// Repaints the marks of one square; an unowned one gets none. The square must be 0 to 39, as it is
// used as an index at once. The mortgage mark goes over the owner's flag in the same place.
void DrawSquareMarks(TGame& g, int square, bool buildings) {
  const TScreenItem& land = IL_Land[square];
  const int L = land.Left, T = land.Top;
  const TSquare& sq = g.Squares[square];
  if (sq.Owner < 1 || sq.Owner > 4) return;
  Draw(ILF[g.Players[sq.Owner].Token], L, T + 30);
  if (sq.Mortgaged) Draw(ILF[0], L, T + 30);
  if (buildings && sq.Houses > 0) Draw(IL_House[sq.Houses], L, T);
}

void PaintBoard(TGame& g, TBoardButtons buttons) {
  const TPlayer& cur = Cur(g);
  // The pointer is hidden during a computer's turn, set afresh with every frame.
  plat::Pointer().SetShape(cur.IsHuman ? plat::TPointerShape::Hand : plat::TPointerShape::Hidden);

  Draw(ILMisc[5], 0, 0);
  Draw(ILMisc[6], 0, 479);
  PaintCards(g);
  const int focus = ShownKeyState().Focus;
  // The square chosen by keyboard comes first; any focus outside 0 to 39 falls back to where the
  // current player stands.
  PaintSquareCard(g, focus >= 0 && focus < 40 ? focus : cur.Position);
  PaintTiles(g);
  PaintTokens(g);
  // Faces count from 1 and the pictures from 0; a die at 0 is not drawn.
  if (g.Die1 > 0) Draw(ILDice[g.Die1 - 1], 160, 575);
  if (g.Die2 > 0) Draw(ILDice[g.Die2 - 1], 190, 575);
  PaintDrawnCards(g, buttons);
  if (cur.IsHuman) PaintHumanButtons(g, buttons);
  else PaintComputerButtons(g, buttons);
  // After the buttons, so that the debt message or the stamp lies over them.
  PaintDebt(cur);

  if (g.PlanetNames) DrawSquareNames(g);
  PaintKeyboardOverlay(kBoardScreen);
  // Last of all, so that the window never gets a half-painted board.
  plat::PresentFrame();
}
