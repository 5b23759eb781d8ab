/*
 * Translates finished English log lines for display. A line is matched against a table of sentence
 * shapes, its variable pieces are captured, and the shape's translation is filled with them;
 * pieces marked as nested go through a second table of phrases first, and may nest further. The
 * first shape that matches wins, so the order of both tables is part of their meaning. A line that
 * fits no shape is shown unchanged, and results are cached until the language changes.
 */
#include "present/logtext.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <unordered_map>
#include <vector>

namespace {

// Must equal the context written in each QT_TRANSLATE_NOOP, since Qt looks a text up by context
// and source together. The macros repeat the literal because Qt's extraction tool reads the source
// text and does not follow constants.
constexpr const char* kContext = "Log";

// One line shape; the arguments in `nested` are shapes of their own (a
// level, a list, how a player left jail, a card).
struct TShape {
  // Serves both as the pattern to match and as the key of the translation, so it must agree to the
  // letter with what the game writes to its log. Captures are counted by position and the digit is
  // not looked at, so the English text has to number its arguments from left to right, starting at
  // %1.
  const char* text;
  // Argument numbers counted from 1, as in the text. An argument not listed here is inserted just
  // as it was captured, which suits names and amounts.
  std::vector<int> nested = {};
};

// Whether the log's words are translated at all: a shape every language has.
constexpr const char* kProbe = QT_TRANSLATE_NOOP("Log", "%1's turn");

// The more particular shape of two that could both match comes first.
const TShape kLines[] = {
    // Why a press did nothing, and what the people at the screen are told
    // (game/eventtext.cpp, net/, app/netplay.cpp); first, since "%1's turn"
    // and "%1 throws %2" would take some of them.
    {QT_TRANSLATE_NOOP("Log", "It is %1's turn: the computer is playing")},
    {QT_TRANSLATE_NOOP("Log", "It is %1's turn")},
    {QT_TRANSLATE_NOOP("Log", "You are watching: no seat is yours to play")},
    {QT_TRANSLATE_NOOP("Log", "The computer plays %1's seat now")},
    {QT_TRANSLATE_NOOP("Log", "No game is being played")},
    {QT_TRANSLATE_NOOP("Log", "Only the host starts, loads, saves or ends a game")},
    {QT_TRANSLATE_NOOP("Log", "%1 owes %2: mortgage (Trade) or sell buildings first")},
    {QT_TRANSLATE_NOOP("Log", "%1 has thrown this turn: End turn (N) passes it on")},
    {QT_TRANSLATE_NOOP("Log", "%1 throws the dice first (Space)")},
    {QT_TRANSLATE_NOOP("Log", "%1 is in jail: pay 100 (P), wait (W) or use an escape pod (C)")},
    {QT_TRANSLATE_NOOP("Log", "%1 is not in jail")},
    {QT_TRANSLATE_NOOP("Log", "%1 holds no escape pod")},
    {QT_TRANSLATE_NOOP("Log", "A card is shown: its OK (K) comes first")},
    {QT_TRANSLATE_NOOP("Log", "No card is shown")},
    {QT_TRANSLATE_NOOP("Log", "The token is still moving")},
    {QT_TRANSLATE_NOOP("Log", "%1 belongs to %2, who is not in this trade")},
    {QT_TRANSLATE_NOOP("Log", "%1 belongs to %2")},
    {QT_TRANSLATE_NOOP("Log", "%1 owns %2 already")},
    {QT_TRANSLATE_NOOP("Log", "%1 is not for sale")},
    {QT_TRANSLATE_NOOP("Log", "%1 costs %2, more than %3 has")},
    {QT_TRANSLATE_NOOP("Log", "Nothing to buy now")},
    {QT_TRANSLATE_NOOP("Log", "%1 carries no buildings: only streets do")},
    {QT_TRANSLATE_NOOP("Log", "To build on %1, own every street of its group")},
    {QT_TRANSLATE_NOOP("Log", "A street of %1's group is mortgaged: buy it back to build")},
    {QT_TRANSLATE_NOOP("Log", "%1's group has buildings: sell them before it is mortgaged or traded")},
    {QT_TRANSLATE_NOOP("Log", "%1 is mortgaged already")},
    {QT_TRANSLATE_NOOP("Log", "%1 is not mortgaged: nothing to buy back")},
    {QT_TRANSLATE_NOOP("Log", "Nobody owns %1")},
    {QT_TRANSLATE_NOOP("Log", "Ten squares a side at most")},
    {QT_TRANSLATE_NOOP("Log", "%1 has %2, not that much to offer")},
    {QT_TRANSLATE_NOOP("Log", "That costs %1, more than %2 has")},
    {QT_TRANSLATE_NOOP("Log", "The trade waits for the computer's answer")},
    {QT_TRANSLATE_NOOP("Log", "The trade waits for %1's answer")},
    {QT_TRANSLATE_NOOP("Log", "A trade waits for your answer: OK accepts it, Cancel declines it")},
    {QT_TRANSLATE_NOOP("Log", "Too many clicks at once: slow down")},
    {QT_TRANSLATE_NOOP("Log", "%1 offers you a trade: OK accepts it, Cancel declines it")},
    {QT_TRANSLATE_NOOP("Log", "A trade for %1 waits: OK accepts it, Cancel declines it")},
    {QT_TRANSLATE_NOOP("Log", "%1 left: the seat is held %2 s more for a return")},
    {QT_TRANSLATE_NOOP("Log", "%1 left the network game: the seat is held %2 s for a return")},
    {QT_TRANSLATE_NOOP("Log", "%1 has not come back: the seat is no longer held")},
    {QT_TRANSLATE_NOOP("Log", "The computer plays %1's seat from now on")},
    {QT_TRANSLATE_NOOP("Log", "%1 is back in the game")},
    {QT_TRANSLATE_NOOP("Log", "%1 is mortgaged: %2 pays %3 no rent")},
    {QT_TRANSLATE_NOOP("Log", "%1 accepts %2's offer: it gets at least as much as it gives")},
    {QT_TRANSLATE_NOOP("Log", "%1 declines %2's offer: %3 is worth more to it than what %4 offers")},
    {QT_TRANSLATE_NOOP("Log", "%1 declines %2's offer: %3 are worth more to it than what %4 offers"), {3}},
    {QT_TRANSLATE_NOOP("Log", "%1 declines %2's offer: it would not part with all of its cash")},
    {QT_TRANSLATE_NOOP("Log", "%1 declines %2's offer: the trade would leave it worse placed")},
    {QT_TRANSLATE_NOOP("Log", "%1 throws %2 (a double, which gives no extra throw)")},
    {kProbe},
    // As older games' logs word a double.
    {QT_TRANSLATE_NOOP("Log", "%1 throws a double %2: %3")},
    {QT_TRANSLATE_NOOP("Log", "%1 throws %2")},
    {QT_TRANSLATE_NOOP("Log", "%1 moves to %2")},
    {QT_TRANSLATE_NOOP("Log", "%1 lands on Start and collects %2")},
    {QT_TRANSLATE_NOOP("Log", "%1 passes Start and collects %2")},
    {QT_TRANSLATE_NOOP("Log", "%1 buys back %2: %3 left above its reserve of %4"), {2}},
    {QT_TRANSLATE_NOOP("Log", "%1 buys back %2: %3 to spare above its reserve"), {2}},
    {QT_TRANSLATE_NOOP("Log", "%1 buys back %2 for %3")},
    {QT_TRANSLATE_NOOP("Log", "%1 buys %2: it can pay %3 and keep %4")},
    {QT_TRANSLATE_NOOP("Log", "%1 buys %2 for %3")},
    {QT_TRANSLATE_NOOP("Log", "%1 pays %2 %3 rent for %4")},
    {QT_TRANSLATE_NOOP("Log", "%1 pays %2 tax at %3 into the parking pot")},
    {QT_TRANSLATE_NOOP("Log", "%1 pays 100 to leave jail: it has the money")},
    {QT_TRANSLATE_NOOP("Log", "%1 finds the parking pot empty")},
    {QT_TRANSLATE_NOOP("Log", "%1 takes the parking pot of %2")},
    {QT_TRANSLATE_NOOP("Log", "%1 draws a Chance card: %2"), {2}},
    {QT_TRANSLATE_NOOP("Log", "%1 draws a cargo card: %2"), {2}},
    {QT_TRANSLATE_NOOP("Log", "%1 goes to jail")},
    {QT_TRANSLATE_NOOP("Log", "%1 leaves jail: %2"), {2}},
    {QT_TRANSLATE_NOOP("Log", "%1 waits in jail (1 turn left)")},
    {QT_TRANSLATE_NOOP("Log", "%1 waits in jail (%2 turns left)")},
    {QT_TRANSLATE_NOOP("Log", "%1 waits in jail: it cannot pay 100")},
    {QT_TRANSLATE_NOOP("Log", "%1 uses its escape pod: it holds one")},
    {QT_TRANSLATE_NOOP("Log", "%1 builds %2 on each of %3's group: %4 left above its reserve of %5"), {2}},
    {QT_TRANSLATE_NOOP("Log", "%1 builds %2 on %3 for %4"), {2}},
    {QT_TRANSLATE_NOOP("Log", "%1 sells buildings on %2's group down to %3 to cover a debt of %4")},
    {QT_TRANSLATE_NOOP("Log", "%1 sells buildings on %2 down to %3 for %4"), {3}},
    {QT_TRANSLATE_NOOP("Log", "%1 mortgages %2 to cover a debt of %3"), {2}},
    {QT_TRANSLATE_NOOP("Log", "%1 mortgages %2 to build on %3's group, %4 short of its cost above the reserve"), {2}},
    {QT_TRANSLATE_NOOP("Log", "%1 mortgages %2 for %3")},
    {QT_TRANSLATE_NOOP("Log", "%1 trades with %2: gives %3 for %4"), {3, 4}},
    {QT_TRANSLATE_NOOP("Log", "%1 owes %2 to the bank")},
    {QT_TRANSLATE_NOOP("Log", "%1 owes %2 to %3")},
    {QT_TRANSLATE_NOOP("Log", "%1 goes bankrupt; everything goes back to the bank")},
    {QT_TRANSLATE_NOOP("Log", "%1 wins: every other seat is bankrupt")},
    {QT_TRANSLATE_NOOP("Log", "%1 has nothing left to mortgage or sell against a debt of %2")},
    {QT_TRANSLATE_NOOP("Log", "%1 accepts %2's offer: it gets %3 in value for %4")},
    {QT_TRANSLATE_NOOP("Log", "%1 declines %2's offer: it gets %3 in value for %4")},
    // The strong and easy levels' reasons (computer/strong.cpp, computer/easy.cpp).
    {QT_TRANSLATE_NOOP("Log", "%1 offers %2 %3 for %4 to complete its group"), {3, 4}},
    {QT_TRANSLATE_NOOP("Log", "%1 offers %2 %3 for %4 towards its group"), {3, 4}},
    {QT_TRANSLATE_NOOP("Log", "%1 keeps its money rather than buy %2")},
    {QT_TRANSLATE_NOOP("Log", "%1 waits in jail: a throw costs %2 on average, the bank has %3 left")},
    {QT_TRANSLATE_NOOP("Log", "%1 uses its escape pod: a throw costs %2 on average, the bank has %3 left")},
    {QT_TRANSLATE_NOOP("Log", "%1 pays 100 to leave jail: a throw costs %2 on average, the bank has %3 left")},
    {QT_TRANSLATE_NOOP("Log", "%1 waits in jail: 100 would cut into its reserve of %2")},
    {QT_TRANSLATE_NOOP("Log", "%1 declines %2's offer: it asks all of its cash")},
    {QT_TRANSLATE_NOOP("Log", "%1 accepts %2's offer: it gets at least the trade value it gives")},
    {QT_TRANSLATE_NOOP("Log", "%1 declines %2's offer: it would give more trade value than it gets")},
    {QT_TRANSLATE_NOOP("Log", "%1 accepts %2's offer: its valuation rises from %3 to %4")},
    {QT_TRANSLATE_NOOP("Log", "%1 declines %2's offer: its valuation would fall from %3 to %4")},
};

// What a line's arguments may be made of.
const TShape kParts[] = {
    {QT_TRANSLATE_NOOP("Log", "nothing")},
    {QT_TRANSLATE_NOOP("Log", "a station")},
    {QT_TRANSLATE_NOOP("Log", "1 dome")},
    {QT_TRANSLATE_NOOP("Log", "%1 domes")},
    {QT_TRANSLATE_NOOP("Log", "pays 100")},
    {QT_TRANSLATE_NOOP("Log", "uses the escape pod")},
    {QT_TRANSLATE_NOOP("Log", "has waited out the time")},
    // The cards, as game/cardtext.cpp words them.
    {QT_TRANSLATE_NOOP("Log", "Hyperjump ahead to %1. If another player owns it, pay the rent.")},
    {QT_TRANSLATE_NOOP("Log", "Warp to Start. Collect 200 for passing and 200 more for landing.")},
    {QT_TRANSLATE_NOOP("Log", "Elected fleet captain: pay every other player 50.")},
    {QT_TRANSLATE_NOOP("Log", "Dome repairs: pay 25 per dome, a station counts as 5. Into the parking pot.")},
    {QT_TRANSLATE_NOOP("Log", "Fly ahead to the next starport. If another player owns it, pay double rent.")},
    {QT_TRANSLATE_NOOP("Log", "Escape pod: get out of jail free. Keep this card until used.")},
    {QT_TRANSLATE_NOOP("Log", "Fly ahead to the next utility. If another player owns it, roll a die and pay 10 \u00d7 the roll.")},
    {QT_TRANSLATE_NOOP("Log", "Engine trouble: drift back three squares.")},
    {QT_TRANSLATE_NOOP("Log", "Speeding through the asteroid belt: pay 15 into the parking pot.")},
    {QT_TRANSLATE_NOOP("Log", "Cargo sold at a profit: collect 100.")},
    {QT_TRANSLATE_NOOP("Log", "Hull repair bill: pay 100 into the parking pot.")},
    {QT_TRANSLATE_NOOP("Log", "Dome upkeep: pay 30 per dome, a station counts as 5. Into the parking pot.")},
    {QT_TRANSLATE_NOOP("Log", "Mining bonus: collect 100.")},
    {QT_TRANSLATE_NOOP("Log", "Lucky find in the cargo hold: collect 10.")},
    {QT_TRANSLATE_NOOP("Log", "Your birthday in orbit: collect 50 from every other player.")},
    {QT_TRANSLATE_NOOP("Log", "Fuel refund: collect 20.")},
    {QT_TRANSLATE_NOOP("Log", "Star-chart prize: collect 25.")},
    {QT_TRANSLATE_NOOP("Log", "Smuggling caught! Go straight to jail. No 200 for passing Start.")},
    // Last: a card's own "and" is not a list.
    {QT_TRANSLATE_NOOP("Log", "%1 and %2"), {1, 2}},
};

struct TCompiled {
  // Points into kLines or kParts, which last as long as the program, so nothing has to own it.
  const TShape* shape;
  QRegularExpression pattern;
};

// Turns a shape into an anchored expression with one group per placeholder. Leaving aside the
// escaping of the spaces, "%1 buys %2 for %3" becomes "^(.+?) buys (.+?) for (.+?)$".
QRegularExpression Pattern(const char* text) {
  QString re = QStringLiteral("^");
  const QString t = QString::fromUtf8(text);
  // One digit only, so a shape can have nine arguments at most.
  static const QRegularExpression arg(QStringLiteral("%[1-9]"));
  // The end of the last placeholder handled; the text from there to the next one is copied as a
  // literal.
  qsizetype at = 0;
  for (auto it = arg.globalMatch(t); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    // Escaping keeps the brackets, full stops and plus signs of a sentence from acting as regex
    // syntax. Each group needs at least one character, so a line with an empty argument does not
    // match. Groups are lazy and take the shortest text that lets the rest fit, so a list "a and b
    // and c" splits into "a" and "b and c".
    re += QRegularExpression::escape(t.mid(at, m.capturedStart() - at)) + QStringLiteral("(.+?)");
    at = m.capturedEnd();
  }
  // The end anchor makes a last lazy group run to the end of the line. Without it "%1 throws %2"
  // would capture only the "1" of "10". It also stops a short shape from matching the beginning of
  // a longer sentence.
  re += QRegularExpression::escape(t.mid(at)) + QStringLiteral("$");
  // Lets a captured piece contain a line break, which a dot would otherwise refuse.
  return QRegularExpression(re, QRegularExpression::DotMatchesEverythingOption);
}

// Keeps the table's order, which Translate relies on to try the more particular shapes first.
std::vector<TCompiled> Compile(const TShape* first, size_t n) {
  std::vector<TCompiled> out;
  for (size_t i = 0; i < n; ++i) out.push_back({first + i, Pattern(first[i].text)});
  return out;
}

// Compiled on the first call and kept from then on, as building this many expressions for each
// line drawn would be wasteful. The patterns come from the English texts, so a change of language
// does not affect them.
const std::vector<TCompiled>& Lines() {
  static const std::vector<TCompiled> all = Compile(kLines, std::size(kLines));
  return all;
}
const std::vector<TCompiled>& Parts() {
  static const std::vector<TCompiled> all = Compile(kParts, std::size(kParts));
  return all;
}

// Writes `out` and returns true for the first shape that fits; on false `out` is left alone. "Ann
// builds 2 domes on Mars for 100" fits "%1 builds %2 on %3 for %4", whose argument 2 is nested: "2
// domes" then fits "%1 domes" in the parts table and is translated there, while Ann, Mars and 100
// are carried over as they are.
bool Translate(const std::vector<TCompiled>& shapes, const QString& text, QString& out, int depth) {
  // Order matters here: if "%1 throws %2" were tried before "%1 throws a double %2: %3", it would
  // take the whole tail as its second argument and leave those words in English.
  for (const TCompiled& c : shapes) {
    const QRegularExpressionMatch m = c.pattern.match(text);
    if (!m.hasMatch()) continue;
    QStringList parts;
    // Every group has to take part in a match, so the last captured index is the shape's number of
    // arguments. Group 0, the whole line, is skipped.
    for (int i = 1; i <= m.lastCapturedIndex(); ++i) {
      QString part = m.captured(i);
      const auto& nested = c.shape->nested;
      // Nested pieces are looked up among the parts, not the lines. Each step into a list peels
      // off one item, and the depth limit bounds the recursion; whatever lies deeper stays as
      // captured. A piece that fits no part, such as a square's name in a list, also stays as it
      // is.
      if (QString inner; depth < 12 && std::find(nested.begin(), nested.end(), i) != nested.end() &&
                         Translate(Parts(), part, inner, depth + 1))
        part = inner;
      parts << part;
    }
    // One pass, so a "%1" inside a name is not replaced again.
    const QString translated = QCoreApplication::translate(kContext, c.shape->text);
    out.clear();
    for (qsizetype i = 0; i < translated.size(); ++i) {
      const QChar ch = translated[i];
      // The translation may use the arguments in another order, or one of them twice, since each
      // number picks its own piece. A number with no argument behind it, such as %5 in a shape
      // with three, is printed as it stands.
      if (ch == QLatin1Char('%') && i + 1 < translated.size() && translated[i + 1].isDigit()) {
        const int n = translated[i + 1].digitValue();
        if (n >= 1 && n <= parts.size()) {
          out += parts[n - 1];
          // Steps over the digit; the loop itself steps over the percent sign.
          ++i;
          continue;
        }
      }
      out += ch;
    }
    return true;
  }
  return false;
}

}  // namespace

// Takes the line as the log stores it and returns what to draw, so the stored log stays in English
// and can be shown in another language later.
QString TranslatedLogLine(const std::string& line) {
  const QString text = QString::fromStdString(line);
  // English (no translation of the log's words installed): as it is.
  static const char* probe = kProbe;
  // A language therefore has to word this one shape differently from the English, or none of its
  // other log translations are used.
  if (QCoreApplication::translate(kContext, probe) == QLatin1String(probe)) return text;
  // Shown lines repeat at every repaint: each is matched once (per language).
  static std::unordered_map<std::string, QString> cache;
  // Holds the probe's translation and not a language name. It is empty at first, so the first
  // translated call also passes through the clearing below, with nothing to clear.
  static QString language;
  if (const QString now = QCoreApplication::translate(kContext, probe); now != language) {
    cache.clear();
    language = now;
  }
  // The key is the English line, so equal lines share one entry. The result is returned by value
  // and stays valid when the cache is emptied later.
  if (const auto it = cache.find(line); it != cache.end()) return it->second;
  // Bounds the memory in a long session. The whole cache goes at once, and lines still on screen
  // are simply matched again at the next repaint.
  if (cache.size() > 20000) cache.clear();
  QString out;
  // A line without a shape is cached as well: it is the dearest kind, having been tried against
  // every pattern in the table.
  if (!Translate(Lines(), text, out, 0)) out = text;
  cache.emplace(line, out);
  return out;
}
