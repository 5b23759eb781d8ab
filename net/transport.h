// The network ends on Qt WebSockets: thin, everything they decide is in
// session.h. A host listens (on loopback, or every address for a real game)
// and hands each text frame to its THostSession; a player's machine
// connects to one host. Frames beyond the protocol's sizes close the
// connection; binary frames are not part of it.
#pragma once

#include <QHostAddress>
#include <QString>
#include <functional>
#include <map>
#include <memory>

#include "game/game.h"
#include "net/session.h"

class QObject;
class QWebSocket;
class QWebSocketServer;

namespace net {

// At most this many machines connect to one host at a time.
inline constexpr int kMaxConnections = 16;
// The port when none is given.
inline constexpr quint16 kDefaultPort = 43210;

class TNetHost {
 public:
  TNetHost(TGame& game, THostConfig config, THostSession::TApply apply);
  ~TNetHost();
  TNetHost(const TNetHost&) = delete;
  TNetHost& operator=(const TNetHost&) = delete;

  // Port 0: a free one. False, with the reason, when it cannot listen.
  bool Listen(const QHostAddress& address, quint16 port, QString& error);
  quint16 Port() const;
  THostSession& Session() { return *session_; }
  const THostSession& Session() const { return *session_; }
  // After a possible change: snapshots out, held seats' time checked.
  void Publish();
  // Milliseconds of a steady clock.
  static int64_t Now();

 private:
  std::unique_ptr<QObject> context_;
  std::unique_ptr<QWebSocketServer> server_;
  std::unique_ptr<THostSession> session_;
  std::map<int, QWebSocket*> sockets_;
  int next_ = 1;
};

class TNetClient {
 public:
  TNetClient(TGame& game, TClientConfig config);
  ~TNetClient();
  TNetClient(const TNetClient&) = delete;
  TNetClient& operator=(const TNetClient&) = delete;

  void Open(const QString& host, quint16 port);
  // The same host again after a drop: the session's token takes the seat back.
  void Reopen();
  void Close();
  bool Open() const { return open_; }
  TClientSession& Session() { return *session_; }
  const TClientSession& Session() const { return *session_; }
  // The connection ended (or never came about), with Qt's reason.
  std::function<void(const QString& why)> OnClosed;
  QString ClosedWhy;

 private:
  std::unique_ptr<QWebSocket> socket_;
  std::unique_ptr<TClientSession> session_;
  bool open_ = false;
  QString host_;
  quint16 port_ = 0;
};

// "HOST", "HOST:PORT" or "[IPv6]:PORT"; false when the port is no number 1..65535.
bool SplitAddress(const QString& text, QString& host, quint16& port);

}  // namespace net
