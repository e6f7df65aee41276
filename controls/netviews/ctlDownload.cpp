/*
 * Fetches https resources from a list of permitted hosts and reports each outcome through the Done
 * signal. The public methods differ only in the finisher they pass to StartRequest: one decodes
 * the bytes to text, the other writes them to a file. StartRequest checks the address, starts the
 * request and guards it with an idle timer and a size limit; both end it by aborting, so Finish
 * handles success and failure alike. Requests refused before they start are reported through the
 * event loop.
 */
#include "controls/netviews/ctlDownload.h"

#include <QDir>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QSslConfiguration>

#include "common/frmTwips.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/WidgetColors.h"
#include "platform/CodePage.h"
#include "platform/Timer.h"

namespace OrvikClientCtrl2 {

namespace {

using Finisher = std::function<void(const QByteArray&, const QString&)>;

// More than any resource the system fetches; a larger answer is cut off.
constexpr qint64 kMaxDownloadBytes = 64LL * 1024 * 1024;
constexpr int kHttpsPort = 443;

QString NewDownloadId() {
  return QString::number(QRandomGenerator::global()->bounded(1000000000));
}

}  // namespace

ctlDownload::ctlDownload(QWidget* parent) : QWidget(parent) {
  using Common::frmTwips::ToPixels;
  setFixedSize(ToPixels(1410), ToPixels(975));
  setAutoFillBackground(true);
  SetWidgetColor(this, QPalette::Window, QColor(128, 128, 255));
}

bool ctlDownload::IsAllowedUrl(const QUrl& url) const {
  // User information is refused because a name before an @ sign can make an address look as if it
  // belonged to another host.
  if (!url.isValid() || url.scheme() != QStringLiteral("https") || url.host().isEmpty() ||
      !url.userInfo().isEmpty())
    return false;
  const QString host = url.host().toLower();
  const int port = url.port(kHttpsPort);
  QStringList hosts = allowedHosts_;
  hosts << serviceHost_;
  for (const QString& allowed : hosts) {
    // Parsing each entry as an address splits off its port, with 443 standing in when none is
    // given. An entry files.example:8443 therefore matches that port alone, and files.example
    // matches only 443. An empty entry has no host and matches nothing.
    const QUrl parsed = QUrl(QStringLiteral("https://") + allowed);
    if (parsed.host().toLower() == host && parsed.port(kHttpsPort) == port) return true;
  }
  return false;
}

bool ctlDownload::IsSafeFileName(const QString& fileName) {
  if (fileName.isEmpty() || fileName == QStringLiteral(".") || fileName == QStringLiteral(".."))
    return false;
  // Separators would lead into another folder, and a colon can name a drive on Windows. Control
  // characters are refused as well.
  for (const QChar character : fileName)
    if (character == u'/' || character == u'\\' || character == u':' || character.unicode() < 32)
      return false;
  return true;
}

void ctlDownload::Download(const QString& url, const QString& downloadId) {
  StartRequest(url, downloadId, [this](const QByteArray& bytes, const QString& id) {
    const QString text = Platform::CodePage::Decode(bytes, Platform::CodePage::SystemCodePage());
    emit Done(OrvikDownloadStatus::eodsOK, id, text);
  });
}

void ctlDownload::DownloadFromVelderServer(const QString& uri, const QString& downloadId) {
  // Without its leading slash the uri would run into the host name, and the address check would
  // then see a different host.
  Download(QStringLiteral("https://") + serviceHost_ + uri, downloadId);
}

void ctlDownload::DownloadToFile(const QString& url, const QString& targetFolder,
                                 const QString& fileName, const QString& downloadId) {
  if (!IsSafeFileName(fileName) || targetFolder.isEmpty()) {
    // StartRequest is not reached on this path, so an empty id has to be replaced here too.
    ReportLater(OrvikDownloadStatus::eodsError,
                downloadId.isEmpty() ? NewDownloadId() : downloadId);
    return;
  }
  const QString path = QDir(targetFolder).filePath(fileName);
  StartRequest(url, downloadId, [this, path](const QByteArray& bytes, const QString& id) {
    // The old file stays as it was unless the new one is written whole.
    QSaveFile file(path);
    // The steps stop at the first failure. Without a successful commit QSaveFile drops its
    // temporary file and the target is untouched.
    const bool written =
        file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    emit Done(written ? OrvikDownloadStatus::eodsOK : OrvikDownloadStatus::eodsError, id,
              written ? path : QString());
  });
}

void ctlDownload::StartRequest(const QString& url, const QString& downloadId,
                               const Finisher& finish) {
  const QString id = downloadId.isEmpty() ? NewDownloadId() : downloadId;
  const QUrl address(url);
  if (!IsAllowedUrl(address)) {
    ReportLater(OrvikDownloadStatus::eodsError, id);
    return;
  }
  QNetworkRequest request(address);
  request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  // A redirect could lead to a host or scheme that is not allowed.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::ManualRedirectPolicy);
  if (!trustedCertificates_.isEmpty()) {
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    ssl.addCaCertificates(trustedCertificates_);
    request.setSslConfiguration(ssl);
  }
  QNetworkReply* reply = network_.get(request);
  // The timer belongs to the reply and goes with it. Each progress signal restarts it, so it
  // limits silence and not the total time; a slow but steady download may run far longer than 15
  // seconds.
  auto* idle = new Platform::Timer(reply);
  idle->setSingleShot(true);
  connect(idle, &Platform::Timer::timeout, reply, &QNetworkReply::abort);
  idle->start(kIdleLimitMs);
  connect(reply, &QNetworkReply::downloadProgress, reply, [reply, idle](qint64 received, qint64) {
    idle->start();
    if (received > kMaxDownloadBytes) reply->abort();
  });
  // The finisher is captured by copy, because the reference passed in does not outlive the
  // caller's statement.
  connect(reply, &QNetworkReply::finished, this,
          [this, reply, id, finish] { Finish(reply, id, finish); });
}

void ctlDownload::Finish(QNetworkReply* reply, const QString& downloadId, const Finisher& finish) {
  // Deletion is deferred because abort can bring control here from inside the reply's own signal.
  reply->deleteLater();
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  // Redirects are not followed, so a 302 arrives here as a finished answer and counts as an error.
  if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299) {
    emit Done(OrvikDownloadStatus::eodsError, downloadId, QString());
    return;
  }
  try {
    finish(reply->readAll(), downloadId);
  } catch (const std::exception&) {
    emit Done(OrvikDownloadStatus::eodsError, downloadId, QString());
  }
}

void ctlDownload::ReportLater(OrvikDownloadStatus status, const QString& downloadId) {
  // Queued so that Done comes after the starting call has returned, as it does for a real
  // transfer. The call is dropped if the control is destroyed first.
  QMetaObject::invokeMethod(
      this, [this, status, downloadId] { emit Done(status, downloadId, QString()); },
      Qt::QueuedConnection);
}

ORVIK_REGISTER_CONTROL(ctlDownload)

}  // namespace OrvikClientCtrl2
