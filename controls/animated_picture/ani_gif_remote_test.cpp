// Remote loading against a small HTTP server on 127.0.0.1; nothing leaves the machine.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkProxy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QUuid>

#include "controls/animated_picture/ani_gif_fixture.h"

namespace {

// Answers every request with the same response and closes the connection.
class LocalServer {
 public:
  explicit LocalServer(QByteArray response) : m_response(std::move(response)) {
    m_server.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
      while (QTcpSocket* s = m_server.nextPendingConnection()) {
        QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
          m_request += s->readAll();
          if (!m_request.contains("\r\n\r\n")) return;
          ++requests;
          s->write(m_response);
          s->disconnectFromHost();
        });
        QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
      }
    });
  }
  QString url() const {
    // A fresh path each time, so that no cached answer from an earlier run can stand in.
    return QString("http://127.0.0.1:%1/%2.gif")
        .arg(m_server.serverPort())
        .arg(QUuid::createUuid().toString(QUuid::WithoutBraces));
  }
  void close() { m_server.close(); }
  int requests = 0;

 private:
  QTcpServer m_server;
  QByteArray m_response;
  QByteArray m_request;
};

QByteArray Http(const QByteArray& body, const char* status = "200 OK", const char* extra = "") {
  return QByteArray("HTTP/1.1 ") + status + "\r\nContent-Type: image/gif\r\nContent-Length: " +
         QByteArray::number(body.size()) + "\r\nConnection: close\r\n" + extra + "\r\n" + body;
}

class RemoteTest : public AniGifTest {
 protected:
  RemoteTest() {
    // The download cache lives in a folder of this test's own.
    m_oldCache = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", m_cacheHome.path().toLocal8Bit());
    // The local server is reached directly, whatever proxy the machine names.
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    QObject::connect(gif, &ucAniGIF::RemoteLoadComplete, [this](double w, double h, bool* cancel) {
      completed.emplace_back(w, h);
      *cancel = cancelNext;
    });
    QObject::connect(gif, &ucAniGIF::RemoteLoadFailure, [this] { ++failures; });
  }
  ~RemoteTest() override { qputenv("XDG_CACHE_HOME", m_oldCache); }

  // Lets the network run until an outcome is reported, for at most `ms`.
  void WaitForOutcome(int ms = 10000) {
    QElapsedTimer t;
    t.start();
    const std::size_t before = completed.size() + static_cast<std::size_t>(failures);
    while (completed.size() + static_cast<std::size_t>(failures) == before && t.elapsed() < ms)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Anything reported late would show here.
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }

  QByteArray Gif() {
    testgif::Gif g = testgif::Frames(3, 4, 4, 10);
    g.screenWidth = 8;  // the header's size is what the event reports
    g.screenHeight = 6;
    return Bytes(testgif::Write(g));
  }

  std::vector<std::pair<double, double>> completed;
  int failures = 0;
  bool cancelNext = false;

 private:
  QTemporaryDir m_cacheHome;
  QByteArray m_oldCache;
};

}  // namespace

TEST_F(RemoteTest, ADownloadedGifReportsItsSizeAndLoads) {
  LocalServer server(Http(Gif()));
  gif->LoadAnimatedGIF_Remote(server.url());
  EXPECT_EQ(gif->FrameCount(), 0);  // it returns at once
  WaitForOutcome();
  ASSERT_EQ(completed.size(), 1u);
  EXPECT_EQ(completed[0], (std::pair<double, double>{8 * 15, 6 * 15}));
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(gif->FrameCount(), 3);
  advance(120);
  EXPECT_EQ(gif->CurrentFrame(), 2);  // and plays
}

TEST_F(RemoteTest, CancellingTheCompletedDownloadLoadsNothing) {
  LocalServer server(Http(Gif()));
  cancelNext = true;
  gif->LoadAnimatedGIF_Remote(server.url());
  WaitForOutcome();
  EXPECT_EQ(completed.size(), 1u);
  EXPECT_EQ(gif->FrameCount(), 0);
}

TEST_F(RemoteTest, FailedDownloadsAreReportedOnce) {
  LocalServer shortFile(Http("GIF89a\x04\x00\x04\x00"));
  LocalServer notAGif(Http("<html><body>Not here</body></html>"));
  LocalServer missing(Http("Not found", "404 Not Found"));
  LocalServer gone(Http(Gif()));
  const QString goneUrl = gone.url();
  gone.close();  // nothing listens there any more
  const std::pair<const char*, QString> cases[] = {
      {"a download shorter than 15 bytes", shortFile.url()},
      {"a download that is not a GIF", notAGif.url()},
      {"an HTTP error", missing.url()},
      {"a refused connection", goneUrl},
      {"a scheme other than http", "ftp://127.0.0.1/dice.gif"},
      {"a local file", "file:///dice.gif"},
      {"no address at all", "not an address"},
  };
  for (const auto& [what, url] : cases) {
    failures = 0;
    completed.clear();
    gif->LoadAnimatedGIF_Remote(url);
    WaitForOutcome();
    EXPECT_EQ(failures, 1) << what;
    EXPECT_TRUE(completed.empty()) << what;
    EXPECT_EQ(gif->FrameCount(), 0) << what;
  }
}

TEST_F(RemoteTest, AnEmptyAddressDoesNothing) {
  gif->LoadAnimatedGIF_Remote("");
  WaitForOutcome(300);
  EXPECT_EQ(failures, 0);
  EXPECT_TRUE(completed.empty());
}

TEST_F(RemoteTest, TheCacheServesWhenTheNetworkFails) {
  // Cached, but to be asked for again each time: only a failed network falls back on it.
  LocalServer server(Http(Gif(), "200 OK",
                          "Expires: Wed, 01 Jan 2020 00:00:00 GMT\r\nLast-Modified: Mon, 01 Jan 2018 00:00:00 GMT\r\n"));
  const QString url = server.url();
  gif->LoadAnimatedGIF_Remote(url);
  WaitForOutcome();
  ASSERT_EQ(completed.size(), 1u);
  server.close();
  gif->SetAnimatedGIF({});
  gif->LoadAnimatedGIF_Remote(url);
  WaitForOutcome();
  EXPECT_EQ(completed.size(), 2u);
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(gif->FrameCount(), 3);
}

TEST_F(RemoteTest, ANewDownloadReplacesOneStillRunning) {
  LocalServer first(Http(Gif()));
  LocalServer second(Http(Gif()));
  gif->LoadAnimatedGIF_Remote(first.url());
  gif->LoadAnimatedGIF_Remote(second.url());
  WaitForOutcome();
  EXPECT_EQ(completed.size(), 1u);
  EXPECT_EQ(failures, 0);
}
