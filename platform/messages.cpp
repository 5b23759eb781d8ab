/*
 * Puts a filter before Qt's previous message handler that drops lesser messages unless verbose is
 * set.
 */
#include "platform/messages.h"

#include <QtGlobal>

#include <atomic>

namespace plat {

namespace {

std::atomic<bool> g_verbose{false};
QtMessageHandler g_next = nullptr;

void Filter(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (!g_verbose && type != QtCriticalMsg && type != QtFatalMsg) return;
  g_next(type, context, message);
}

}  // namespace

void InstallMessageFilter() {
  // A second installation would return Filter itself as the next handler, and a message passed on
  // would recurse without end.
  if (g_next) return;
  g_next = qInstallMessageHandler(&Filter);
}

void SetVerbose(bool on) { g_verbose = on; }
bool Verbose() { return g_verbose; }

}  // namespace plat
