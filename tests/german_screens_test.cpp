// Every screen painted in German from a generated skin: the words the
// painters write all come through the translation, whole.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <set>
#include <string>
#include <vector>

#include "tests/shared_game.h"
#include "platform/files.h"
#include "app/language.h"
#include "game/rules.h"
#include "game/services.h"
#include "game/state.h"
#include "loop/keys.h"
#include "platform/display.h"
#include "platform/pointer.h"
#include "present/keyboard.h"
#include "present/board.h"
#include "present/buildscreen.h"
#include "present/lists.h"
#include "present/squarecard.h"
#include "present/title.h"
#include "present/tradescreen.h"
#include "present_skin.h"
#include "trade/proposal.h"

namespace {

struct TMessage {
  QString Source, Translation;
};

// The German catalogue as the translators keep it.
std::vector<TMessage> Catalogue() {
  QFile file(QStringLiteral(ZELVORIA_TS_FILE));
  // EXPECT instead of ASSERT, since a function that returns a value cannot use the fatal form; a
  // missing file marks the test failed and the run goes on.
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  QXmlStreamReader xml(&file);
  std::vector<TMessage> out;
  // One TMessage serves the whole file: a source element fills it and the translation element
  // after it completes and stores it, so the source has to come first in each message.
  TMessage m;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    if (xml.name() == QLatin1String("source")) m.Source = xml.readElementText();
    if (xml.name() == QLatin1String("translation")) {
      m.Translation = xml.readElementText();
      out.push_back(m);
    }
  }
  return out;
}

// A catalogue text as a pattern its filled-in form matches.
QRegularExpression Filled(const QString& text) {
  QString re = QRegularExpression::escape(text);
  re.replace(QRegularExpression(QStringLiteral("%[1-9]")), QStringLiteral(".+"));
  // Anchored at both ends, so that a short English source does not match inside a longer text that
  // merely contains it.
  return QRegularExpression(QStringLiteral("^") + re + QStringLiteral("$"));
}

// Splits at runs of non-letters, so digits, punctuation and placeholders such as %1 vanish, and
// drops words under three letters: "Zug 3 an Bert" gives "zug" and "bert". Words of one or two
// letters are therefore never checked against the catalogue.
QStringList WordsOf(const QString& text) {
  static const QRegularExpression letters(QStringLiteral("[^\\p{L}]+"));
  QStringList words;
  for (const QString& w : text.split(letters, Qt::SkipEmptyParts))
    if (w.size() >= 3) words << w.toLower();
  return words;
}

class GermanScreens : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    // A failure here ends SetUp and skips the test body, so no English screen is judged as German.
    ASSERT_EQ(UseLanguage("de"), "de");
    ResetGame();
    AppDir = ZELVORIA_DATA_DIR;
    plat::SetProgramFolder(AppDir);
    InstallServices({.Files = &files_});
    plat::InstallDisplay(&display_);
    plat::InstallPointer(&pointer_);
    // The text is copied out of the view, and the set keeps one copy however often a painter
    // writes it. The callback holds `this`, so TearDown has to remove it.
    plat::WatchTexts([this](std::string_view t) { said_.insert(std::string(t)); });
    SkinName = GetParam();
    ReadBoardCoords(G);
    NewGame(G);
    CreatePictureLists(G);
    LoadSkin(G);
    SetTradePositions();
    PlayerCount = 4;
    CurrentPlayer = 1;
    const char* names[] = {"", "Anna", "Bert", "Cora", "Dirk"};
    // Seat 3 is the one computer; the trade states below count on that. Names start at index 1
    // because seats do.
    for (int p = 1; p <= 4; ++p) {
      Players[p].Name = names[p];
      Players[p].Token = int8_t(p);
      Players[p].Money = 1500;
      Players[p].IsHuman = p != 3;
    }
  }
  void TearDown() override {
    // The watcher, display and pointer all refer to members of this fixture, so they are withdrawn
    // before it is destroyed; the language goes back for the tests that follow.
    plat::WatchTexts({});
    PublishKeyState(nullptr);
    plat::InstallDisplay(nullptr);
    plat::InstallPointer(nullptr);
    ResetGame();
    UseLanguage("C");
  }

  // Every screen the players see, in the states that show words.
  void PaintEveryScreen() {
    TitleOffersContinue = TitleOffersNetwork = true;
    for (const plat::TPoint at : {plat::TPoint{0, 0}, {440, 280}, {440, 496}, {440, 568}}) {
      pointer_.MoveTo(at.X, at.Y);
      PaintTitle();
    }
    pointer_.MoveTo(0, 0);

    ScreenState = kBoardScreen;
    // Sets each button visible and enabled, whether or not one turn would offer them together.
    for (TTurnButton* b : {&BBKocka, &BBNext, &BBBuyLand, &BBPay, &BBWait, &BBCard, &BBTrade})
      *b = {true, true};
    Squares[1].Owner = Squares[3].Owner = 1;
    Squares[3].Houses = 2;
    Squares[39].Owner = 2;
    Squares[39].Houses = 5;
    Squares[5].Owner = 4;
    Squares[5].Mortgaged = true;
    Squares[12].Owner = 2;
    PlanetNames = true;
    // One deck at a time: the other is put back to 0 first, so each paint has a single current
    // card.
    for (int n = 1; n <= 10; ++n) {
      ChanceDeck.Current = n;
      PaintBoard(G);
      ChanceDeck.Current = 0;
      ChestDeck.Current = n;
      PaintBoard(G);
      ChestDeck.Current = 0;
    }
    for (int square = 0; square < 40; ++square) PaintSquareCard(G, square);
    Players[1].Money = -50;
    PaintBoard(G);
    Players[1].Money = 1500;
    // Published by address, so it must be withdrawn before this local goes out of scope.
    TKeyState keys;
    keys.Help = keys.Paused = true;
    PublishKeyState(&keys);
    PaintBoard(G);
    PublishKeyState(nullptr);
    CurrentPlayer = 3;
    PaintBoard(G);
    CurrentPlayer = 1;

    ScreenState = kTradeScreen;
    for (const int partner : {2, 3, 0}) {
      TradeOffer.Side[1].Player = int8_t(partner);
      PartnerIsComputer = partner == 3;
      for (const bool mortgage : {true, false}) {
        MortgageMode = mortgage;
        PaintTrade(G);
      }
    }
    // The computer in seat 3 proposes to seat 1; the proposal is reset afterwards so that it does
    // not stay open for the build screen.
    TTradeOffer offer{};
    offer.Side[0].Player = 3;
    offer.Side[1].Player = 1;
    OpenProposal(G, offer);
    PaintTrade(G);
    ResetProposal(G);

    ScreenState = kBuildScreen;
    BuildSquare = 3;
    for (int level = 0; level <= 5; ++level) {
      pointer_.MoveTo(IL_House[level].Left + 30, IL_House[level].Top + 30);
      PaintBuildScreen(G);
    }
  }

  TLanguageFiles files_;
  TFrameCapture display_;
  plat::TFixedPointer pointer_;
  std::set<std::string> said_;
};

TEST_P(GermanScreens, ShowNoEnglishWordAndCutNothingShort) {
  PaintEveryScreen();
  // Guards against a watcher that heard nothing, with which the loops below would pass without
  // checking a text.
  ASSERT_GT(said_.size(), 100u);
  for (const char* sure : {"Neues Spiel", "Zug beenden", "WÜRFELN", "Vorschlagen", "EREIGNIS", "jetzt"})
    EXPECT_EQ(said_.count(sure), 1u) << sure;

  // What may be shown: the German catalogue's words, and the names.
  std::set<QString> german;
  std::vector<QRegularExpression> english;
  for (const TMessage& m : Catalogue()) {
    for (const QString& w : WordsOf(m.Translation)) german.insert(w);
    // Texts spelled alike in both languages are no proof of English, and a source without a word
    // of three letters, such as "OK", is left out too.
    if (m.Translation != m.Source && !WordsOf(m.Source).isEmpty()) english.push_back(Filled(m.Source));
  }
  for (int i = 0; i < 40; ++i)
    for (const QString& w : WordsOf(QString::fromStdString(Squares[i].Name.Str()))) german.insert(w);
  for (int p = 1; p <= 4; ++p) german.insert(QString::fromStdString(Players[p].Name.Str()).toLower());

  for (const std::string& said : said_) {
    // The whole-text match catches an English sentence even if each of its words also occurs in
    // German; the word check catches stray words inside a mixed text.
    const QString text = QString::fromStdString(said);
    for (const QRegularExpression& e : english)
      EXPECT_FALSE(e.match(text).hasMatch()) << "English on a German screen: " << said;
    for (const QString& w : WordsOf(text))
      EXPECT_EQ(german.count(w), 1u) << "not from the translation: '" << w.toStdString() << "' in " << said;
    EXPECT_FALSE(text.contains(QChar(0x2026)) || text.contains(QLatin1String("...")))
        << "cut short: " << said;
  }
}

INSTANTIATE_TEST_SUITE_P(BothSkins, GermanScreens, ::testing::Values("space", "daylight"));

}  // namespace
