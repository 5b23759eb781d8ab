/*
 * Recognises a finished English message by its shape, pulls the arguments out and puts them into
 * the translated shape. TranslatedMessage tries the settings-line shape first, then the text after
 * each ": " as a reason, then the whole text, and otherwise returns the message unchanged.
 * Translate and TranslateReason call each other, because an argument can be a message itself. The
 * patterns are built once from the English templates, while the translation is looked up at each
 * call, so it follows the language installed at that moment.
 */
#include "platform/errortext.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <vector>

namespace plat {

namespace {

// Must equal the context written out in the QT_TRANSLATE_NOOP entries: the macro only marks the
// text for extraction, and the lookup at run time goes by this name.
constexpr const char* kContext = "Messages";

// One message shape; the arguments in `nested` are messages themselves.
struct TTemplate {
  // Serves twice, as the source of the pattern and as the key of the translation, so it has to
  // match the composed message to the letter.
  const char* text;
  // Argument numbers counted from 1. A template listed here needs some text besides that argument,
  // so that each nested step works on a shorter string and the recursion ends.
  std::vector<int> nested = {};
};

// Every reason a file, picture, settings line or saved game can give.
const TTemplate kReasons[] = {
    // What is said of a saved game's side file wraps a reason: before every
    // reason that ends in an argument, which would take the wrapper in.
    {QT_TRANSLATE_NOOP("Messages", "%1; the game's log starts afresh"), {1}},
    {QT_TRANSLATE_NOOP("Messages", "%1; the game was saved without its log"), {1}},
    {QT_TRANSLATE_NOOP("Messages", "%1; the preferences are kept for this run only"), {1}},
    {QT_TRANSLATE_NOOP("Messages", "not found")},
    {QT_TRANSLATE_NOOP("Messages", "folder not found: %1")},
    {QT_TRANSLATE_NOOP("Messages", "the path leaves the program folder")},
    {QT_TRANSLATE_NOOP("Messages", "is a folder, not a file")},
    {QT_TRANSLATE_NOOP("Messages", "not a folder")},
    {QT_TRANSLATE_NOOP("Messages", "no file name")},
    {QT_TRANSLATE_NOOP("Messages", "cannot open the file")},
    {QT_TRANSLATE_NOOP("Messages", "cannot read the file")},
    {QT_TRANSLATE_NOOP("Messages", "cannot open file")},
    {QT_TRANSLATE_NOOP("Messages", "cannot read file")},
    {QT_TRANSLATE_NOOP("Messages", "cannot create the file: %1")},
    {QT_TRANSLATE_NOOP("Messages", "cannot write the file: %1")},
    {QT_TRANSLATE_NOOP("Messages", "cannot flush the file: %1")},
    {QT_TRANSLATE_NOOP("Messages", "cannot close the file: %1")},
    {QT_TRANSLATE_NOOP("Messages", "cannot replace the file: %1")},
    {QT_TRANSLATE_NOOP("Messages", "cannot delete the file: %1")},
    {QT_TRANSLATE_NOOP("Messages", "cannot list the folder: %1")},
    {QT_TRANSLATE_NOOP("Messages", "the file is shorter than %1 bytes")},
    {QT_TRANSLATE_NOOP("Messages", "cannot open or decode the picture")},
    {QT_TRANSLATE_NOOP("Messages", "the picture is empty")},
    {QT_TRANSLATE_NOOP("Messages", "not a readable picture")},
    {QT_TRANSLATE_NOOP("Messages", "line %1: missing")},
    {QT_TRANSLATE_NOOP("Messages", "line %1: expected two integers")},
    {QT_TRANSLATE_NOOP("Messages", "line missing (the file needs five lines)")},
    {QT_TRANSLATE_NOOP("Messages", "the starting money is not a whole number")},
    {QT_TRANSLATE_NOOP("Messages", "refused: %1"), {1}},
    {QT_TRANSLATE_NOOP("Messages", "the name is empty")},
    {QT_TRANSLATE_NOOP("Messages", "the name holds a control character")},
    {QT_TRANSLATE_NOOP("Messages", "the name holds a path separator")},
    {QT_TRANSLATE_NOOP("Messages", "the name holds a drive or stream colon")},
    {QT_TRANSLATE_NOOP("Messages", "the name holds \"..\"")},
    {QT_TRANSLATE_NOOP("Messages", "the file holds %1 bytes, a saved game %2")},
    {QT_TRANSLATE_NOOP("Messages", "not a valid saved game: %1"), {1}},
    {QT_TRANSLATE_NOOP("Messages", "%1 is %2, not 0 or 1"), {1}},
    {QT_TRANSLATE_NOOP("Messages", "%1 is %2, outside %3..%4"), {1}},
    {QT_TRANSLATE_NOOP("Messages", "%1 has length %2, more than %3"), {1}},
    {QT_TRANSLATE_NOOP("Messages", "is not a regular file")},
    {QT_TRANSLATE_NOOP("Messages", "is larger than %1 bytes")},
    {QT_TRANSLATE_NOOP("Messages", "cannot open the file: %1")},
    {QT_TRANSLATE_NOOP("Messages", "cannot read the file: %1")},
    {QT_TRANSLATE_NOOP("Messages", "cannot decode the picture")},
    {QT_TRANSLATE_NOOP("Messages", "%1\nThe game starts with the default settings."), {1}},
    {QT_TRANSLATE_NOOP("Messages", "%1\nThe game goes on, but Continue will not find this turn."),
     {1}},
    {QT_TRANSLATE_NOOP("Messages", "the starting money %1 lies outside %2..%3")},
    {QT_TRANSLATE_NOOP("Messages",
                       "square %1 at (%2, %3) lies outside the board (X 0..%4, Y 0..%5)")},
    {QT_TRANSLATE_NOOP("Messages", "%1 is %2, a seat not in the game of %3"), {1}},
    {QT_TRANSLATE_NOOP("Messages", "%1 is %2, but the square can never be bought"), {1}},
    {QT_TRANSLATE_NOOP("Messages", "%1 is %2, but only streets carry buildings"), {1}},
    {QT_TRANSLATE_NOOP("Messages", "the turn of player %1 cannot go on: no walk, no card and no "
                                   "turn button to press")},
    {QT_TRANSLATE_NOOP("Messages", "square %1 %2")},
    {QT_TRANSLATE_NOOP("Messages", "player %1 %2")},
    {QT_TRANSLATE_NOOP("Messages", "is not a JSON object")},
    {QT_TRANSLATE_NOOP("Messages", "the section %1 cannot be read and starts afresh")},
    // Why a host refused a join (net/session.cpp, net/transport.cpp).
    {QT_TRANSLATE_NOOP("Messages", "this host speaks network protocol %1, the joining game speaks %2: "
                                   "both need the same version of Space Zelvoria")},
    {QT_TRANSLATE_NOOP("Messages", "this host runs Space Zelvoria %1, the joining game is %2: both need "
                                   "the same version")},
    {QT_TRANSLATE_NOOP("Messages", "the joining game does not say which rules it plays by: both need the "
                                   "same version of Space Zelvoria")},
    {QT_TRANSLATE_NOOP("Messages", "this host plays by rules %1, the joining game by %2: both need the same "
                                   "version of Space Zelvoria")},
    {QT_TRANSLATE_NOOP("Messages", "wrong password")},
    {QT_TRANSLATE_NOOP("Messages", "a name needs 1 to 10 printable characters")},
    {QT_TRANSLATE_NOOP("Messages", "a message too long for this host")},
    {QT_TRANSLATE_NOOP("Messages", "the first message must say hello")},
    {QT_TRANSLATE_NOOP("Messages", "too many players")},
};

// The settings file names its line.
const TTemplate kLine = {QT_TRANSLATE_NOOP("Messages", "%1, line %2: %3"), {3}};

struct TCompiled {
  // Points into kReasons or another template that outlives the pattern; nothing is copied.
  const TTemplate* shape;
  QRegularExpression pattern;
};

// Makes a template into a regular expression with one group per placeholder. Groups are numbered
// by position, not by the digit after '%', so the English text must use %1, %2, %3 in that order;
// a translation may reorder them.
QRegularExpression Pattern(const char* text) {
  QString re = QStringLiteral("^");
  const QString t = QString::fromUtf8(text);
  static const QRegularExpression arg(QStringLiteral("%[1-9]"));
  int at = 0;
  for (auto it = arg.globalMatch(t); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    // The text between placeholders is escaped, or the dots in "%3..%4" would match any character.
    // Each group takes at least one character and as few as the rest allows: "Cash is 9, outside
    // 0..4" gives "Cash", "9", "0" and "4".
    re += QRegularExpression::escape(t.mid(at, m.capturedStart() - at)) + QStringLiteral("(.+?)");
    at = int(m.capturedEnd());
  }
  // Both anchors make the shape cover the whole text; without them "not found" would also match
  // inside "folder not found: x".
  re += QRegularExpression::escape(t.mid(at)) + QStringLiteral("$");
  // Lets an argument run over line breaks, as some messages hold one.
  return QRegularExpression(re, QRegularExpression::DotMatchesEverythingOption);
}

const std::vector<TCompiled>& Compiled() {
  static const std::vector<TCompiled> all = [] {
    std::vector<TCompiled> out;
    // Taken by reference, since &t is kept and has to point at the table's own entry.
    for (const TTemplate& t : kReasons) out.push_back({&t, Pattern(t.text)});
    return out;
  }();
  return all;
}

bool Translate(const TTemplate& shape, const QRegularExpression& pattern, const QString& text,
               QString& out);

// A reason on its own; false when no template knows it.
bool TranslateReason(const QString& text, QString& out) {
  // The first shape that fits wins, so the order of kReasons matters. "player 2 cash is 9, outside
  // 0..4" meets "%1 is %2, outside %3..%4" before the broader "player %1 %2", which then
  // translates the nested "player 2 cash".
  for (const TCompiled& c : Compiled())
    if (Translate(*c.shape, c.pattern, text, out)) return true;
  return false;
}

bool Translate(const TTemplate& shape, const QRegularExpression& pattern, const QString& text,
               QString& out) {
  // A failed match leaves out untouched, so callers can try one shape after another with the same
  // string.
  const QRegularExpressionMatch m = pattern.match(text);
  if (!m.hasMatch()) return false;
  QStringList parts;
  for (int i = 1; i <= m.lastCapturedIndex(); ++i) {
    QString part = m.captured(i);
    const bool nested =
        std::find(shape.nested.begin(), shape.nested.end(), i) != shape.nested.end();
    // A nested argument that no template knows stays in its own words; the shape around it is
    // translated all the same.
    if (QString inner; nested && TranslateReason(part, inner)) part = inner;
    parts << part;
  }
  // One pass, so a "%1" inside a name is not replaced again.
  const QString translated = QCoreApplication::translate(kContext, shape.text);
  out.clear();
  for (qsizetype i = 0; i < translated.size(); ++i) {
    const QChar c = translated[i];
    if (c == QLatin1Char('%') && i + 1 < translated.size() && translated[i + 1].isDigit()) {
      const int n = translated[i + 1].digitValue();
      // A number without a matching argument, such as %0 or %5 with two parts, is copied as plain
      // text. Only one digit is read, so a template can hold nine arguments at most.
      if (n >= 1 && n <= parts.size()) {
        out += parts[n - 1];
        ++i;
        continue;
      }
    }
    out += c;
  }
  return true;
}

}  // namespace

QString TranslatedMessage(const std::string& message) {
  const QString text = QString::fromStdString(message);
  QString out;
  static const QRegularExpression line = Pattern(kLine.text);
  if (Translate(kLine, line, text, out)) return out;
  // "path: reason", the path possibly holding ": " itself.
  for (qsizetype at = text.indexOf(QStringLiteral(": ")); at >= 0;
       at = text.indexOf(QStringLiteral(": "), at + 1)) {
    // The split moves from left to right, so the longest known reason is taken. For "a: b.sav: not
    // found" the tail "b.sav: not found" fits no shape and the next one, "not found", does;
    // everything before it is kept as it stands.
    if (TranslateReason(text.mid(at + 2), out)) return text.left(at + 2) + out;
  }
  // For a reason that comes without a path in front.
  if (TranslateReason(text, out)) return out;
  return text;
}

}  // namespace plat
