/*
 * Fetches a point's list over HTTP and reports the outcome through GotData. GetData starts the
 * request and the time limit; after that either OnFinished or GiveUpPending ends it. Both clear
 * reply_ and the pending code before they emit, so a slot may start the next download at once.
 */
#include "webclients/intermediate/ctlNetInter.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QUrl>
#include <utility>

#include "platform/CodePage.h"
#include "webclients/intermediate/IntermediateAnswer.h"

namespace OrvikIntermediateClient2 {

ctlNetInter::ctlNetInter(QWidget* parent) : QWidget(parent), transferLimit_(this) {
  hide();
  transferLimit_.setSingleShot(true);
  connect(&transferLimit_, &Platform::Timer::timeout, this, &ctlNetInter::GiveUpPending);
}

ctlNetInter::~ctlNetInter() {
  // A download given up with the panel reports to nobody.
  if (!reply_) return;
  // abort emits finished, so the connection has to go first or OnFinished would run during
  // destruction.
  reply_->disconnect(this);
  reply_->abort();
}

void ctlNetInter::GetData(qint32 PointCode) {
  // Emits GotData for the old point code before the new request exists.
  if (reply_) GiveUpPending();
  QUrl url(serviceHost_ + QStringLiteral("/intermediate/data.jsp"));
  url.setQuery(QStringLiteral("pointCode=%1").arg(PointCode));
  QNetworkRequest request(url);
  request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
  request.setRawHeader("Cache-Control", "no-cache");
  request.setRawHeader("Pragma", "no-cache");
  // A redirect could lead to another host or scheme: it counts as a failure.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
  if (!trustedCertificates_.isEmpty()) {
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    ssl.addCaCertificates(trustedCertificates_);
    request.setSslConfiguration(ssl);
  }
  pendingPointCode_ = PointCode;
  reply_ = network_.get(request);
  connect(reply_, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64) {
    // The abort ends in OnFinished with an error, so an answer that grows too long is reported as
    // kFailed.
    if (received > IntermediateAnswer::kMaxBytes && reply_) reply_->abort();
  });
  connect(reply_, &QNetworkReply::finished, this, &ctlNetInter::OnFinished);
  transferLimit_.start(kTransferLimitMs);
}

void ctlNetInter::GiveUpPending() {
  transferLimit_.stop();
  QNetworkReply* reply = reply_;
  if (reply == nullptr) return;
  reply_ = nullptr;
  // Disconnected before the abort, so that OnFinished does not report the same download a second
  // time.
  reply->disconnect(this);
  reply->abort();
  reply->deleteLater();
  const qint32 pointCode = std::exchange(pendingPointCode_, 0);
  emit GotData(kNoAnswer, pointCode, QString());
}

void ctlNetInter::OnFinished() {
  QNetworkReply* reply = reply_;
  if (reply == nullptr) return;
  transferLimit_.stop();
  reply->deleteLater();
  reply_ = nullptr;
  const qint32 pointCode = std::exchange(pendingPointCode_, 0);
  const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  const QByteArray body = reply->error() == QNetworkReply::NoError ? reply->readAll() : QByteArray();
  // Redirects are not followed, so a 302 arrives here without a network error and is caught by the
  // status check. The size is checked again on the complete body.
  if (reply->error() != QNetworkReply::NoError || !status.isValid() || status.toInt() >= 300 ||
      body.size() > IntermediateAnswer::kMaxBytes) {
    emit GotData(kFailed, pointCode, QString());
    return;
  }
  emit GotData(kReceived, pointCode, Platform::CodePage::Decode(body, Platform::CodePage::SystemCodePage()));
}

}  // namespace OrvikIntermediateClient2
