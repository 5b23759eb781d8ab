#include "platform/report.h"

#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include "platform/errortext.h"

namespace plat {

namespace {

QPointer<QWidget> g_window;
TErrorSink g_sink;

void ShowErrorBox(const std::string& message, QWidget* over) {
  const QString text = TranslatedMessage(message);
  QWidget* parent = over ? over : g_window.data();
  if (!parent || !parent->isVisible()) {
    // Start-up: nothing runs yet, so waiting for OK blocks nobody.
    QMessageBox::critical(nullptr, QStringLiteral("Space Zelvoria"), text);
    return;
  }
  // Non-blocking, so that the game (and a script driving a dialog) runs on.
  auto* box = new QMessageBox(QMessageBox::Critical, QStringLiteral("Space Zelvoria"), text,
                              QMessageBox::Ok, parent);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}

}  // namespace

void ReportError(const std::string& message, QWidget* over) {
  if (g_sink)
    g_sink(message, over);
  else
    ShowErrorBox(message, over);
}

void SetErrorSink(TErrorSink sink) { g_sink = std::move(sink); }

void SetErrorWindow(QWidget* window) { g_window = window; }

}  // namespace plat
