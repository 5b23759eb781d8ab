#include "game/game.h"
#include "app/options.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFont>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <algorithm>
#include <exception>
#include <vector>

#include "app/dialogscale.h"
#include "app/savegame.h"
#include "app/settings.h"
#include "game/services.h"
#include "game/state.h"
#include "platform/files.h"
#include "platform/report.h"
#include "present/lists.h"

namespace {

bool gKeepFileSkin = false;
std::string gFileSkin;

QString Q(const std::string& s) { return QString::fromStdString(s); }

// An unreadable or missing folder lists as empty: there is simply nothing to pick.
std::vector<std::string> ListOrEmpty(std::vector<std::string> (*list)()) {
  try {
    return list();
  } catch (const std::exception&) {
    return {};
  }
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, int x, int y,
                        int w, int h) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(QString::fromUtf8(name));
  b->setGeometry(x, y, w, h);
  b->setAutoDefault(false);
  return b;
}

QCheckBox* MakeCheckBox(QWidget* parent, const char* name, const QString& caption, int x, int y) {
  auto* c = new QCheckBox(caption, parent);
  c->setObjectName(QString::fromUtf8(name));
  c->move(x, y);
  c->adjustSize();
  c->resize(c->width(), 17);  // one row of the layout
  return c;
}

}  // namespace

void KeepSettingsSkin(const std::string& fileSkin) {
  gKeepFileSkin = true;
  gFileSkin = fileSkin;
}

TDOptions::TDOptions(TGame& game, QWidget* parent) : QDialog(parent), g(game) {
  setObjectName(QStringLiteral("DOptions"));
  setWindowTitle(tr("Options"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setModal(true);
  setFixedSize(471, 412);
  QFont small = font();  // the fixed layout is made for a small UI font, as the start dialog
  small.setPixelSize(11);
  setFont(small);

  GroupBox1 = new QGroupBox(tr("Load / Save"), this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  GroupBox1->setGeometry(8, 8, 265, 321);

  FLB = new QListWidget(GroupBox1);
  FLB->setObjectName(QStringLiteral("FLB"));
  FLB->setGeometry(8, 16, 249, 233);
  FLB->setSelectionMode(QAbstractItemView::SingleSelection);

  Edit1 = new QLineEdit(GroupBox1);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setGeometry(8, 256, 249, 21);

  BBLoad = MakeButton(GroupBox1, "BBLoad", tr("Load"), 8, 288, 75, 25);
  BBDel = MakeButton(GroupBox1, "BBDel", tr("Delete"), 96, 288, 75, 25);
  BBSave = MakeButton(GroupBox1, "BBSave", tr("Save"), 184, 288, 75, 25);

  GBSkins = new QGroupBox(tr("Skins"), this);
  GBSkins->setObjectName(QStringLiteral("GBSkins"));
  GBSkins->setGeometry(280, 8, 185, 249);

  LBSkin = new QListWidget(GBSkins);
  LBSkin->setObjectName(QStringLiteral("LBSkin"));
  LBSkin->setGeometry(8, 16, 169, 225);
  LBSkin->setSelectionMode(QAbstractItemView::SingleSelection);

  GB2 = new QGroupBox(this);
  GB2->setObjectName(QStringLiteral("GB2"));
  GB2->setGeometry(280, 264, 185, 65);

  // One switch a row: side by side the second ran past the box once the
  // dialog grew with the board, and longer in other languages.
  CBSound = MakeCheckBox(GB2, "CBSound", tr("Sound"), 8, 10);
  cbFade = MakeCheckBox(GB2, "cbFade", tr("Fade players"), 8, 27);
  CBPNames = MakeCheckBox(GB2, "CBPNames", tr("Planet names"), 8, 44);

  // What the last save wrote, and where: the name and the folder.
  LSaved = new QLabel(this);
  LSaved->setObjectName(QStringLiteral("LSaved"));
  LSaved->setGeometry(12, 332, 451, 28);
  LSaved->setTextFormat(Qt::PlainText);

  BitBtn1 = MakeButton(this, "BitBtn1", tr("OK"), 200, 372, 75, 33);
  BitBtn1->setDefault(true);

  // Beside OK, in the room the layout had there: speech on its left, the
  // computer's speed on its right.
  CBSpeech = MakeCheckBox(this, "CBSpeech", tr("Speak events"), 16, 380);
  LSpeed = new QLabel(tr("Computer &speed"), this);
  LSpeed->setObjectName(QStringLiteral("LSpeed"));
  LSpeed->setGeometry(282, 372, 100, 33);
  CBSpeed = new QComboBox(this);
  CBSpeed->setObjectName(QStringLiteral("CBSpeed"));
  CBSpeed->setGeometry(384, 376, 81, 25);
  CBSpeed->addItems({tr("Slow"), tr("Normal"), tr("Fast"), tr("Instant")});
  LSpeed->setBuddy(CBSpeed);

  // The keyboard's way through: the saves, the name, its buttons, the skins,
  // the switches, OK, the speed.
  setTabOrder(FLB, Edit1);
  setTabOrder(Edit1, BBLoad);
  setTabOrder(BBLoad, BBDel);
  setTabOrder(BBDel, BBSave);
  setTabOrder(BBSave, LBSkin);
  setTabOrder(LBSkin, CBSound);
  setTabOrder(CBSound, cbFade);
  setTabOrder(cbFade, CBPNames);
  setTabOrder(CBPNames, CBSpeech);
  setTabOrder(CBSpeech, BitBtn1);
  setTabOrder(BitBtn1, CBSpeed);
  // A list's current item moved by a key is picked as a click picks it.
  FLB->installEventFilter(this);
  LBSkin->installEventFilter(this);
  Edit1->installEventFilter(this);
  connect(CBSpeed, &QComboBox::activated, this, [this] { CBSpeedChange(); });
  connect(CBSpeech, &QCheckBox::clicked, this, [this] { CBSpeechClick(); });

  // User actions only: a text or check state set by the program runs the
  // change rule (textChanged) but never a click handler.
  connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
  connect(FLB, &QListWidget::itemClicked, this, [this] { FLBClick(); });
  connect(FLB, &QListWidget::itemDoubleClicked, this, [this] { FLBDblClick(); });
  connect(BBDel, &QPushButton::clicked, this, [this] { BBDelClick(); });
  connect(BBSave, &QPushButton::clicked, this, [this] { BBSaveClick(); });
  connect(BBLoad, &QPushButton::clicked, this, [this] { BBLoadClick(); });
  connect(LBSkin, &QListWidget::itemClicked, this, [this] { LBSkinClick(); });
  connect(CBSound, &QCheckBox::clicked, this, [this] { CBSoundClick(); });
  connect(cbFade, &QCheckBox::clicked, this, [this] { cbFadeClick(); });
  connect(CBPNames, &QCheckBox::clicked, this, [this] { CBPNamesClick(); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
}

void TDOptions::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;  // a restore from the task bar is no new opening
  if (QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    move(area.center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
  }
  FormActivate();
}

void TDOptions::SetSavesOffered(bool offered) { GroupBox1->setEnabled(offered); }

void TDOptions::FormActivate() {
  LBSkin->clear();
  LBSkin->setCurrentItem(nullptr);
  // The skin shown is marked; folder names match without regard to case, as the skins load.
  for (const std::string& name : ListOrEmpty([] { return plat::ListSubdirectories("Skins"); })) {
    LBSkin->addItem(Q(name));
    if (Q(name).compare(Q(g.SkinName), Qt::CaseInsensitive) == 0) {
      LBSkin->setCurrentRow(LBSkin->count() - 1);
      LBSkin->currentItem()->setSelected(true);
    }
  }

  ReadFileList();

  Edit1->setEnabled(!g.NoGame);
  Edit1->clear();
  LSaved->clear();

  BBLoad->setEnabled(false);
  BBDel->setEnabled(false);
  BBSave->setEnabled(false);

  CBSound->setChecked(g.SoundOn);
  CBPNames->setChecked(g.PlanetNames);
  cbFade->setChecked(g.FadePlayers);
  CBSpeed->setCurrentIndex(int(CurrentSpeed ? CurrentSpeed() : TComputerSpeed::Normal));
  CBSpeech->setChecked(SpeechOn && SpeechOn());
}

void TDOptions::CBSpeechClick() {
  if (OnSpeechToggled) OnSpeechToggled(CBSpeech->isChecked());
}

// Enter in the name box saves under that name, as Save does; with nothing
// to save it stays OK's. The lists from the keyboard: the item an arrow key
// (or Space) leaves current is picked as a click picks it (the list makes
// its first item current as it takes the focus, before any key); Enter on a
// picked save loads it, as a double click does. Enter with nothing picked
// stays OK's.
bool TDOptions::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Edit1 && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && BBSave->isEnabled()) {
      BBSaveClick();
      return true;
    }
    return QDialog::eventFilter(watched, event);
  }
  auto* list = qobject_cast<QListWidget*>(watched);
  if (!list || (list != FLB && list != LBSkin)) return QDialog::eventFilter(watched, event);
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
    return QDialog::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (list == FLB && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
    QListWidgetItem* item = FLB->currentItem();
    if (event->type() != QEvent::KeyPress || !item || !item->isSelected()) return false;
    FLBDblClick();
    return true;
  }
  static const int kPick[] = {Qt::Key_Up,     Qt::Key_Down,     Qt::Key_Home, Qt::Key_End,
                              Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Space};
  if (event->type() == QEvent::KeyRelease && list->currentItem() &&
      std::find(std::begin(kPick), std::end(kPick), key) != std::end(kPick)) {
    list->currentItem()->setSelected(true);
    if (list == FLB)
      FLBClick();
    else
      LBSkinClick();
  }
  return QDialog::eventFilter(watched, event);
}

void TDOptions::CBSpeedChange() {
  if (OnSpeedChanged) OnSpeedChanged(TComputerSpeed(CBSpeed->currentIndex()));
}

void TDOptions::ReadFileList() {
  SweepInterruptedSaves();
  FLB->clear();
  for (const std::string& name : ListOrEmpty([] { return plat::ListFiles(kSaveDir, "*.sav"); }))
    FLB->addItem(Q(name));
  FLB->setCurrentItem(nullptr);
  FLB->clearSelection();
}

void TDOptions::Edit1Change() {
  BBLoad->setEnabled(false);
  BBDel->setEnabled(false);
  const QString text = Edit1->text();
  // An empty name cannot be saved, and without a game there is nothing to save.
  BBSave->setEnabled(!text.isEmpty() && !g.NoGame);
  if (text.isEmpty()) return;
  for (int i = 0; i < FLB->count(); ++i) {
    if (FLB->item(i)->text() == text) {  // exact, case-sensitive
      BBLoad->setEnabled(true);
      BBDel->setEnabled(true);
      return;
    }
  }
}

void TDOptions::FLBClick() {
  if (FLB->count() == 0) return;
  QListWidgetItem* item = FLB->currentItem();
  if (!item) return;
  Edit1->setText(item->text());
  BBSave->setEnabled(!g.NoGame);
}

void TDOptions::FLBDblClick() { BBLoadClick(); }

void TDOptions::BBDelClick() {
  try {
    DeleteSavedGame(Edit1->text().toStdString());
  } catch (const std::exception&) {
    // A refused name deleted nothing, and a failed deletion is not worth a message.
  }
  Edit1->clear();
  ReadFileList();
  BBSave->setEnabled(false);
}

void TDOptions::BBSaveClick() {
  if (g.NoGame) return;
  const std::string name = Edit1->text().toStdString();
  // The full file name goes back into the box before writing, so a failed save
  // leaves it there; a refused name stays as typed.
  if (SaveNameProblem(name).empty()) Edit1->setText(Q(SaveFileName(name)));
  LSaved->clear();
  std::string file;
  try {
    file = SaveGame(g, name);
  } catch (const std::exception& e) {
    ReportError(e.what());
    return;
  }
  Edit1->clear();
  ReadFileList();
  QString folder = QString::fromUtf8(kSaveDir);
  try {
    folder = QDir::toNativeSeparators(Q(plat::ResolvePath(kSaveDir)));
  } catch (const std::exception&) {
  }
  LSaved->setText(tr("Saved as %1\nin %2").arg(Q(file), folder));
  LSaved->setToolTip(LSaved->text());
}

void TDOptions::BBLoadClick() {
  QString file;
  if (QListWidgetItem* item = FLB->currentItem(); item && item->isSelected()) {
    file = item->text();
  } else {
    for (int i = 0; i < FLB->count(); ++i)
      if (FLB->item(i)->text() == Edit1->text()) file = FLB->item(i)->text();
  }
  if (file.isEmpty()) return;
  if (const TAtStake stake = AtStake ? AtStake() : GameAtStake(g); stake != TAtStake::Nothing)
    return OpenOver(*LoadQuestion(file, stake, [this, file] { LoadFile(file); }, this), *this);
  LoadFile(file);
}

void TDOptions::LoadFile(const QString& file) {
  try {
    LoadGame(g, file.toStdString());
  } catch (const std::exception& e) {
    ReportError(e.what());
    return;
  }
  Edit1->clear();
  ReadFileList();
  accept();
}

void TDOptions::LBSkinClick() {
  QListWidgetItem* item = LBSkin->currentItem();
  if (!item || !item->isSelected()) return;
  g.SkinName = item->text().toStdString();
  gKeepFileSkin = false;
  try {
    LoadSkin(g);
    StoreSettings();  // line 1 of the settings file: the next start shows it too
    if (OnSkinChanged) OnSkinChanged();
  } catch (const std::exception& e) {
    ReportError(e.what());  // a skin that does not load is never stored for the next start
  }
  // LoadSkin puts every token on square 0; each goes back to its own square.
  for (int p = 1; p <= g.PlayerCount && p <= 4; ++p) {
    const TPlayer& player = g.Players[p];
    if (player.Position < 0 || player.Position > 39) continue;
    TScreenItem& token = ILP[player.Token];
    token.Left = g.BoardCoords[player.Position].X * 30;
    token.Top = g.BoardCoords[player.Position].Y * 30;
  }
}

void TDOptions::CBSoundClick() {
  g.SoundOn = CBSound->isChecked();
  StoreSettings();
}

void TDOptions::cbFadeClick() {
  g.FadePlayers = cbFade->isChecked();
  StoreSettings();
}

void TDOptions::CBPNamesClick() {
  g.PlanetNames = CBPNames->isChecked();
  StoreSettings();
}

void TDOptions::BitBtn1Click() { accept(); }

void TDOptions::StoreSettings() {
  const std::string shown = g.SkinName;
  if (gKeepFileSkin) g.SkinName = gFileSkin;
  try {
    WriteSettings(g);
  } catch (const std::exception& e) {
    g.SkinName = shown;
    ReportError(e.what());
    return;
  }
  g.SkinName = shown;
}

void TDOptions::ReportError(const std::string& message) { plat::ReportError(message, this); }
