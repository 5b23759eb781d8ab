// The title's network dialog: host a game here (port, optional password) or
// join one on another machine (host and port, name, optional password). OK
// hands the choice to the program, which starts network play as the command
// line's --host and --join do; what it says is wrong stays in the dialog.
#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TDNetwork : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(TDNetwork)

 public:
  explicit TDNetwork(QWidget* parent = nullptr);

  // Start hosting or joining; a text (in the player's language) says why it
  // could not, and the dialog stays open with it.
  std::function<QString(quint16 port, const std::string& password)> OnHost;
  std::function<QString(const QString& address, const std::string& name, const std::string& password)> OnJoin;

  void OkClick();

  QRadioButton* RBHost;
  QRadioButton* RBJoin;
  QLineEdit* EPort;
  QLineEdit* EAddress;
  QLineEdit* EName;
  QLineEdit* EPassword;
  QLabel* LProblem;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;
};
