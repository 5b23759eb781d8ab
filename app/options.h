// The Options dialog: saved games (load, save, delete), the skin list and the
// three live switches. Created once; every opening refreshes it.
#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <string>

class QCheckBox;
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
  explicit TDOptions(QWidget* parent = nullptr);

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

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ReadFileList();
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
};
