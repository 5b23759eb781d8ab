/*
 * Turns the program's arguments into one TCommandLine, which tells the caller whether to play,
 * print a text or give up. The options are declared and parsed first, then the values that matter
 * even for help or an error are copied, then help and version return early. After that come the
 * network options and the checks on combinations, each of which returns at the first mistake.
 * Nothing is printed and the program is not ended here; the caller acts on Action and Text.
 */
#include "app/cmdline.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include "net/transport.h"
#include "net/wire.h"

namespace {

// The texts of this file, translated under one name.
class CommandLine {
  // Gives this plain class a static tr() with the context "CommandLine", since a free function has
  // no tr() of its own.
  Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// Qt's own parser messages, listed so that the game's translation carries them too.
[[maybe_unused]] const char* const kParserTexts[] = {
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown option '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown options: %1."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Missing value after '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unexpected value after '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Usage: %1"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Options:"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Arguments:"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "[options]"),
};


}  // namespace

TCommandLine ParseCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      CommandLine::tr("Space Zelvoria: a property-trading board game in space for two to four players."));
  const QCommandLineOption help({"h", "help"}, CommandLine::tr("Show this help and exit."));
  const QCommandLineOption version("version", CommandLine::tr("Show the version and exit."));
  const QCommandLineOption windowed("windowed", CommandLine::tr("Play in a window."));
  const QCommandLineOption fullScreen("fullscreen", CommandLine::tr("Play full screen."));
  const QCommandLineOption skin("skin", CommandLine::tr("Use the skin NAME for this run."), CommandLine::tr("NAME"));
  const QCommandLineOption load("load", CommandLine::tr("Open the saved game FILE on its board."), CommandLine::tr("FILE"));
  const QCommandLineOption dataDir("data-dir", CommandLine::tr("Read the game data from DIR."), CommandLine::tr("DIR"));
  const QCommandLineOption language("lang", CommandLine::tr("Use the language LANG (for example de or en)."),
                                    CommandLine::tr("LANG"));
  const QCommandLineOption verbose("verbose", CommandLine::tr("Tell what the game and its libraries are doing."));
  const QCommandLineOption host("host", CommandLine::tr("Host a network game (on PORT, given after it; %1 when none).")
                                           .arg(net::kDefaultPort));
  const QCommandLineOption headless("headless", CommandLine::tr("With --host: no window, no display; the seats go to whoever joins."));
  const QCommandLineOption players("players", CommandLine::tr("With --headless: a new game of N seats (2 to 4)."), CommandLine::tr("N"));
  const QCommandLineOption join("join", CommandLine::tr("Join the network game at HOST (or HOST:PORT)."), CommandLine::tr("HOST"));
  const QCommandLineOption name("name", CommandLine::tr("With --join: the name of the seat to play."), CommandLine::tr("NAME"));
  const QCommandLineOption password("password", CommandLine::tr("The password a hosted game asks for, or gives when joining."),
                                    CommandLine::tr("TEXT"));
  parser.addOptions({help, version, windowed, fullScreen, skin, load, dataDir, language, verbose,
                     host, headless, players, join, name, password});

  // parse() only reports failure, whereas process() would print a message and end the program
  // itself. The result is kept until the values below have been read.
  const bool parsed = parser.parse(arguments);

  // The values come first: even help or a mistake is shown in the chosen language.
  TCommandLine c;
  c.Skin = parser.value(skin).toStdString();
  c.Load = parser.value(load).toStdString();
  c.DataDir = parser.value(dataDir).toStdString();
  c.Language = parser.value(language).toStdString();
  c.Verbose = parser.isSet(verbose);
  if (parser.isSet(windowed)) c.Window = TCommandLine::TWindow::Windowed;
  // With both options given this one wins for the moment; the pair is refused further down.
  if (parser.isSet(fullScreen)) c.Window = TCommandLine::TWindow::FullScreen;
  // Works on c by reference, so a failed result still carries what was read before it, such as the
  // language the message should be shown in.
  auto fail = [&c](const QString& what) {
    c.Action = TCommandLine::TAction::Fail;
    c.Text = (what + QLatin1Char('\n') +
              CommandLine::tr("Try 'zelvoria --help' for more information."))
                 .toStdString();
    return c;
  };

  // Comes before help and version, so an unknown option next to --help gives the error and not the
  // help.
  if (!parsed) return fail(parser.errorText());
  if (parser.isSet(help)) {
    c.Action = TCommandLine::TAction::Help;
    // The usage line names the game, not the path it was started by.
    QString text = parser.helpText();
    const QString program = QCoreApplication::arguments().value(0);
    // An empty program name must be skipped: indexOf finds an empty string at position 0, and the
    // replacement would then put "zelvoria" in front of the whole text. Only the first occurrence
    // is replaced, the one in the usage line.
    if (const qsizetype at = program.isEmpty() ? -1 : text.indexOf(program); at >= 0)
      text.replace(at, program.size(), QStringLiteral("zelvoria"));
    c.Text = text.toStdString();
    return c;
  }
  if (parser.isSet(version)) {
    c.Action = TCommandLine::TAction::Version;
    c.Text = QStringLiteral("zelvoria (Space Zelvoria) %1\n")
                 .arg(QCoreApplication::applicationVersion())
                 .toStdString();
    return c;
  }
  c.Host = parser.isSet(host);
  c.Headless = parser.isSet(headless);
  c.Join = parser.value(join).toStdString();
  c.Name = parser.value(name).toStdString();
  c.Password = parser.value(password).toStdString();
  QStringList positional = parser.positionalArguments();
  // The parser knows no options with an optional value, so --host is a plain switch and its port
  // arrives as the first positional argument. "--host 5000" gives Port 5000, while "--host" alone
  // leaves Port at -1.
  if (c.Host && !positional.isEmpty()) {  // --host PORT
    bool ok = false;
    c.Port = positional.front().toInt(&ok);
    // The ok flag is needed because toInt returns 0 for text that is no number, and 0 is a valid
    // port here.
    if (!ok || c.Port < 0 || c.Port > 65535)
      return fail(CommandLine::tr("--host: the port must be a number from 0 (a free one) to 65535, not '%1'.").arg(positional.front()));
    positional.removeFirst();
  }
  // The port has been taken off the list by now, so whatever is left is a mistake: in "--host 5000
  // abc" it is "abc", and without --host it is the first stray word.
  if (!positional.isEmpty())
    return fail(CommandLine::tr("Unexpected argument '%1'.").arg(positional.front()));
  if (c.Host && parser.isSet(join)) return fail(CommandLine::tr("Choose either --host or --join."));
  // Once this has passed, Headless implies Host, which the check on --players below relies on.
  if (c.Headless && !c.Host) return fail(CommandLine::tr("--headless goes with --host."));
  if (parser.isSet(players)) {
    bool ok = false;
    c.Players = parser.value(players).toInt(&ok);
    // Players keeps its default of 2 unless the option is given. "--players 5" fails on the range,
    // and "--players 3" without --headless fails as well.
    if (!c.Headless || !ok || c.Players < 2 || c.Players > 4)
      return fail(CommandLine::tr("--players: a headless host's game has 2 to 4 seats."));
  }
  if (parser.isSet(join)) {
    QString address;
    quint16 port = 0;
    // The split only tests the form of the address; host and port are dropped again, and c.Join
    // keeps the text as it was typed.
    if (!net::SplitAddress(parser.value(join), address, port))
      return fail(CommandLine::tr("--join: '%1' is no HOST or HOST:PORT.").arg(parser.value(join)));
    if (!parser.isSet(name)) return fail(CommandLine::tr("--join needs --name NAME, the seat to play."));
  }
  if (parser.isSet(name) && (!parser.isSet(join) || c.Name.empty() || c.Name.size() > net::kMaxNameLength))
    return fail(CommandLine::tr("--name goes with --join and has 1 to 10 characters."));
  if (parser.isSet(windowed) && parser.isSet(fullScreen))
    return fail(CommandLine::tr("Choose either --windowed or --fullscreen."));
  // isSet tells an option that was left out, which is fine, from one given with an empty or blank
  // value, as in "--skin=".
  for (const QCommandLineOption* o : {&skin, &load, &dataDir, &language})
    if (parser.isSet(*o) && parser.value(*o).trimmed().isEmpty())
      return fail(CommandLine::tr("--%1 needs a value.").arg(o->names().front()));
  // An empty DataDir can only mean that the option was not given, because the loop above has
  // refused blank values.
  if (!c.DataDir.empty() && !QFileInfo(parser.value(dataDir)).isDir())
    return fail(CommandLine::tr("--data-dir: %1 is not a folder.").arg(parser.value(dataDir)));
  return c;
}
