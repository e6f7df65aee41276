#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QPointer>
#include <QString>

class QPainter;

namespace OrvikClient2 {
class HtmlPageView;
class clsClientSystem;
class clsMainData;
class clsRelayData;
}  // namespace OrvikClient2

namespace OrvikScreen2 {

class ScreenPicture;
class clsScreenContents;

// The page drawer: a page as outlined text on a canvas of 1024 x 768 units
// stretched to the picture, or an HTML file in the web view that lies on the
// picture. It keeps no page; the window asks it to draw again.
class clsScreenController : public QObject {
  Q_OBJECT

 public:
  // The gothic face of the set-up's CJK font.
  static inline const QString kDefaultFontName = QStringLiteral("IPAGothic");

  explicit clsScreenController(QObject* parent = nullptr);

  void DataSet(OrvikClient2::clsClientSystem* clientSystem, ScreenPicture* picture,
               OrvikClient2::HtmlPageView* browser);
  // None draws the no-data page.
  void DrawContents(const clsScreenContents* contents);
  QString FontName() const { return fontName_; }
  void setFontName(const QString& name) { fontName_ = name; }
  // The file the web view shows or loads; empty when none.
  QString CurrentHtmlFile() const { return currentHtmlFile_; }
  bool NavigationPending() const { return navigationPending_; }

  // One text in the outline colour at the 24 positions around it, then in
  // its colour; canvas units, cut to the width (0: never cut).
  void DrawOutlinedText(QPainter& painter, QString text, const QFont& font, const QColor& color,
                        const QColor& outline, double x, double y, bool rightAligned,
                        double width);

 private:
  struct Canvas;
  void ResetBrowser();
  void OnNavigateComplete();
  QFont PageFont(double pointSize) const;
  // Clears the picture, draws through `draw` and shows the picture again.
  template <class Draw>
  void DrawPage(Draw draw);
  void DrawTextAt(QPainter& painter, const QString& text, const QColor& color, int x, int y);
  void DrawResultList(const clsScreenContents& contents);
  void DrawStartList(const clsScreenContents& contents);
  void DrawRealTimeResult(const clsScreenContents& contents);
  void DrawRealTimeStart(const clsScreenContents& contents);
  void DrawRelay(const clsScreenContents& contents);
  void DrawApproaching(const clsScreenContents& contents);
  void DrawClock();
  void DrawNoData();
  void DrawHtml(const clsScreenContents& contents);

  OrvikClient2::clsMainData* mainData_ = nullptr;
  OrvikClient2::clsRelayData* relayData_ = nullptr;
  QPointer<ScreenPicture> picture_;
  QPointer<OrvikClient2::HtmlPageView> browser_;
  QString fontName_ = kDefaultFontName;
  QString currentHtmlFile_;
  bool navigationPending_ = false;
};

}  // namespace OrvikScreen2
