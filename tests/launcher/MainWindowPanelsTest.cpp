#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>

#include "client/journal/clsLocalSystem.h"
#include "client/network/clsConfigData.h"
#include "client/styles/clsStyleData.h"
#include "client/system/ClientSystemWindows.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/print/ExportWindow.h"
#include "controls/print/ctlExport.h"
#include "controls/setup/ctlScheduleBar.h"
#include "controls/shell/OpenWindowList.h"
#include "controls/shell/ctlSmartView.h"
#include "launcher/LauncherEntry.h"
#include "launcher/MainWindowTestSupport.h"
#include "support/WidgetInput.h"
#include "support/WindowScreenshot.h"
#include "tests/client/multiday/MultiDaySeriesFolder.h"
#include "widgets/ctlFloatButton.h"

namespace OrvikMenu2 {
namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;
using MainWindowTest::MainWindowNetwork;
using MainWindowTest::WaitFor;
using OrvikClientCtrl2::ctlFloatButton;
using OrvikClientCtrl2::ctlScheduleBar;
using OrvikClientCtrl2::ExportWindow;
using OrvikClientCtrl2::OpenWindowList;

QString StoredLeftPanel() {
  OrvikClient2::clsConfigData settings;
  settings.setKeyName(QStringLiteral("Orvik\\2.0\\Client"));
  return settings.Value(QStringLiteral("MAIN_WINDOW"), QStringLiteral("LEFT_PANEL"));
}

QList<ExportWindow*> ExportWindows(const char* className) {
  QList<ExportWindow*> windows;
  for (QWidget* each : OpenWindowList::Windows(QLatin1String(className)))
    windows << qobject_cast<ExportWindow*>(each);
  return windows;
}

void CloseExportWindows() {
  for (const char* name : {"frmPrintExport", "frmFileExport"})
    for (QWidget* window : OpenWindowList::Windows(QLatin1String(name))) delete window;
}

class MainWindowPrintMenusTest : public MainWindowNetwork {};

// Print and Export open the window of their method for the whole event and
// the entry's style type; "Other" names none. A second choice of one entry
// brings its window forward; the same list under the other menu is a window
// of its own.
TEST_F(MainWindowPrintMenusTest, PrintAndExportEntriesOpenTheWindowOfTheirStyleType) {
  frmMain* window = OpenConnected();
  ASSERT_NE(window, nullptr);
  const struct {
    const char* entry;
    const char* className;
    const char* styleType;
  } cases[] = {
      {"mnuFilePrintStart", "frmPrintExport", "start-list"},
      {"mnuFilePrintResult", "frmPrintExport", "result-list"},
      {"mnuFilePrintRemainder", "frmPrintExport", "remainder-list"},
      {"mnuFilePrintPrize", "frmPrintExport", "prize-list"},
      {"mnuFilePrintSplit", "frmPrintExport", "split-list"},
      {"mnuFilePrintOther", "frmPrintExport", ""},
      {"mnuFileExportStart", "frmFileExport", "start-list"},
      {"mnuFileExportResult", "frmFileExport", "result-list"},
      {"mnuFileExportSplit", "frmFileExport", "split-list"},
      {"mnuExportUpload", "frmFileExport", "upload"},
      {"mnuFileExportOther", "frmFileExport", ""},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.entry);
    window->Menus().Action(QLatin1String(each.entry))->trigger();
    const QList<ExportWindow*> opened = ExportWindows(each.className);
    ASSERT_EQ(opened.size(), 1);
    ASSERT_NE(opened[0], nullptr);
    EXPECT_EQ(opened[0]->StyleType(), QLatin1String(each.styleType));
    EXPECT_EQ(opened[0]->TargetObjectId(), QString());
    EXPECT_EQ(opened[0]->window()->parentWidget(), window);
    CloseExportWindows();
  }

  QAction* printResult = window->Menus().Action(QStringLiteral("mnuFilePrintResult"));
  printResult->trigger();
  const QList<ExportWindow*> first = ExportWindows("frmPrintExport");
  ASSERT_EQ(first.size(), 1);
  first[0]->showMinimized();
  printResult->trigger();
  EXPECT_EQ(ExportWindows("frmPrintExport"), first) << "brought forward, not opened again";
  EXPECT_FALSE(first[0]->isMinimized());
  window->Menus().Action(QStringLiteral("mnuFilePrintSplit"))->trigger();
  EXPECT_EQ(ExportWindows("frmPrintExport").size(), 2) << "another style type, another window";
  window->Menus().Action(QStringLiteral("mnuFileExportResult"))->trigger();
  EXPECT_EQ(ExportWindows("frmFileExport").size(), 1) << "the export is a window of its own";
  CloseExportWindows();
}

// On a computer where no program of the system ran before, the operator
// window started as the console's button starts it runs the first-run set-up
// before it reads its styles: the Print and Export windows list the
// delivered styles of their type.
TEST_F(MainWindowPrintMenusTest, AFirstStartFindsTheDeliveredStylesInPrintAndExport) {
  ASSERT_TRUE(texts.InstallStylePackage());
  OrvikClient2::ClientSystemWindows::SetCurrent(nullptr);  // the real set-up window
  auto* window = qobject_cast<frmMain*>(OpenModeWindow(
      {QStringLiteral("/pgmd:main"), JoinRoot().first()}, texts.Folder()));
  ASSERT_NE(window, nullptr);
  windows.emplace_back(window);
  ASSERT_TRUE(WaitFor([window] { return MainWindowTest::IsConnected(*window); }));
  for (const char* entry : {"mnuFilePrintStart", "mnuFilePrintResult", "mnuFilePrintOther",
                            "mnuFileExportStart", "mnuFileExportResult", "mnuFileExportOther"}) {
    SCOPED_TRACE(entry);
    window->Menus().Action(QLatin1String(entry))->trigger();
    QList<ExportWindow*> opened = ExportWindows("frmPrintExport") + ExportWindows("frmFileExport");
    ASSERT_EQ(opened.size(), 1);
    const auto* styles = opened[0]->findChild<OrvikClientCtrl2::ctlExport*>();
    ASSERT_NE(styles, nullptr);
    EXPECT_GT(styles->StyleList()->count() + styles->StyleCombo()->count(), 0);
    CloseExportWindows();
  }
}

// The menus of a connected window on the sample event, in the menu bar's
// order: no multi-day data, so no multi-day menu; no extra-view style, so
// no View > Other.
TEST_F(MainWindowPrintMenusTest, TheSampleEventHasNeitherMultiDayMenuNorExtraView) {
  frmMain* window = OpenConnected();
  ASSERT_NE(window, nullptr);
  QStringList shown;
  for (QAction* action : window->Menus().MenuActions())
    if (action->isVisible()) shown << action->objectName();
  EXPECT_EQ(shown, (QStringList{"mnuNetwork", "mnuFilePrint", "mnuFileExport", "mnuInputEdit",
                                "mnuEmitSI", "mnuSpeaker", "mnuEditRelay", "mnuTool", "mnuView",
                                "mnuHelp"}));
  EXPECT_FALSE(window->Menus().ExtraViewAction()->isVisible());
  for (const char* name : {"mnuFilePrint", "mnuFileExport", "mnuEditRelay", "mnuSpeaker",
                           "mnuTool", "mnuView"}) {
    QMenu* menu = window->Menus().Action(QLatin1String(name))->menu();
    menu->popup(window->mapToGlobal(QPoint(0, 0)));
    EXPECT_TRUE(SaveWindowScreenshot(*menu, QStringLiteral("frmMain-menu-") + name));
    menu->close();
  }
}

// An extra-view style in the user's style folder brings View > Other, which
// opens a new extra view each time.
TEST_F(MainWindowPrintMenusTest, AnExtraViewStyleShowsViewOther) {
  const QString styles =
      root.clientSystem.LocalSystemObject()->StyleDataObject()->StyleFolder();
  ASSERT_TRUE(QDir().mkpath(styles));
  QFile style(styles + QStringLiteral("/Counts.xml"));
  ASSERT_TRUE(style.open(QIODevice::WriteOnly));
  style.write(
      "<orvik version=\"2.29\"><style><name>Counts</name><method>extra-view</method>"
      "<type>entry-count</type><command><export><folder>$temp</folder>"
      "<file-name>Counts.xml</file-name><transform method=\"xml\">Counts.xsl</transform>"
      "</export></command></style></orvik>");
  style.close();
  frmMain* window = OpenConnected();
  ASSERT_NE(window, nullptr);
  QAction* other = window->Menus().ExtraViewAction();
  ASSERT_TRUE(WaitFor([other] { return other->isVisible(); }));
  other->trigger();
  other->trigger();
  EXPECT_EQ(OpenWindowList::Windows(QStringLiteral("frmExtraView")).size(), 2);
  QMenu* view = window->Menus().Action(QStringLiteral("mnuView"))->menu();
  view->popup(window->mapToGlobal(QPoint(0, 0)));
  EXPECT_TRUE(SaveWindowScreenshot(*view, QStringLiteral("frmMain-menu-mnuView-extra-view")));
  view->close();
  for (QWidget* each : OpenWindowList::Windows(QStringLiteral("frmExtraView"))) delete each;
}

// A stage of a multi-day series: the multi-day menu shows at the connection
// and opens the series' entry list and total results print.
class MainWindowMultiDayTest : public MainWindowNetwork {
 protected:
  void SetUp() override {
    Platform::DesktopWorkArea::SetPixelsForTest(QRect(0, 0, 1600, 1000));
    series.AddClass(QStringLiteral("W21E"));
    ASSERT_TRUE(OrvikClient2::MultiDayTest::MakeStageFolder(folder.path(), series,
                                                            QStringLiteral("D1")));
    ASSERT_TRUE(root.OpenRoot(folder.path(), port));
  }
  OrvikClient2::MultiDayTest::Series series{QStringLiteral("Spring Week")};
};

TEST_F(MainWindowMultiDayTest, AStageWithMultiDayDataShowsTheMultiDayMenu) {
  frmMain* window = OpenConnected();
  ASSERT_NE(window, nullptr);
  QAction* multiDay = window->Menus().MultiDayMenu();
  ASSERT_TRUE(WaitFor([multiDay] { return multiDay->isVisible(); }));
  for (const auto& [entry, className] :
       {std::pair{"mnuMultiDayEntryList", "frmMultiDayEntryList"},
        std::pair{"mnuMultiDayPrint", "frmMultiDayPrint"}}) {
    SCOPED_TRACE(entry);
    window->Menus().Action(QLatin1String(entry))->trigger();
    EXPECT_TRUE(WaitFor(
        [&] { return OpenWindowList::Windows(QLatin1String(className)).size() == 1; }));
  }
  multiDay->menu()->popup(window->mapToGlobal(QPoint(0, 0)));
  EXPECT_TRUE(SaveWindowScreenshot(*multiDay->menu(), QStringLiteral("frmMain-menu-mnuMultiDay")));
  multiDay->menu()->close();
  for (const char* name : {"frmMultiDayEntryList", "frmMultiDayPrint"})
    for (QWidget* each : OpenWindowList::Windows(QLatin1String(name))) delete each;
}

class MainWindowScheduleBarTest : public MainWindowNetwork {};

// How many rows of a button's stacked captions the look draws its picture in
// (a pixel neither transparent nor of the body's colour).
int PictureRowsUnderCaptions(ctlFloatButton& button, int look, const QColor& bodyColor) {
  button.DrawImage(look);
  int top = button.height();
  for (const QLabel* caption : button.findChildren<QLabel*>())
    if (!caption->text().isEmpty()) top = std::min(top, caption->y());
  const QImage& surface = button.Surface();
  int rows = 0;
  for (int y = std::max(0, top); y < surface.height(); ++y) {
    for (int x = 0; x < surface.width(); ++x) {
      const QColor pixel = surface.pixelColor(x, y);
      if (pixel.alpha() != 0 && pixel.rgb() != bodyColor.rgb()) {
        ++rows;
        break;
      }
    }
  }
  return rows;
}

// The left toggle shows the schedule bar and stores the choice; the view,
// the frame and the bottom bar move right by the panel's width.
TEST_F(MainWindowScheduleBarTest, TheLeftToggleShowsTheScheduleBarAndStoresIt) {
  frmMain* window = OpenConnected();
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->LeftPanel()->isVisible()) << "hidden unless stored";
  EXPECT_EQ(window->LeftShowButton()->Caption1(), GetResourceText("RES_MAIN_SHOW"));
  const int viewWidth = window->SmartView()->width();

  MoveAndClickWidgetAt(window->LeftShowButton());
  EXPECT_EQ(StoredLeftPanel(), QStringLiteral("1"));
  EXPECT_TRUE(window->LeftPanel()->isVisible());
  EXPECT_TRUE(window->ScheduleBar()->isVisible());
  EXPECT_EQ(window->LeftShowButton()->Caption1(), GetResourceText("RES_MAIN_HIDE"));
  EXPECT_EQ(window->SmartView()->x(), ToPixels(frmMain::kLeftPanelWidth));
  EXPECT_EQ(window->SmartView()->width(), viewWidth - ToPixels(frmMain::kLeftPanelWidth));
  EXPECT_EQ(window->BottomBar()->x(), ToPixels(frmMain::kLeftPanelWidth) - 1);
  EXPECT_EQ(window->ScheduleBar()->height(), window->LeftPanel()->height());
  EXPECT_TRUE(SaveWindowScreenshot(*window, QStringLiteral("frmMain-connected-schedule-bar")));

  MoveAndClickWidgetAt(window->LeftShowButton());
  EXPECT_EQ(StoredLeftPanel(), QStringLiteral("0"));
  EXPECT_FALSE(window->LeftPanel()->isVisible());
  EXPECT_EQ(window->SmartView()->x(), 0);
  EXPECT_EQ(window->SmartView()->width(), viewWidth);
}

// On small displays (1366 x 768 and 1280 x 800 with a panel of 30 pixels) as
// on a large one, each button of the schedule bar shows its two caption lines
// below its picture.
TEST_F(MainWindowScheduleBarTest, TheCaptionsStandBelowThePicturesAtEverySize) {
  for (const QSize& display : {QSize(1600, 1030), QSize(1366, 768), QSize(1280, 800)}) {
    SCOPED_TRACE(display.width());
    Platform::DesktopWorkArea::SetMonitorsForTest(
        {{QRect(QPoint(), display), QRect(0, 0, display.width(), display.height() - 30)}});
    frmMain* window = OpenConnected();
    ASSERT_NE(window, nullptr);
    if (!window->LeftPanel()->isVisible()) MoveAndClickWidgetAt(window->LeftShowButton());
    ctlScheduleBar* bar = window->ScheduleBar();
    ASSERT_TRUE(bar->isVisible());
    for (ctlFloatButton* button : {bar->ScheduleButton(0), bar->ScheduleButton(1),
                                   bar->ScheduleButton(2), bar->SettingButton()}) {
      SCOPED_TRACE(button->Caption1().toStdString());
      EXPECT_EQ(PictureRowsUnderCaptions(*button, ctlFloatButton::kNormal, button->FillColor()), 0);
      EXPECT_EQ(
          PictureRowsUnderCaptions(*button, ctlFloatButton::kOnMouse, button->FillColorOnMouse()),
          0);
      button->ReDraw();
      EXPECT_TRUE(bar->rect().contains(button->geometry())) << button->geometry().bottom();
    }
    EXPECT_TRUE(SaveWindowScreenshot(
        *window->LeftPanel(), QStringLiteral("frmMain-schedule-bar-%1").arg(display.width())));
    delete window;
  }
}

// Each schedule button and the picture behind it open their window once; the
// settings button opens nothing.
TEST_F(MainWindowScheduleBarTest, EachButtonAndItsPictureOpenTheirWindowOnce) {
  frmMain* window = OpenConnected();
  ASSERT_NE(window, nullptr);
  MoveAndClickWidgetAt(window->LeftShowButton());
  ctlScheduleBar* bar = window->ScheduleBar();
  const char* classNames[] = {"frmOpenEntryInput", "frmPrintExport", "frmRunnerDnsInput"};
  for (int i = 0; i < ctlScheduleBar::kScheduleCount; ++i) {
    SCOPED_TRACE(classNames[i]);
    const QString className = QLatin1String(classNames[i]);
    MoveAndClickWidgetAt(bar->ScheduleButton(i));
    ASSERT_TRUE(WaitFor([&] { return OpenWindowList::Windows(className).size() == 1; }));
    // The picture shows above and below its button: it opens the same window
    // when none is open, and brings the open one forward otherwise.
    QWidget* first = OpenWindowList::First(className);
    ClickWidgetAt(bar->SchedulePicture(i), QPoint(10, 2));
    QCoreApplication::processEvents();
    EXPECT_EQ(OpenWindowList::Windows(className), QList<QWidget*>{first});
    delete first;
    ClickWidgetAt(bar->SchedulePicture(i), QPoint(10, 2));
    ASSERT_TRUE(WaitFor([&] { return OpenWindowList::Windows(className).size() == 1; }));
    if (i == 1) {
      auto* print = qobject_cast<ExportWindow*>(OpenWindowList::First(className));
      ASSERT_NE(print, nullptr);
      EXPECT_EQ(print->StyleType(), QStringLiteral("result-list"));
      EXPECT_EQ(print->TargetObjectId(), QString());
    }
  }
  // The settings button opens no window. Counted as windows newly shown, so
  // that a tool tip of the hovered button, or a window of the steps above
  // that goes away while a loaded machine runs the test, counts for nothing.
  const auto shownWindows = [] {
    QList<QWidget*> shown;
    for (QWidget* each : QApplication::topLevelWidgets())
      if (each->isVisible() && each->windowType() != Qt::ToolTip) shown.append(each);
    return shown;
  };
  const QList<QWidget*> windowsBefore = shownWindows();
  MoveAndClickWidgetAt(bar->SettingButton());
  QCoreApplication::processEvents();
  QStringList opened;
  for (QWidget* each : shownWindows())
    if (!windowsBefore.contains(each)) opened << QLatin1String(each->metaObject()->className());
  EXPECT_EQ(opened, QStringList()) << "settings does nothing";
  for (const char* name : classNames)
    for (QWidget* each : OpenWindowList::Windows(QLatin1String(name))) delete each;
}

// The bar keeps its width; a taller host moves only the settings button,
// which stays above the bottom edge; each card shows above and below its button.
TEST(ScheduleBarTest, ATallerHostMovesOnlyTheSettingsButton) {
  InstalledTexts texts;
  QWidget host;
  auto* bar = new ctlScheduleBar(&host);
  host.show();
  QList<QRect> buttons;
  for (int height : {6000, 9000}) {
    SCOPED_TRACE(height);
    bar->resize(ToPixels(3000), ToPixels(height));
    QCoreApplication::processEvents();
    EXPECT_EQ(bar->width(), ToPixels(ctlScheduleBar::kWidth));
    const QRect setting = bar->SettingButton()->geometry();
    EXPECT_EQ(setting.bottom() + 1,
              ToPixels(height) -
                  ToPixels(ctlScheduleBar::kSettingAboveBottom - ctlScheduleBar::kButtonHeight));
    QList<QRect> now;
    for (int i = 0; i < ctlScheduleBar::kScheduleCount; ++i) {
      const QRect button = bar->ScheduleButton(i)->geometry();
      now << button;
      EXPECT_EQ(
          button.topLeft(),
          QPoint(ToPixels(ctlScheduleBar::kButtonLeft), ToPixels(ctlScheduleBar::kButtonTops[i])) +
              QPoint(0, i * (button.height() - ToPixels(ctlScheduleBar::kButtonHeight))));
      EXPECT_GE(button.height(), ToPixels(ctlScheduleBar::kButtonHeight));
      const QRect card = bar->SchedulePicture(i)->geometry();
      EXPECT_EQ(card.top(), button.top() - ToPixels(ctlScheduleBar::kPictureAbove));
      EXPECT_GT(card.bottom(), button.bottom());
    }
    if (!buttons.isEmpty()) {
      EXPECT_EQ(now, buttons);
    }
    buttons = now;
    EXPECT_EQ(bar->ScheduleButton(0)->Caption1(), GetResourceText("RES_SCHEDULE_OPEN_ENTRY_1"));
    EXPECT_EQ(bar->SettingButton()->Caption2(), GetResourceText("RES_SCHEDULE_SETTING_2"));
  }
  bar->setClientSystemObject(nullptr);
  MoveAndClickWidgetAt(bar->ScheduleButton(1));
  EXPECT_TRUE(OpenWindowList::Windows(QStringLiteral("frmPrintExport")).isEmpty())
      << "no client system, no window";
}

}  // namespace
}  // namespace OrvikMenu2
