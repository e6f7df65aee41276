/*
 * Paints result screen pages onto a picture, or shows an HTML file in a browser view instead.
 * DataSet supplies the picture, browser and event data; DrawContents then chooses the drawing
 * method by the page's kind. Most of these methods look up what they need and hand a lambda to
 * DrawPage, which clears the picture and runs it. Positions are in units of a 1024 by 768 page and
 * DrawOutlinedText scales them to pixels, but font sizes must arrive already scaled. The picture's
 * CurrentFont and CurrentColor carry the painter's state from one text to the next.
 */
#include "screen/clsScreenController.h"

#include <QFontMetrics>
#include <QPainter>

#include "client/browserprint/HtmlPageView.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/data/clsRelayData.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsInterPointData.h"
#include "client/entities/clsRelayClassData.h"
#include "client/services/basPrintManager.h"
#include "client/system/clsClientSystem.h"
#include "common/ShownText.h"
#include "common/basCommonFunctionResources.h"
#include "platform/Clock.h"
#include "platform/Rounding.h"
#include "screen/ScreenPicture.h"
#include "screen/clsScreenContents.h"

namespace OrvikScreen2 {

namespace {
using Common::basCommonFunction::GetResourceText;

// A value for which the conversion gives no result counts as 0.
int Round(double value) { return Platform::Rounding::ToLongHalfEven(value).value_or(0); }

// A Windows colour number (blue in the high byte) as a colour.
QColor FromWindowsColor(qint32 color) {
  // 0x0000FF gives pure red and 0xFF0000 pure blue; bits above the low 24 are dropped.
  return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

const QColor kWhite(255, 255, 255);
const QColor kOutline(0, 0, 0);
}  // namespace

// The scale of the page being drawn.
struct clsScreenController::Canvas {
  // Members are initialised in the order of their declaration, so width and height must stay ahead
  // of the scales that divide them. A picture of 1920 by 1080 gives sx 1.875 and sy 1.40625.
  double width, height, sx, sy;
  explicit Canvas(const ScreenPicture& picture)
      : width(picture.width()), height(picture.height()), sx(width / 1024), sy(height / 768) {}
};

clsScreenController::clsScreenController(QObject* parent) : QObject(parent) {}

void clsScreenController::DataSet(OrvikClient2::clsClientSystem* clientSystem, ScreenPicture* picture,
                                  OrvikClient2::HtmlPageView* browser) {
  OrvikClient2::clsDataSystem* dataSystem =
      clientSystem != nullptr ? clientSystem->DataSystemObject() : nullptr;
  mainData_ = dataSystem != nullptr ? dataSystem->MainDataObject() : nullptr;
  // The cast gives null when the relay role holds no relay data, and DrawRelay then leaves the
  // picture alone.
  relayData_ = dataSystem != nullptr ? dynamic_cast<OrvikClient2::clsRelayData*>(
                                           dataSystem->DataObject(OrvikClient2::DataObjectRole::Relay))
                                     : nullptr;
  picture_ = picture;
  browser_ = browser;
  if (browser != nullptr)
    connect(browser, &OrvikClient2::HtmlPageView::NavigateComplete2, this,
            &clsScreenController::OnNavigateComplete);
}

void clsScreenController::DrawContents(const clsScreenContents* contents) {
  if (picture_ == nullptr) return;
  const bool browserShown = browser_ != nullptr && browser_->isVisible();
  if (contents == nullptr) {
    if (browserShown) ResetBrowser();
    DrawNoData();
    return;
  }
  // A following HTML page keeps the browser as it is, so the same file stays on show without a
  // reload.
  if (contents->ContentsType != sctHtmlFile && browserShown) ResetBrowser();
  switch (contents->ContentsType) {
    case sctResultList: DrawResultList(*contents); break;
    case sctStartList: DrawStartList(*contents); break;
    case sctRealTimeIndivFinish:
    case sctRealTimeIndivIntermediate: DrawRealTimeResult(*contents); break;
    case sctStartListInRealTime: DrawRealTimeStart(*contents); break;
    case sctRealTimeRelay: DrawRelay(*contents); break;
    case sctApproaching: DrawApproaching(*contents); break;
    case sctClock: DrawClock(); break;
    case sctHtmlFile: DrawHtml(*contents); break;
    // A page whose text could not be read has kind 0 and ends here.
    default: DrawNoData(); break;
  }
}

// Callers must have checked that there is a browser. Forgetting the file name lets DrawHtml load
// the same file again later, as its name test would otherwise return at once. The pending flag is
// cleared before the blank navigation, so that the completion of that one does not show the
// browser again.
void clsScreenController::ResetBrowser() {
  browser_->setVisible(false);
  currentHtmlFile_.clear();
  navigationPending_ = false;
  browser_->NavigateToBlank();
}

void clsScreenController::OnNavigateComplete() {
  // Only a completion that DrawHtml is waiting for makes the browser visible, and only once per
  // request.
  if (!navigationPending_ || browser_ == nullptr) return;
  navigationPending_ = false;
  browser_->setVisible(true);
}

QFont clsScreenController::PageFont(double pointSize) const {
  QFont font(fontName_);
  // Qt needs a point size above zero, so a tiny picture still gets half a point.
  font.setPointSizeF(std::max(pointSize, 0.5));
  return font;
}

// Runs the lambda before returning, so it may capture the caller's locals by reference. Being a
// template, it has to be defined ahead of its uses below.
template <class Draw>
void clsScreenController::DrawPage(Draw draw) {
  // Hidden while drawn: the public never sees a half-drawn page.
  picture_->setVisible(false);
  picture_->Clear();
  {
    // The inner block ends the painter before the picture is shown again. The painter starts with
    // the remembered font and colour because the text methods set them only on a change.
    QPainter painter(&picture_->Image());
    painter.setFont(picture_->CurrentFont);
    painter.setPen(picture_->CurrentColor);
    draw(painter, Canvas(*picture_));
  }
  picture_->setVisible(true);
  picture_->update();
}

void clsScreenController::DrawTextAt(QPainter& painter, const QString& text, const QColor& color,
                                     int x, int y) {
  if (text.isEmpty()) return;
  // Picture and painter change together; if only one did, a later comparison would skip a setPen
  // that is needed.
  if (color != picture_->CurrentColor) {
    picture_->CurrentColor = color;
    painter.setPen(color);
  }
  OrvikClient2::basPrintManager::DrawTextOut(painter, text, x, y);
}

// Position and width are in page units. A width that rounds to 0 pixels means that the text is
// neither shortened nor right-aligned.
void clsScreenController::DrawOutlinedText(QPainter& painter, QString text, const QFont& font,
                                           const QColor& color, const QColor& outline, double x,
                                           double y, bool rightAligned, double width) {
  const Canvas canvas(*picture_);
  int pixelX = Round(x * canvas.sx);
  const int pixelY = Round(y * canvas.sy);
  const int pixelWidth = Round(width * canvas.sx);
  if (font != picture_->CurrentFont || painter.font() != font) {
    picture_->CurrentFont = font;
    painter.setFont(font);
  }
  // Measured after the font is set and for the painter's own device, so that the widths match what
  // is drawn.
  const QFontMetricsF metrics(painter.font(), painter.device());
  if (pixelWidth > 0) {
    text = Common::ShownText::Fitted(
        text, [&](const QString& piece) { return metrics.horizontalAdvance(piece) <= pixelWidth; },
        rightAligned);
    // The left edge is worked out from the final, possibly shortened text: a column at pixel 8, 70
    // wide, with a text of 50 starts it at 28.
    if (rightAligned) pixelX = Round(pixelX + pixelWidth - metrics.horizontalAdvance(text));
  }
  // Draws 24 copies, shifted by up to two pixels each way, and then the text itself, which must
  // come last or the outline would cover it. The shifts are pixels, not page units, so the outline
  // does not grow with the picture.
  for (int i = -2; i <= 2; ++i)
    for (int j = -2; j <= 2; ++j)
      if (i != 0 || j != 0) DrawTextAt(painter, text, outline, pixelX + i, pixelY + j);
  DrawTextAt(painter, text, color, pixelX, pixelY);
}

void clsScreenController::DrawResultList(const clsScreenContents& contents) {
  const OrvikClient2::clsClassData* classData =
      mainData_ != nullptr ? mainData_->ClassData(contents.ClassObjectId) : nullptr;
  // A class id that the data does not hold leaves the previous page on show.
  if (classData == nullptr) return;
  DrawPage([&](QPainter& painter, const Canvas& canvas) {
    const QFont title = PageFont(60 * canvas.sy), name = PageFont(30 * canvas.sy),
                club = PageFont(24 * canvas.sy), big = PageFont(36 * canvas.sy);
    DrawOutlinedText(painter, classData->ClassName(), title, kWhite, kOutline, 20, 12, false, 0);
    int i = 0;
    for (const clsScreenResultItem& item : contents.ResultItems) {
      // Rows count from 1 and lie 54 units apart, so the rank starts at 102 in row 1 and at 696 in
      // row 12. The smaller fonts start a little lower, which brings the texts of a row nearer to
      // a common line.
      ++i;
      const QColor color = FromWindowsColor(item.ForeColor);
      DrawOutlinedText(painter, item.RunnerName, name, color, kOutline, 100, 54 * i + 52, false, 470);
      DrawOutlinedText(painter, item.ClubName, club, color, kOutline, 580, 54 * i + 57, false, 230);
      DrawOutlinedText(painter, item.RankToString, big, color, kOutline, 8, 54 * i + 48, true, 70);
      DrawOutlinedText(painter, item.ResultToString, big, color, kOutline, 820, 54 * i + 48, true,
                       160);
    }
  });
}

void clsScreenController::DrawStartList(const clsScreenContents& contents) {
  const OrvikClient2::clsClassData* classData =
      mainData_ != nullptr ? mainData_->ClassData(contents.ClassObjectId) : nullptr;
  if (classData == nullptr) return;
  // Fonts and row spacing are those of the result list, so the same number of lines suits both
  // kinds.
  DrawPage([&](QPainter& painter, const Canvas& canvas) {
    const QFont title = PageFont(60 * canvas.sy), name = PageFont(30 * canvas.sy),
                club = PageFont(24 * canvas.sy), big = PageFont(36 * canvas.sy);
    DrawOutlinedText(painter, classData->ClassName(), title, kWhite, kOutline, 20, 12, false, 0);
    int i = 0;
    for (const clsScreenStartItem& item : contents.StartItems) {
      ++i;
      DrawOutlinedText(painter, item.StartTimeToString, big, kWhite, kOutline, 10, 54 * i + 48, true,
                       140);
      DrawOutlinedText(painter, item.RunnerName, name, kWhite, kOutline, 240, 54 * i + 52, false, 340);
      DrawOutlinedText(painter, item.ClubName, club, kWhite, kOutline, 660, 54 * i + 57, false, 390);
    }
  });
}

namespace {
// Six lines fill a real-time page at full size.
double LineFactor(const clsScreenContents& contents) {
  // Ten lines give 0.6. Six or fewer keep 1.0, and so does a LineSize of 0, which never reaches
  // the division.
  return contents.LineSize >= 7 ? 6.0 / contents.LineSize : 1.0;
}
// Row 10 at factor 0.6 starts at 140 + 100 * 9 * 0.6 = 680; row 6 at full size starts at 640.
double RowY(int i, double f) { return Round(140 + 100 * (i - 1) * f); }
}  // namespace

void clsScreenController::DrawRealTimeResult(const clsScreenContents& contents) {
  const OrvikClient2::clsClassData* classData =
      mainData_ != nullptr ? mainData_->ClassData(contents.ClassObjectId) : nullptr;
  if (classData == nullptr) return;
  QString title = classData->ClassName() + QStringLiteral(" - ");
  if (contents.ContentsType == sctRealTimeIndivIntermediate) {
    // The class was found through mainData_, so the pointer is set here.
    const OrvikClient2::clsInterPointData* point = mainData_->IntermediatePointData(contents.PointObjectId);
    if (point == nullptr) return;
    title += point->PointName();
  } else {
    title += GetResourceText("RES_LABEL_CONTROL_FINISH");
  }
  const double f = LineFactor(contents);
  DrawPage([&](QPainter& painter, const Canvas& canvas) {
    // Smaller rows leave room across the page for the extra TopDiff column. At 1024 by 768, ten
    // lines give 1 / 0.6 = 1.67 and no column, while eleven give 1.83 and show it.
    const bool wide = canvas.sx / (canvas.sy * f) > 1.75;
    const QFont titleFont = PageFont(66 * canvas.sy), name = PageFont(60 * canvas.sy * f),
                big = PageFont(66 * canvas.sy * f), diff = PageFont(45 * canvas.sy * f);
    DrawOutlinedText(painter, title, titleFont, kWhite, kOutline, 60, 12, false, 0);
    int i = 0;
    for (const clsScreenResultItem& item : contents.ResultItems) {
      // The increment comes before the use, so the first line is row 1 at 140.
      const double y = RowY(++i, f);
      const QColor color = FromWindowsColor(item.ForeColor);
      DrawOutlinedText(painter, item.RunnerName, name, color, kOutline, 170, y + 4, false,
                       wide ? 410 : 530);
      DrawOutlinedText(painter, item.RankToString, big, color, kOutline, 28, y, true, 100);
      DrawOutlinedText(painter, item.ResultToString, big, color, kOutline, wide ? 540 : 650, y, true,
                       wide ? 260 : 330);
      if (wide) DrawOutlinedText(painter, item.TopDiff, diff, color, kOutline, 780, y + 8, true, 180);
    }
  });
}

// Kind 5 has no page text in clsScreenContents, so such a page comes here only as an object, not
// as one read from a text.
void clsScreenController::DrawRealTimeStart(const clsScreenContents& contents) {
  const OrvikClient2::clsClassData* classData =
      mainData_ != nullptr ? mainData_->ClassData(contents.ClassObjectId) : nullptr;
  if (classData == nullptr) return;
  const QString title =
      classData->ClassName() + QStringLiteral(" - ") + GetResourceText("RES_LABEL_CONTROL_START");
  const double f = LineFactor(contents);
  DrawPage([&](QPainter& painter, const Canvas& canvas) {
    const QFont titleFont = PageFont(66 * canvas.sy), name = PageFont(60 * canvas.sy * f),
                big = PageFont(66 * canvas.sy * f);
    DrawOutlinedText(painter, title, titleFont, kWhite, kOutline, 60, 12, false, 0);
    int i = 0;
    for (const clsScreenStartItem& item : contents.StartItems) {
      const double y = RowY(++i, f);
      DrawOutlinedText(painter, item.StartTimeToString, big, kWhite, kOutline, 28, y, true, 230);
      DrawOutlinedText(painter, item.RunnerName, name, kWhite, kOutline, 320, y + 4, false, 650);
    }
  });
}

void clsScreenController::DrawRelay(const clsScreenContents& contents) {
  const OrvikClient2::clsRelayClassData* relayClass =
      relayData_ != nullptr ? relayData_->RelayClassData(contents.ClassObjectId) : nullptr;
  if (relayClass == nullptr) return;
  const int n = contents.FinishedMemberCount;
  const int k = contents.LatestIntermediatePointIndex;
  // With two members finished, k 0 gives "Leg 2  Finish" and k 1 gives "Leg 3  Int. 1", since the
  // point belongs to the leg now being run.
  const QString title =
      k == 0 ? QStringLiteral("%1 - Leg %2  Finish").arg(relayClass->RelayClassName()).arg(n)
             : QStringLiteral("%1 - Leg %2  Int. %3").arg(relayClass->RelayClassName()).arg(n + 1).arg(k);
  const double f = LineFactor(contents);
  DrawPage([&](QPainter& painter, const Canvas& canvas) {
    const QFont titleFont = PageFont(66 * canvas.sy), name = PageFont(60 * canvas.sy * f),
                big = PageFont(66 * canvas.sy * f), plus = PageFont(54 * canvas.sy * f);
    DrawOutlinedText(painter, title, titleFont, kWhite, kOutline, 60, 12, false, 0);
    int i = 0;
    for (const clsScreenRelayItem& item : contents.RelayItems) {
      const double y = RowY(++i, f);
      const QColor color = FromWindowsColor(item.ForeColor);
      DrawOutlinedText(painter, item.TeamName, name, color, kOutline, 150, y + 4, false, 550);
      DrawOutlinedText(painter, item.RankToString, big, color, kOutline, 8, y, true, 100);
      // A result with a plus sign is drawn in a smaller font and starts lower to suit it.
      if (item.ResultToString.contains(u'+'))
        DrawOutlinedText(painter, item.ResultToString, plus, color, kOutline, 646, y + 8, true, 330);
      else
        DrawOutlinedText(painter, item.ResultToString, big, color, kOutline, 650, y, true, 330);
    }
  });
}

void clsScreenController::DrawApproaching(const clsScreenContents& contents) {
  constexpr double q = 0.77;
  const int n = static_cast<int>(contents.ApproachItems.size());
  // The columns narrow with the number of lines, nine to a column: 20 lines need three columns,
  // 341 units apart and 321 wide. The page's LineSize plays no part here.
  const auto column = [n](int c) -> std::pair<double, double> {
    if (n <= 9) return {10, 1004};
    if (n <= 18) return {512.0 * c + 10, 492};
    if (n <= 27) return {341.0 * c + 10, 321};
    return {256.0 * c + 10, 236};
  };
  DrawPage([&](QPainter& painter, const Canvas& canvas) {
    const QFont title = PageFont(42 * canvas.sy), name = PageFont(60 * canvas.sy * q);
    DrawOutlinedText(painter, GetResourceText("RES_SCREEN_MODE_APPROACHING"), title, kWhite, kOutline,
                     10, 12, false, 0);
    for (int i = 1; i <= n; ++i) {
      const clsScreenApproachItem& item = contents.ApproachItems[i - 1];
      const auto [x, width] = column((i - 1) / 9);
      const double y = Round(((i - 1) % 9) * 97 * q + 90);
      DrawOutlinedText(painter, item.RunnerTeamNumber + u' ' + item.RunnerTeamName, name, kWhite,
                       kOutline, x, y + 4, false, width);
    }
  });
}

void clsScreenController::DrawClock() {
  const QString text =
      Platform::Clock::Current().CurrentDateTime().time().toString(QStringLiteral("HH:mm:ss"));
  DrawPage([&](QPainter& painter, const Canvas& canvas) {
    // Font and text height follow the width scale, so the centring is done in pixels and then
    // divided by sy, because DrawOutlinedText multiplies by it again. At 1920 by 1080 this is
    // (1080 - 562.5) / 2 / 1.40625 = 184.
    const double y = Round(((canvas.height - 300 * canvas.sx) / 2) / canvas.sy);
    DrawOutlinedText(painter, text, PageFont(225 * canvas.sx), kWhite, kOutline, 0, y, false, 0);
  });
}

void clsScreenController::DrawNoData() {
  DrawPage([&](QPainter& painter, const Canvas& canvas) {
    DrawOutlinedText(painter, QStringLiteral("NO DATA"), PageFont(30 * canvas.sy), kWhite, kOutline,
                     60, 60, false, 0);
  });
}

void clsScreenController::DrawHtml(const clsScreenContents& contents) {
  // Repeated steps with the same file return here, so the page is not reloaded each time.
  if (contents.HtmlFileName == currentHtmlFile_ || browser_ == nullptr) return;
  // An empty black area while the file loads.
  DrawPage([](QPainter&, const Canvas&) {});
  // Name and flag are set before the navigation starts, so that a completion signalled during the
  // call is already accepted.
  currentHtmlFile_ = contents.HtmlFileName;
  navigationPending_ = true;
  browser_->NavigateToFile(currentHtmlFile_);
}

}  // namespace OrvikScreen2
