/*
 * Runs the new-game dialog, which writes into the game it was given. Showing it resets the seat
 * choices, tokens and pictures. The visible player-count buttons drive a hidden radio group, and a
 * change of its index resets the tokens again. A token choice goes into the game at once, while
 * names, player count and seat kinds wait for OK, which also stores the computer levels and
 * announces the first turn before it accepts.
 */
#include "game/game.h"
#include "app/dstart.h"

#include <QBitmap>
#include <QComboBox>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QToolButton>
#include <string>

#include "app/sidefile.h"
#include "game/events.h"
#include "app/usersettings.h"
#include "computer/levels.h"
#include "game/services.h"
#include "game/state.h"
#include "platform/files.h"
#include "platform/report.h"
#include "present/lists.h"

TD1* D1 = nullptr;

namespace {

QString Q(const char* s) { return QString::fromUtf8(s); }

template <class W>
W* Named(W* w, const QString& name) {
  w->setObjectName(name);
  return w;
}

// At most 10 characters, and no more than the 10 bytes a name holds, never
// splitting a character.
std::string NameOf(QString text) {
  // The first cut counts characters, the loop counts bytes. Ten two-byte letters take 20 bytes, so
  // five are chopped and five stay.
  text = text.left(10);
  std::string name = text.toStdString();
  while (name.size() > size_t(kNameLength)) {
    text.chop(1);
    name = text.toStdString();
  }
  return name;
}

// A seat's choice: item 0 a person, then the computer at each level, the
// standard one first (as the plain "Computer" it always was).
constexpr TComputerLevel kLevelOfItem[] = {TComputerLevel::Standard, TComputerLevel::Standard,
                                           TComputerLevel::Strong, TComputerLevel::Easy};

int ItemOfLevel(TComputerLevel level) {
  // Starts at 1 because item 0, the person, also holds Standard in the table. Standard gives 1,
  // Strong 2 and Easy 3; a level not in the table is shown as 1.
  for (int i = 1; i < 4; ++i)
    if (kLevelOfItem[i] == level) return i;
  return 1;
}

}  // namespace

// Holds no value of its own and only passes clicks on. The callbacks are looked up at each click,
// so they can be set after construction.
TSpinButton::TSpinButton(QWidget* parent) : QWidget(parent) {
  Up = Named(new QToolButton(this), Q("up"));
  Down = Named(new QToolButton(this), Q("down"));
  Up->setArrowType(Qt::UpArrow);
  Down->setArrowType(Qt::DownArrow);
  Up->setGeometry(0, 0, 17, 16);
  Down->setGeometry(0, 16, 17, 16);
  connect(Up, &QToolButton::clicked, this, [this] { if (OnUpClick) OnUpClick(); });
  connect(Down, &QToolButton::clicked, this, [this] { if (OnDownClick) OnDownClick(); });
}

TRadioGroup::TRadioGroup(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {
  // Marked and translated under the same context, TD1, so these items share the translations of
  // the dialog's own buttons.
  for (const char* item : {QT_TRANSLATE_NOOP("TD1", "2 Players"), QT_TRANSLATE_NOOP("TD1", "3 Players"),
                           QT_TRANSLATE_NOOP("TD1", "4 Players")})
    new QRadioButton(QCoreApplication::translate("TD1", item), this);
}

void TRadioGroup::SetItemIndex(int index) {
  // Choosing the count already chosen does nothing, so the tokens picked so far are kept.
  if (index == itemIndex_) return;
  // Stored before the callback runs, because the reset it leads to reads the index.
  itemIndex_ = index;
  if (OnClick) OnClick();
}

TD1::TD1(TGame& game, QWidget* parent) : QDialog(parent), g(game) {
  setObjectName(Q("D1"));
  setWindowTitle(tr("Start"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setModal(true);
  setFixedSize(391, 209);
  QFont small = font();  // the dialog's sizes are made for a small UI font
  small.setPixelSize(11);
  setFont(small);

  GB = Named(new QGroupBox(tr("Players"), this), Q("GB"));  // short: the box is narrow
  GB->setGeometry(8, 8, 105, 161);
  RadioButton1 = Named(new QRadioButton(tr("2 Players"), GB), Q("RadioButton1"));
  RadioButton2 = Named(new QRadioButton(tr("3 Players"), GB), Q("RadioButton2"));
  RadioButton3 = Named(new QRadioButton(tr("4 Players"), GB), Q("RadioButton3"));
  RadioButton1->setGeometry(8, 32, 89, 17);
  RadioButton2->setGeometry(8, 80, 89, 17);
  RadioButton3->setGeometry(8, 128, 89, 17);
  RadioButton1->setChecked(true);

  RG1 = Named(new TRadioGroup(tr("Number of players"), this), Q("RG1"));
  RG1->hide();
  // Wired before the seats' controls exist, so the index must not change until the loop below has
  // made them: the handler uses the pictures, names and level boxes.
  RG1->OnClick = [this] { RG1Click(); };

  GroupBox1 = Named(new QGroupBox(this), Q("GroupBox1"));
  GroupBox1->setGeometry(120, 8, 265, 161);
  // The arrays are indexed by player number, from 1. Rows are 36 pixels apart, so player 3 has row
  // 72 and a name field at y 92. Player 1 gets no level box, as that seat is always a person.
  for (int p = 1; p <= 4; ++p) {
    const int row = 36 * (p - 1);
    const QString n = QString::number(p);
    Label[p] = Named(new QLabel(tr("Player %1", "the short label before a name field").arg(p), GroupBox1), Q("Label") + n);
    Label[p]->move(8, 28 + row);
    Label[p]->adjustSize();
    Edit[p] = Named(new QLineEdit(tr("Player %1").arg(p), GroupBox1), Q("Edit") + n);
    Edit[p]->setGeometry(56, 20 + row, 65, 21);
    Edit[p]->setMaxLength(9);
    if (p >= 2) {
      CB[p] = Named(new QComboBox(GroupBox1), Q("CB") + n);
      // The order must match kLevelOfItem, which turns the chosen index into a level.
      CB[p]->addItems({tr("Human"), tr("Computer"), tr("Strong"), tr("Easy")});
      CB[p]->setToolTip(tr("A person, or the computer at the standard, strong or easy level"));
      CB[p]->setGeometry(128, 20 + row, 81, 21);
    }
    Image[p] = Named(new QLabel(GroupBox1), Q("Image") + n);
    Image[p]->move(212, 8 + row);
    // A child of the dialog, not of the group box, so its position counts from the dialog's
    // corner. Made after the box, it lies on top of it.
    SB[p] = Named(new TSpinButton(this), Q("SB") + n);
    SB[p]->setGeometry(360, 18 + row, 17, 32);
    SB[p]->OnUpClick = [this, p] { SBUpClick(p); };
    SB[p]->OnDownClick = [this, p] { SBDownClick(p); };
  }

  OKBtn = Named(new QPushButton(tr("OK"), this), Q("OKBtn"));
  OKBtn->setGeometry(7, 180, 75, 25);
  OKBtn->setDefault(true);
  CancelBtn = Named(new QPushButton(tr("Cancel"), this), Q("CancelBtn"));
  CancelBtn->setGeometry(311, 180, 75, 25);
  CancelBtn->setAutoDefault(false);

  // clicked is sent for the user's clicks and not for setChecked, so checking a button in code
  // does not move the hidden group.
  connect(RadioButton1, &QRadioButton::clicked, this, [this] { RadioButton1Click(); });
  connect(RadioButton2, &QRadioButton::clicked, this, [this] { RadioButton2Click(); });
  connect(RadioButton3, &QRadioButton::clicked, this, [this] { RadioButton3Click(); });
  connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TD1::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A spontaneous show comes from the window system, as when a minimised window returns; resetting
  // then would lose what the player has entered.
  if (!event->spontaneous()) FormActivate();
}

void TD1::FormActivate() {
  CB[2]->setCurrentIndex(0);
  // The computer seats come back at the level chosen last.
  for (int p = 3; p <= 4; ++p) {
    const std::optional<TComputerLevel> level =
        store_ ? ParseLevel(store_->ComputerLevel(p)) : std::nullopt;
    // A missing store or an unreadable level gives Standard. ItemOfLevel never returns 0, so these
    // two seats come back as computers even if a person sat there last.
    CB[p]->setCurrentIndex(ItemOfLevel(level.value_or(TComputerLevel::Standard)));
  }
  ResetTokensAndNames();
}

void TD1::RadioButton1Click() { RG1->SetItemIndex(0); }
void TD1::RadioButton2Click() { RG1->SetItemIndex(1); }
void TD1::RadioButton3Click() { RG1->SetItemIndex(2); }

void TD1::RG1Click() { ResetTokensAndNames(); }

// The name fields keep their text; they are only enabled or disabled. Tokens go back to the
// player's own number, so all four differ.
void TD1::ResetTokensAndNames() {
  for (int p = 1; p <= 4; ++p) {
    g.Players[p].Token = int8_t(p);
    LoadTokenPicture(p);
  }
  // A seat out of the game offers nothing to choose: its name nor its level.
  const int index = RG1->ItemIndex();
  for (int p = 3; p <= 4; ++p) {
    // With index 0, two players, seats 3 and 4 are both off; index 1 turns on seat 3, and index 2
    // both.
    Edit[p]->setEnabled(index >= p - 2);
    CB[p]->setEnabled(index >= p - 2);
  }
}

void TD1::SBDownClick(int player) {
  int8_t& token = g.Players[player].Token;
  // Tokens run from 1 to 6 and wrap round: down from 1 gives 6, as up from 6 gives 1. The
  // reference writes straight into the game, and the picture is then loaded from there.
  token = token == 1 ? 6 : int8_t(token - 1);
  LoadTokenPicture(player);
}

void TD1::SBUpClick(int player) {
  int8_t& token = g.Players[player].Token;
  token = token == 6 ? 1 : int8_t(token + 1);
  LoadTokenPicture(player);
}

void TD1::LoadTokenPicture(int player) {
  const std::string rel =
      SkinDir(g) + "\\Players\\small_" + std::to_string(g.Players[player].Token) + ".bmp";
  QLabel* image = Image[player];
  try {
    const std::vector<char> bytes =
        plat::ReadRegularFile(plat::ResolvePath(rel), plat::kPictureFileLimit, rel);
    QImage picture = QImage::fromData(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    // Thrown as a file error so that a damaged picture ends in the same handler as a missing one.
    if (picture.isNull()) throw TFileError(rel, "not a readable picture");
    // Fast scaling repeats pixels without blending them. Smoothing would mix fuchsia into its
    // neighbours, and the exact colour match of the mask below would miss those edges.
    if (pictureScale_ != 1)
      picture = picture.scaled(picture.size() * pictureScale_, Qt::IgnoreAspectRatio,
                               Qt::FastTransformation);
    QPixmap pixmap = QPixmap::fromImage(picture);
    // Fuchsia is the skins' transparent colour.
    pixmap.setMask(QBitmap::fromImage(
        picture.createMaskFromColor(qRgb(255, 0, 255), Qt::MaskInColor)));
    image->setPixmap(pixmap);
    // The label is in no layout, so it has to be given the picture's size here.
    image->resize(pixmap.size());
  } catch (const TFileError& e) {
    // Removes the previous token's picture, which would no longer match. The token itself stays
    // changed and the dialog goes on.
    image->clear();
    plat::ReportError(e.what());
  }
}

void TD1::OKBtnClick() {
  // Index 0 stands for two players, so index 2 gives four.
  g.PlayerCount = int8_t(RG1->ItemIndex() + 2);
  // Written for all four seats, even those beyond the player count.
  for (int p = 1; p <= 4; ++p) g.Players[p].Name = NameOf(Edit[p]->text());
  g.Players[1].IsHuman = true;
  for (int p = 2; p <= 4; ++p) g.Players[p].IsHuman = CB[p]->currentIndex() == 0;  // "Human" in any language
  g.NoGame = false;
  g.ScreenState = kBoardScreen;
  // A new game, a new record: fresh log and statistics, the first turn told.
  FreshSideSections();
  for (int p = 2; p <= 4; ++p) {
    if (g.Players[p].IsHuman) continue;
    // The index is 1 to 3 here, since item 0 is a person and was skipped. A person's seat thus
    // leaves its stored level as it was.
    const TComputerLevel level = kLevelOfItem[CB[p]->currentIndex()];
    SetComputerLevel(g, p, level);
    if (store_) store_->SetComputerLevel(p, std::string(LevelName(level)));
  }
  // Sent after names, seats and levels are set, so that a listener finds the new game complete.
  g.Emit({.Kind = TEventKind::TurnStarts, .Player = g.CurrentPlayer});
  accept();
}
