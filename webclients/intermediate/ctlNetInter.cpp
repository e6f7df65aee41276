#include "webclients/intermediate/ctlNetInter.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QUrl>

#include "platform/CodePage.h"
#include "webclients/intermediate/IntermediateAnswer.h"

namespace OrvikIntermediateClient2 {

ctlNetInter::ctlNetInter(QWidget* parent) : QWidget(parent) {
  hide();
}

ctlNetInter::~ctlNetInter() {
  // A download given up with the panel reports to nobody.
  if (!reply_) return;
  reply_->disconnect(this);
  reply_->abort();
}

void ctlNetInter::GetData(qint32 PointCode) {
  if (pendingPointCode_ != 0) {
    emit GotData(0, PointCode, QString());
    return;
  }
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
    if (received > IntermediateAnswer::kMaxBytes && reply_) reply_->abort();
  });
  connect(reply_, &QNetworkReply::finished, this, &ctlNetInter::OnFinished);
}

void ctlNetInter::OnFinished() {
  QNetworkReply* reply = reply_;
  if (reply == nullptr) return;
  reply->deleteLater();
  reply_ = nullptr;
  const qint32 pointCode = pendingPointCode_;
  pendingPointCode_ = 0;
  const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  const QByteArray body = reply->error() == QNetworkReply::NoError ? reply->readAll() : QByteArray();
  if (reply->error() != QNetworkReply::NoError || !status.isValid() || status.toInt() >= 300 ||
      body.size() > IntermediateAnswer::kMaxBytes) {
    emit GotData(0, pointCode, QString());
    return;
  }
  emit GotData(1, pointCode, Platform::CodePage::Decode(body, Platform::CodePage::SystemCodePage()));
}

}  // namespace OrvikIntermediateClient2
