// The Options dialog: saved games (load, save, delete), the skin list and the
// three live switches. Created once; every opening refreshes it.
#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <functional>
#include <string>

#include "game/game.h"
#include "app/question.h"
#include "loop/pace.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QShowEvent;

// A skin shown for this run only: settings written from the dialog keep
// `fileSkin` as their skin until the player picks one in the list.
void KeepSettingsSkin(const std::string& fileSkin);

class TDOptions : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(TDOptions)

 public:
  explicit TDOptions(TGame& game, QWidget* parent = nullptr);

  // The handlers of the controls, the same for a person and the script driver.
  void FormActivate();
  void Edit1Change();
  void FLBClick();
  void FLBDblClick();
  void BBDelClick();
  void BBSaveClick();
  void BBLoadClick();
  void LBSkinClick();
  void CBSoundClick();
  void cbFadeClick();
  void CBPNamesClick();
  void BitBtn1Click();
  void CBSpeedChange();

  // The computer's speed: shown at each opening, told when the player picks one.
  std::function<TComputerSpeed()> CurrentSpeed;
  std::function<void(TComputerSpeed)> OnSpeedChanged;
  // Spoken events, the same way.
  std::function<bool()> SpeechOn;
  std::function<void(bool)> OnSpeechToggled;
  void CBSpeechClick();
  // A player's machine in a network game: only the host loads, saves or
  // deletes, so the saved games are not offered (the rest is this machine's).
  void SetSavesOffered(bool offered);
  // Told when the player has picked a skin that loaded.
  std::function<void()> OnSkinChanged;
  // What a load would replace; a game at stake is asked about first (DLoad).
  // None: GameAtStake().
  std::function<TAtStake()> AtStake;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  TGame& g;
  void ReadFileList();
  void LoadFile(const QString& file);
  // A file error, over this dialog.
  void ReportError(const std::string& message);
  // Writes the settings after a switch changed; a failure is only reported.
  void StoreSettings();

  QGroupBox* GroupBox1;
  QListWidget* FLB;
  QLineEdit* Edit1;
  QPushButton* BBLoad;
  QPushButton* BBDel;
  QPushButton* BBSave;
  QGroupBox* GBSkins;
  QListWidget* LBSkin;
  QGroupBox* GB2;
  QCheckBox* CBSound;
  QCheckBox* cbFade;
  QCheckBox* CBPNames;
  QPushButton* BitBtn1;
  QLabel* LSaved;
  QLabel* LSpeed;
  QComboBox* CBSpeed;
  QCheckBox* CBSpeech;
  bool eventFilter(QObject* watched, QEvent* event) override;
};
