/*
 * Lays out the host-or-join dialog at fixed positions and checks what was typed before anything
 * starts. OK reads the side chosen by the radio buttons, checks that side's fields and calls
 * OnHost or OnJoin. A text from the check or the callback is shown and keeps the dialog open; no
 * text closes it as accepted. The password field and the problem label serve both sides.
 */
#include "app/dnetwork.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "net/transport.h"

namespace {

template <class W>
W* Named(W* w, const char* name) {
  w->setObjectName(QString::fromLatin1(name));
  return w;
}

QLabel* Caption(const QString& text, int x, int y, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  // Placed by its top left corner, then sized to its text, whose length depends on the language.
  l->move(x, y);
  l->adjustSize();
  return l;
}

}  // namespace

TDNetwork::TDNetwork(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("DNetwork"));
  setWindowTitle(tr("Network game"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setModal(true);
  setFixedSize(391, 209);
  QFont small = font();  // sized for the same small UI font as the other dialogs
  small.setPixelSize(11);
  setFont(small);

  // Shares its parent with RBJoin, so Qt unchecks one when the other is checked; the handlers
  // below rely on that.
  RBHost = Named(new QRadioButton(tr("Host a game on this machine"), this), "RBHost");
  RBHost->setGeometry(8, 8, 375, 17);
  RBHost->setChecked(true);
  Caption(tr("Port:"), 28, 33, this);
  EPort = Named(new QLineEdit(QString::number(net::kDefaultPort), this), "EPort");
  EPort->setGeometry(170, 30, 65, 21);
  EPort->setMaxLength(5);

  RBJoin = Named(new QRadioButton(tr("Join a game on another machine"), this), "RBJoin");
  RBJoin->setGeometry(8, 60, 375, 17);
  Caption(tr("Host (name:port):"), 28, 85, this);
  EAddress = Named(new QLineEdit(this), "EAddress");
  EAddress->setGeometry(170, 82, 213, 21);
  EAddress->setMaxLength(255);
  Caption(tr("Your name:"), 28, 111, this);
  EName = Named(new QLineEdit(this), "EName");
  EName->setGeometry(170, 108, 120, 21);
  EName->setMaxLength(10);  // as long as a host takes

  Caption(tr("Password (if any):"), 8, 139, this);
  EPassword = Named(new QLineEdit(this), "EPassword");
  EPassword->setGeometry(170, 136, 120, 21);
  EPassword->setMaxLength(64);
  EPassword->setEchoMode(QLineEdit::Password);

  // The name matters: the dialogs' style sheet finds this label by it.
  LProblem = Named(new QLabel(this), "LProblem");
  LProblem->setGeometry(8, 160, 375, 17);  // its colour comes with the dialogs' look

  OKBtn = Named(new QPushButton(tr("OK"), this), "OKBtn");
  OKBtn->setGeometry(7, 180, 75, 25);
  OKBtn->setDefault(true);
  CancelBtn = Named(new QPushButton(tr("Cancel"), this), "CancelBtn");
  CancelBtn->setGeometry(311, 180, 75, 25);
  // Keeps Cancel from becoming the default button when it has the focus.
  CancelBtn->setAutoDefault(false);
  connect(OKBtn, &QPushButton::clicked, this, [this] { OkClick(); });
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  // Typing in a side's fields chooses that side.
  connect(EPort, &QLineEdit::textEdited, this, [this] { RBHost->setChecked(true); });
  // textEdited is not sent for text set by code, so filling a field in advance leaves the chosen
  // side alone.
  connect(EAddress, &QLineEdit::textEdited, this, [this] { RBJoin->setChecked(true); });
  connect(EName, &QLineEdit::textEdited, this, [this] { RBJoin->setChecked(true); });
}

void TDNetwork::OkClick() {
  // Not trimmed, unlike the other fields: spaces count.
  const std::string password = EPassword->text().toStdString();
  QString problem;
  if (RBHost->isChecked()) {
    bool number = false;
    const uint port = EPort->text().trimmed().toUInt(&number);
    // The limit has to be tested before the cast to quint16, where 65536 would become 0, a port
    // that is accepted.
    if (!number || port > 65535) problem = tr("The port is a number from 0 to 65535.");
    else if (OnHost) problem = OnHost(quint16(port), password);
  } else {
    const QString address = EAddress->text().trimmed();
    const std::string name = EName->text().trimmed().toStdString();
    QString host;
    quint16 port = 0;
    // The split parts serve only as a check; OnJoin gets the address as one text.
    if (!net::SplitAddress(address, host, port)) problem = tr("Give the host as name or address, and :port if not the usual.");
    else if (name.empty()) problem = tr("Give the name of your seat in that game.");
    else if (OnJoin) problem = OnJoin(address, name, password);
  }
  // Set even when empty, which clears the message of an earlier try.
  LProblem->setText(problem);
  if (problem.isEmpty()) accept();
}
