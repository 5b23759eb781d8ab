// The start dialog D1: number of players, names, computer seats and tokens.
// Created once; each showing resets the seats and tokens but keeps the names
// and the player count typed before.
#pragma once

#include "game/game.h"

#include <QCoreApplication>
#include <QDialog>
#include <QGroupBox>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QShowEvent;
class QToolButton;
class TUserSettings;

// A pair of arrows stacked in 17 x 32: up on top, down below. The arrows are
// plain buttons named "up" and "down", so a script finds them by name.
class TSpinButton : public QWidget {
 public:
  explicit TSpinButton(QWidget* parent);
  std::function<void()> OnUpClick;
  std::function<void()> OnDownClick;
  QToolButton* Up;
  QToolButton* Down;
};

// Never shown: holds the chosen item index; a change runs OnClick.
class TRadioGroup : public QGroupBox {
 public:
  TRadioGroup(const QString& caption, QWidget* parent);
  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int index);
  std::function<void()> OnClick;

 private:
  int itemIndex_ = 0;
};

class TD1 : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(TD1)

 public:
  explicit TD1(TGame& game, QWidget* parent = nullptr);

  // The token pictures are drawn this many times their size (the dialog
  // scaled with the board); 1 by default.
  void SetPictureScale(double scale) { pictureScale_ = scale; }
  // Where the computer seats' levels are remembered (none: not at all).
  void SetStore(TUserSettings* store) { store_ = store; }

  void FormActivate();
  void RadioButton1Click();
  void RadioButton2Click();
  void RadioButton3Click();
  void RG1Click();
  void SBDownClick(int player);  // SB1DownClick .. SB4DownClick
  void SBUpClick(int player);    // SB1UpClick .. SB4UpClick
  void OKBtnClick();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  TGame& g;
  // Tokens back to the players' numbers with their pictures, name fields by count.
  void ResetTokensAndNames();
  void LoadTokenPicture(int player);

  QGroupBox* GB;
  QRadioButton* RadioButton1;
  QRadioButton* RadioButton2;
  QRadioButton* RadioButton3;
  TRadioGroup* RG1;
  QGroupBox* GroupBox1;
  QLabel* Label[5] = {};
  QLineEdit* Edit[5] = {};
  QComboBox* CB[5] = {};  // 2..4
  QLabel* Image[5] = {};
  TSpinButton* SB[5] = {};
  QPushButton* OKBtn;
  QPushButton* CancelBtn;
  double pictureScale_ = 1;
  TUserSettings* store_ = nullptr;
};

extern TD1* D1;
