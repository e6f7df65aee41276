/*
 * Wraps a web engine view that fills the widget and passes on each finished load as a signal
 * without the success flag.
 */
#include "client/browserprint/HtmlPageView.h"

#include <QUrl>
#include <QWebEngineView>

namespace OrvikClient2 {

HtmlPageView::HtmlPageView(QWidget* parent) : QWidget(parent), view_(new QWebEngineView(this)) {
  connect(view_, &QWebEngineView::loadFinished, this, [this](bool) { emit NavigateComplete2(); });
}

void HtmlPageView::NavigateToFile(const QString& path) {
  const QUrl url = QUrl::fromLocalFile(path);
  // Set before the load starts, so a NavigateComplete2 handler already reads the new address.
  location_ = url.toString();
  view_->load(url);
}

void HtmlPageView::NavigateToBlank() {
  location_ = QStringLiteral("about:blank");
  view_->load(QUrl(location_));
}

void HtmlPageView::resizeEvent(QResizeEvent*) { view_->setGeometry(rect()); }

}  // namespace OrvikClient2
