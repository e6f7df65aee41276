#pragma once

#include <QString>
#include <QWidget>

class QWebEngineView;

namespace OrvikClient2 {

// A web view that shows one local HTML file (or nothing) and tells when a
// navigation has completed, whatever its outcome.
class HtmlPageView : public QWidget {
  Q_OBJECT

 public:
  explicit HtmlPageView(QWidget* parent = nullptr);

  void NavigateToFile(const QString& path);
  void NavigateToBlank();
  // The address asked for last.
  QString LocationUrl() const { return location_; }

 signals:
  void NavigateComplete2();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QWebEngineView* view_;
  QString location_;
};

}  // namespace OrvikClient2
