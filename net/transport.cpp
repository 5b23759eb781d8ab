/*
 * Carries the text messages of the host and client sessions over WebSockets. The host gives each
 * socket it accepts a number, and its session knows players only by that number; the client has a
 * single socket, reused for every connection. Everything arrives through Qt signals, so an event
 * loop must be running.
 */
#include "net/transport.h"

#include <QElapsedTimer>
#include <QObject>
#include <QWebSocket>
#include <QWebSocketServer>

namespace net {

// Milliseconds since the first call, so only differences between two results mean anything.
int64_t TNetHost::Now() {
  static QElapsedTimer clock = [] {
    QElapsedTimer t;
    t.start();
    return t;
  }();
  return clock.elapsed();
}

TNetHost::TNetHost(TGame& game, THostConfig config, THostSession::TApply apply)
    : context_(std::make_unique<QObject>()),
      server_(std::make_unique<QWebSocketServer>(QStringLiteral("zelvoria"), QWebSocketServer::NonSecureMode)) {
  session_ = std::make_unique<THostSession>(
      game, std::move(config),
      [this](int connection, const std::string& text) {
        // Text for a number whose socket has gone is dropped.
        if (const auto it = sockets_.find(connection); it != sockets_.end())
          it->second->sendTextMessage(QString::fromStdString(text));
      },
      [this](int connection) {
        // The entry stays in sockets_ until the disconnected handler removes it and tells the
        // session.
        if (const auto it = sockets_.find(connection); it != sockets_.end()) it->second->close();
      },
      std::move(apply));
  // This limits only connections waiting to be picked up; those already accepted are counted
  // below.
  server_->setMaxPendingConnections(kMaxConnections);
  QObject::connect(server_.get(), &QWebSocketServer::newConnection, context_.get(), [this] {
    while (QWebSocket* socket = server_->nextPendingConnection()) {
      // Qt hands the socket over as a child of the server; from here context_ owns it.
      socket->setParent(context_.get());
      if (int(sockets_.size()) >= kMaxConnections) {
        socket->close(QWebSocketProtocol::CloseCodeTooMuchData, QStringLiteral("too many players"));
        socket->deleteLater();
        continue;
      }
      // Counted up and not given out again, so nothing meant for an old connection reaches a newer
      // one.
      const int id = next_++;
      sockets_[id] = socket;
      socket->setMaxAllowedIncomingMessageSize(kMaxClientMessage);
      socket->setMaxAllowedIncomingFrameSize(kMaxClientMessage);
      QObject::connect(socket, &QWebSocket::textMessageReceived, context_.get(), [this, id](const QString& text) {
        session_->Received(id, text.toStdString(), Now());
      });
      QObject::connect(socket, &QWebSocket::binaryMessageReceived, context_.get(), [socket] {
        socket->close(QWebSocketProtocol::CloseCodeDatatypeNotSupported);
      });
      QObject::connect(socket, &QWebSocket::disconnected, context_.get(), [this, id, socket] {
        // Erased first, so whatever the session sends while handling the drop no longer finds this
        // socket. The socket is still emitting its signal, hence deleteLater.
        sockets_.erase(id);
        session_->Disconnected(id, Now());
        socket->deleteLater();
      });
    }
  });
}

TNetHost::~TNetHost() {
  // Cuts the handlers off first, so closing sockets cannot call into a session being destroyed.
  for (auto& [id, socket] : sockets_) QObject::disconnect(socket, nullptr, context_.get(), nullptr);
  sockets_.clear();
  server_->close();
}

bool TNetHost::Listen(const QHostAddress& address, quint16 port, QString& error) {
  if (server_->listen(address, port)) return true;
  error = server_->errorString();
  return false;
}

quint16 TNetHost::Port() const { return server_->serverPort(); }

void TNetHost::Publish() {
  session_->Publish();
  session_->Tick(Now());
}

TNetClient::TNetClient(TGame& game, TClientConfig config) : socket_(std::make_unique<QWebSocket>()) {
  session_ = std::make_unique<TClientSession>(game, std::move(config), [this](const std::string& text) {
    // Text is discarded, not queued, while there is no connection.
    if (open_) socket_->sendTextMessage(QString::fromStdString(text));
  });
  socket_->setMaxAllowedIncomingMessageSize(kMaxHostMessage);
  socket_->setMaxAllowedIncomingFrameSize(kMaxHostMessage);
  QObject::connect(socket_.get(), &QWebSocket::connected, socket_.get(), [this] {
    // Must come before Connected, whose hello would otherwise be dropped by the send function
    // above.
    open_ = true;
    session_->Connected();
  });
  QObject::connect(socket_.get(), &QWebSocket::textMessageReceived, socket_.get(),
                   [this](const QString& text) { session_->Received(text.toStdString()); });
  QObject::connect(socket_.get(), &QWebSocket::disconnected, socket_.get(), [this] {
    open_ = false;
    // The other side's reason comes first, such as "too many players"; without one, the socket's
    // own error is used.
    ClosedWhy = socket_->closeReason().isEmpty() ? socket_->errorString() : socket_->closeReason();
    if (OnClosed) OnClosed(ClosedWhy);
  });
}

TNetClient::~TNetClient() {
  // Comes before abort, which would otherwise report the close through OnClosed during
  // destruction.
  QObject::disconnect(socket_.get(), nullptr, nullptr, nullptr);
  socket_->abort();
}

void TNetClient::Reopen() { Open(host_, port_); }

// Returns at once; the outcome arrives as connected or disconnected.
void TNetClient::Open(const QString& host, quint16 port) {
  host_ = host;
  port_ = port;
  ClosedWhy.clear();
  QUrl url;
  url.setScheme(QStringLiteral("ws"));
  url.setHost(host);
  url.setPort(port);
  socket_->open(url);
}

void TNetClient::Close() { socket_->close(); }

// "[::1]:7000" gives host "::1" and port 7000. A bare "::1" has more than one colon, so it is all
// host with the default port. On false, host and port may already have been written.
bool SplitAddress(const QString& text, QString& host, quint16& port) {
  port = kDefaultPort;
  QString rest = text.trimmed();
  QString portText;
  if (rest.startsWith(QLatin1Char('['))) {
    const qsizetype close = rest.indexOf(QLatin1Char(']'));
    if (close < 0) return false;
    host = rest.mid(1, close - 1);
    rest = rest.mid(close + 1);
    if (!rest.isEmpty()) {
      if (!rest.startsWith(QLatin1Char(':'))) return false;
      portText = rest.mid(1);
    }
  } else if (rest.count(QLatin1Char(':')) == 1) {
    host = rest.section(QLatin1Char(':'), 0, 0);
    portText = rest.section(QLatin1Char(':'), 1);
  } else {
    host = rest;
  }
  if (host.isEmpty()) return false;
  // Null means no port was written, so the default stands; "0", "65536" and "70a" are refused.
  if (!portText.isNull()) {
    bool ok = false;
    const uint n = portText.toUInt(&ok);
    if (!ok || n < 1 || n > 65535) return false;
    port = quint16(n);
  }
  return true;
}

}  // namespace net
