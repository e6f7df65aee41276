/*
 * Runs the download control against servers on loopback and checks what it reports through Done.
 * The fixture allows and trusts the local https server, then gathers each Done signal into a list
 * that the tests wait on, since downloads finish in the event loop. The server's request counter
 * shows whether a refusal came before anything was asked of it or after an answer. Tests that need
 * another host replace the allowed list before they start a download.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTemporaryDir>
#include <map>

#include "controls/netviews/ctlDownload.h"
#include "platform/CodePage.h"
#include "platform/TestClock.h"
#include "support/EventLoopWait.h"

namespace OrvikClientCtrl2 {
namespace {

using TestSupport::WaitFor;

// An unreadable file gives an empty array, so a missing fixture or an unset ORVIK_SOURCE_DIR shows
// up only later, as a null certificate or key.
QByteArray FixtureBytes(const QString& name) {
  QFile file(qEnvironmentVariable("ORVIK_SOURCE_DIR") + QStringLiteral("/tests/fixtures/tls/") +
             name);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A small https server on loopback with the test certificate for localhost
// (a key made for these tests only). It answers each path from its table,
// 404 for any other, and counts the requests it got.
class LocalHttpsServer {
 public:
  LocalHttpsServer() {
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    // Concerns only the server's side: it asks the client for no certificate. The control's check
    // of the server is a separate matter, set up in the fixture.
    ssl.setPeerVerifyMode(QSslSocket::VerifyNone);
    ssl.setLocalCertificate(QSslCertificate(FixtureBytes(QStringLiteral("localhost.crt"))));
    ssl.setPrivateKey(QSslKey(FixtureBytes(QStringLiteral("localhost.key")), QSsl::Rsa));
    server.setSslConfiguration(ssl);
    // On a QSslServer this signal comes once the handshake is done and the socket is queued, so
    // the handler deals with decrypted bytes only.
    QObject::connect(&server, &QTcpServer::pendingConnectionAvailable, [this] {
      while (QTcpSocket* socket = server.nextPendingConnection()) {
        QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] {
          // A request may arrive in pieces, so bytes are gathered until the blank line that ends
          // the headers. No body is expected after it.
          request += socket->readAll();
          if (!request.contains("\r\n\r\n")) return;
          ++requests;
          // The request line reads like "GET /list.txt HTTP/1.1", so the second word is the path.
          // With no second word, value() gives an empty array, which is looked up like any other
          // path.
          const QByteArray path = request.split(' ').value(1);
          request.clear();
          const auto page = pages.find(path);
          const QByteArray body = page == pages.end() ? QByteArray("missing") : page->second;
          const QByteArray status = page == pages.end() ? "404 Not Found" : "200 OK";
          socket->write("HTTP/1.1 " + status + "\r\nContent-Length: " +
                        QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
          // Qt sends what is still waiting to be written before it closes, so the answer is not
          // cut short.
          socket->disconnectFromHost();
        });
      }
    });
    // Port 0 lets the system pick a free port. Url() and Host() read it back, so they are of use
    // only after this call.
    server.listen(QHostAddress::LocalHost, 0);
  }
  QString Url(const QString& path) const {
    return QStringLiteral("https://localhost:%1%2").arg(server.serverPort()).arg(path);
  }
  // The allowed list is given host and port together, in this form.
  QString Host() const { return QStringLiteral("localhost:%1").arg(server.serverPort()); }

  QSslServer server;
  std::map<QByteArray, QByteArray> pages;
  QByteArray request;
  // Counts 404 answers too, which tells an address that was fetched and not found from one that
  // was never asked for.
  int requests = 0;
};

// The arguments of one Done signal. On success the value is the text for Download and the full
// path of the file for DownloadToFile.
struct Result {
  OrvikDownloadStatus status;
  QString id;
  QString value;
};

class DownloadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp also keeps the test body from running.
    if (!QSslSocket::supportsSsl()) GTEST_SKIP() << "no TLS backend";
    // The same letter in two encodings: the single byte E9 here, and the UTF-8 pair C3 A9 in the
    // next page.
    https.pages["/list.txt"] = QByteArray("caf\xe9 ok");
    https.pages["/utf8.txt"] = QByteArray("caf\xc3\xa9");
    control.setAllowedHosts({https.Host()});
    control.setTrustedCertificates(
        {QSslCertificate(FixtureBytes(QStringLiteral("localhost.crt")))});
    QObject::connect(&control, &ctlDownload::Done,
                     [this](OrvikDownloadStatus status, const QString& id, const QString& value) {
                       results.push_back({status, id, value});
                     });
  }
  bool WaitResults(size_t count) {
    return WaitFor([&] { return results.size() >= count; });
  }

  LocalHttpsServer https;
  ctlDownload control;
  std::vector<Result> results;
};

TEST_F(DownloadTest, TextComesInTheSystemCodePageUnderItsId) {
  control.Download(https.Url(QStringLiteral("/list.txt")), QStringLiteral("a"));
  control.Download(https.Url(QStringLiteral("/utf8.txt")), QString());
  ASSERT_TRUE(WaitResults(2));
  // The two downloads may finish in either order, so results are looked up by id, not by position.
  std::map<QString, QString> byId;
  for (const Result& result : results) {
    EXPECT_EQ(result.status, OrvikDownloadStatus::eodsOK);
    byId[result.id] = result.value;
  }
  EXPECT_EQ(byId[QStringLiteral("a")], QStringLiteral("caf\u00e9 ok"));
  // With "a" gone, the one entry left must carry the id the control made up for the download that
  // was given none.
  byId.erase(QStringLiteral("a"));
  ASSERT_EQ(byId.size(), 1u);
  bool isNumber = false;
  const qint64 madeId = byId.begin()->first.toLongLong(&isNumber);
  EXPECT_TRUE(isNumber && madeId >= 0 && madeId <= 999999999) << byId.begin()->first.toStdString();
  EXPECT_EQ(byId.begin()->second,
            Platform::CodePage::Decode("caf\xc3\xa9", Platform::CodePage::SystemCodePage()))
      << "UTF-8 is read as the system code page all the same";
}

// A host that takes the connection and never answers: the download is given
// up once it has brought nothing for its idle limit, and reported failed.
TEST_F(DownloadTest, AHostThatNeverAnswersIsGivenUpAfterTheIdleLimit) {
  Platform::TestClock clock;
  // Set before the download starts, so that its idle time is measured on the test clock.
  Platform::ScopedClock clockScope{clock};
  // A plain TCP server: the connection opens, but the TLS handshake never gets a reply.
  QTcpServer silent;
  ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
  int connections = 0;
  QObject::connect(&silent, &QTcpServer::newConnection, [&] {
    while (silent.nextPendingConnection()) ++connections;
  });
  control.setAllowedHosts({QStringLiteral("localhost:%1").arg(silent.serverPort())});
  control.Download(QStringLiteral("https://localhost:%1/list.txt").arg(silent.serverPort()),
                   QStringLiteral("silent"));
  ASSERT_TRUE(WaitFor([&] { return connections == 1; }));
  // One millisecond short of the limit, so nothing may be reported yet.
  clock.Advance(ctlDownload::kIdleLimitMs - 1);
  // The condition is never true, so this just lets events run for a while and gives a report that
  // comes too early the chance to show.
  WaitFor([] { return false; }, 100);
  EXPECT_TRUE(results.empty());
  clock.Advance(1);
  ASSERT_TRUE(WaitResults(1));
  EXPECT_EQ(results[0].status, OrvikDownloadStatus::eodsError);
  EXPECT_EQ(results[0].id, QStringLiteral("silent"));
  // The download and its timer go before their clock does.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(DownloadTest, OnlyHttpsToAllowedHostsIsFetched) {
  QTcpServer plain;
  ASSERT_TRUE(plain.listen(QHostAddress::LocalHost, 0));
  // The plain server is on the list too, so its http address can be refused only for the scheme,
  // not for the host.
  control.setAllowedHosts({https.Host(), QStringLiteral("localhost:%1").arg(plain.serverPort())});
  // One reason each: plain http, the same server under a name not listed, a port not listed, a
  // user name in the address, a local file, and text that is no address.
  const QStringList refused{
      QStringLiteral("http://localhost:%1/list.txt").arg(plain.serverPort()),
      QStringLiteral("https://127.0.0.1:%1/list.txt").arg(https.server.serverPort()),
      QStringLiteral("https://localhost:1/list.txt"),
      QStringLiteral("https://user@localhost:%1/list.txt").arg(https.server.serverPort()),
      QStringLiteral("file:///etc/passwd"),
      QStringLiteral("not a url"),
  };
  // The address doubles as the id, so a failing check names the address it was about.
  for (const QString& url : refused) control.Download(url, url);
  ASSERT_TRUE(WaitResults(refused.size()));
  for (const Result& result : results) {
    EXPECT_EQ(result.status, OrvikDownloadStatus::eodsError) << result.id.toStdString();
    EXPECT_EQ(result.value, QString());
  }
  EXPECT_EQ(https.requests, 0);
  EXPECT_FALSE(plain.hasPendingConnections()) << "nothing was sent over plain http";

  // The contrast: this address is allowed and does reach the server, but a 404 still counts as an
  // error.
  control.Download(https.Url(QStringLiteral("/nothing")), QStringLiteral("404"));
  ASSERT_TRUE(WaitResults(refused.size() + 1));
  EXPECT_EQ(results.back().status, OrvikDownloadStatus::eodsError);
  EXPECT_EQ(https.requests, 1);
}

TEST_F(DownloadTest, AFileIsWrittenWholeInsideItsFolderUnderOneSafeName) {
  QTemporaryDir folder;
  QFile old(folder.filePath(QStringLiteral("list.txt")));
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("old");
  // Closing flushes the old content to disk before the control works on the same file.
  old.close();

  control.DownloadToFile(https.Url(QStringLiteral("/missing")), folder.path(),
                         QStringLiteral("list.txt"), QStringLiteral("failed"));
  ASSERT_TRUE(WaitResults(1));
  EXPECT_EQ(results[0].status, OrvikDownloadStatus::eodsError);
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), QByteArray("old")) << "a failed download leaves the file as it was";
  old.close();

  control.DownloadToFile(https.Url(QStringLiteral("/list.txt")), folder.path(),
                         QStringLiteral("list.txt"), QStringLiteral("saved"));
  ASSERT_TRUE(WaitResults(2));
  EXPECT_EQ(results[1].status, OrvikDownloadStatus::eodsOK);
  EXPECT_EQ(results[1].value, folder.filePath(QStringLiteral("list.txt")));
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  // The file holds the bytes as they were sent; E9 is not decoded as it is for text.
  EXPECT_EQ(old.readAll(), QByteArray("caf\xe9 ok"));
  old.close();

  const QStringList unsafe{QStringLiteral("../escape.txt"),
                           QStringLiteral("sub/x.txt"),
                           QStringLiteral("..\\x.txt"),
                           QStringLiteral(".."),
                           QStringLiteral(""),
                           QStringLiteral("c:x.txt")};
  // The name doubles as the id for the failure message.
  for (const QString& name : unsafe)
    control.DownloadToFile(https.Url(QStringLiteral("/list.txt")), folder.path(), name, name);
  ASSERT_TRUE(WaitResults(2 + unsafe.size()));
  // Starts at 2, past the failed and the saved download above.
  for (size_t index = 2; index < results.size(); ++index)
    EXPECT_EQ(results[index].status, OrvikDownloadStatus::eodsError)
        << results[index].id.toStdString();
  // Still the two requests from before, one for /missing and one for /list.txt.
  EXPECT_EQ(https.requests, 2) << "nothing is fetched for a name that could leave the folder";
  // The folder's parent is where "../escape.txt" would have landed.
  QDir parent(folder.path());
  parent.cdUp();
  EXPECT_FALSE(QFile::exists(parent.filePath(QStringLiteral("escape.txt"))));
}

}  // namespace
}  // namespace OrvikClientCtrl2
