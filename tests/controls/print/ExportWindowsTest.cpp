/*
 * Opens the print and file export windows on a single root and checks their layout, the style they
 * choose, what they print or write and what is remembered afterwards. A test opens a window
 * through the openers or builds it directly, sets up the panel inside, runs Export or Preview and
 * reads the outcome from the PDF, the log, the personal data or the print history. The run takes
 * place inside the click or call, but closed windows go by deferred deletion, so
 * LetClosedWindowsGo comes before open windows are counted. Answers to modal dialogs are queued
 * before the click that opens them.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "client/data/clsMainData.h"
#include "client/entities/clsPersonalData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsOperationData.h"
#include "client/services/clsConditionData.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/print/ctlExport.h"
#include "controls/print/ctlPrinterSetting.h"
#include "controls/print/ctlStyleSelect.h"
#include "controls/print/frmFileExport.h"
#include "controls/print/frmPrintExport.h"
#include "controls/print/frmPrintPreview.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/basClientControlWindows.h"
#include "support/EventLoopWait.h"
#include "support/OpenWindows.h"
#include "support/WidgetInput.h"
#include "support/WindowScreenshot.h"
#include "tests/controls/print/ExportTestFixture.h"

namespace OrvikClientCtrl2 {
namespace {

using Common::frmTwips::ToPixels;
using ExportTest::LeaveBox;
using ExportTest::RowTexts;
using ExportTest::SetChecked;
namespace opener = basClientControl;

// The expected sizes are written in twips, while Qt reports pixels, so both sides are compared
// after the same conversion.
QSize Twips(int width, int height) {
  return {ToPixels(width), ToPixels(height)};
}

// Lets the windows closed by a run go.
void LetClosedWindowsGo() {
  // Deferred deletions are sent explicitly because processEvents, called outside a running event
  // loop, does not deliver them.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::processEvents();
}

class ExportWindowsTest : public ExportTest::SampleEventPrinting {
 protected:
  template <class Window>
  Window* Opened(const std::function<void()>& open) {
    // Null when the opener made no new window, for example because it brought an existing one
    // forward.
    return TestSupport::NewOpenWindow<Window>(open);
  }
  // A target and a style type together identify a window: asking again for the same pair while it
  // is open yields null.
  frmPrintExport* PrintWindowFor(const QString& target, const QString& styleType = QString()) {
    return Opened<frmPrintExport>(
        [&] { opener::ShowPrintExportWindow(&clientSystem, target, styleType, 0); });
  }
  // Chooses the style in whichever chooser the panel shows.
  static void Choose(ctlExport& panel, const QString& name) {
    // The large layout offers the styles in a list, the small one in a combo box. A failed ASSERT
    // leaves this helper but not the calling test, so a test that depends on the choice sees the
    // failure reported here and then runs on with the style selected before.
    if (panel.IsLargeLayout()) {
      const auto items = panel.StyleList()->findItems(name, Qt::MatchExactly);
      ASSERT_EQ(items.size(), 1) << name.toStdString();
      panel.StyleList()->setCurrentItem(items.first());
    } else {
      const int row = panel.StyleCombo()->findText(name);
      ASSERT_GE(row, 0) << name.toStdString();
      panel.StyleCombo()->setCurrentIndex(row);
    }
  }
  QStringList LogTexts() const {
    QStringList texts;
    for (const auto& item : clientSystem.OperationDataObject()->LogList())
      texts << item.Description;
    return texts;
  }
  OrvikClient2::clsPersonalData& Personal() {
    // The role must hold a clsPersonalData, as the cast result is dereferenced directly.
    return *dynamic_cast<OrvikClient2::clsPersonalData*>(
        clientSystem.DataSystemObject()->DataObject(OrvikClient2::DataObjectRole::Personal));
  }
  OrvikClient2::clsMainData& Main() { return *clientSystem.DataSystemObject()->MainDataObject(); }
};

TEST_F(ExportWindowsTest, WindowsAndPanelsTakeTheSizesOfTheirLayout) {
  // Runner positions count from 1.
  const QStringList runners{Main().RunnerData(1)->ObjectId(), Main().RunnerData(2)->ObjectId()};
  // The sizes are those before the selection panel grows; the loop adds the growth. Printing for
  // one target or the whole event makes window and panel 1530 twips taller than the other cases of
  // the same layout: 5295 + 1530 = 6825 for a small panel and 4935 + 1530 = 6465 for a large one.
  const struct {
    const char* what;
    std::function<ExportWindow*()> open;
    QSize window;
    QSize panel;
    bool large;
  } cases[] = {
      {"print, one target, style type",
       [&] { return PrintWindowFor(QStringLiteral("CLASS_M21E"), QStringLiteral("result-list")); },
       Twips(4635, 7335), Twips(4410, 6825), false},
      {"print, whole event", [&] { return PrintWindowFor(QString()); }, Twips(8865, 6960),
       Twips(8655, 6465), true},
      {"print, target type",
       [&] {
         return Opened<frmPrintExport>([&] {
           opener::ShowPrintExportWindowWithTargetType(&clientSystem, QStringLiteral("all"),
                                                       QStringLiteral("CLASS_W21E"),
                                                       QStringLiteral("start-list"), 0);
         });
       },
       Twips(4635, 7335), Twips(4410, 6825), false},
      {"print, competitors",
       [&]() -> ExportWindow* {
         // The tests build the window for a list of competitors themselves. It is given mainWindow
         // as its owner and takes its data before it is shown.
         auto* window = new frmPrintExport(&mainWindow);
         window->DataSetWithCompetitors(&clientSystem, runners, QString(), 0);
         window->show();
         return window;
       },
       Twips(8865, 5430), Twips(8655, 4935), true},
      {"file, style type",
       [&] {
         return Opened<frmFileExport>([&] {
           opener::ShowFileExportWindow(&clientSystem, QString(), QStringLiteral("result-list"), 0);
         });
       },
       Twips(4635, 5805), Twips(4410, 5295), false},
      {"file, small asked for",
       [&] {
         return Opened<frmFileExport>(
             [&] { opener::ShowFileExportWindow(&clientSystem, QStringLiteral("X"), QString(), 1); });
       },
       Twips(4635, 5805), Twips(4410, 5295), false},
      {"file, whole event",
       [&] {
         return Opened<frmFileExport>(
             [&] { opener::ShowFileExportWindow(&clientSystem, QString(), QString(), 0); });
       },
       Twips(8865, 5430), Twips(8655, 4935), true},
  };
  for (const auto& c : cases) {
    ExportWindow* window = c.open();
    ASSERT_NE(window, nullptr) << c.what;
    ctlExport& panel = *window->Panel();
    // The selection panel takes its size when it shows, and grows for what it
    // shows; the buttons below it move down by as much, and the window grows
    // for them once the event loop runs.
    QCoreApplication::processEvents();
    // The panel height tells the two groups apart: 6825 and 6465 lie above 5700 and get the extra
    // 1530, while 5295 and 4935 lie below it and get none.
    const int extra = c.panel.height() > ToPixels(5700) ? 1530 : 0;
    // What the selection panel has gained over its designed height, which is 4125 twips, or 4125 +
    // 1530 = 5655 with the extra. The same number of pixels must turn up in the window height, the
    // panel height and the position of the buttons.
    const int grown = panel.SelectPanel()->height() - ToPixels(extra ? 5655 : 4125);
    EXPECT_GE(grown, 0) << c.what;
    EXPECT_EQ(window->size(), c.window + QSize(0, grown)) << c.what;
    EXPECT_EQ(panel.size(), c.panel + QSize(0, grown)) << c.what;
    EXPECT_EQ(panel.pos(), QPoint(ToPixels(60), ToPixels(60))) << c.what;
    EXPECT_EQ(panel.IsLargeLayout(), c.large) << c.what;
    EXPECT_EQ(panel.StyleList()->isVisible(), c.large) << c.what;
    EXPECT_EQ(panel.StyleCombo()->isVisible(), !c.large) << c.what;
    // The extra 1530 of a single print target reaches the selection panel and the buttons.
    EXPECT_EQ(panel.SelectPanel()->geometry().topLeft(),
              c.large ? QPoint(ToPixels(4500), ToPixels(180)) : QPoint(ToPixels(240), ToPixels(600)))
        << c.what;
    // The buttons end where Close was designed to end; captions wider than
    // designed push the others left, never over each other.
    const QRect close = panel.CloseButton()->geometry();
    // Designed right edge of Close: 7500 + 975 = 8475 twips in the large layout and 3240 + 975 =
    // 4215 in the small one. The sum x + width is used because QRect::right() gives the last pixel
    // inside, one less.
    EXPECT_EQ(close.x() + close.width(), ToPixels((c.large ? 7500 : 3240) + 975)) << c.what;
    EXPECT_EQ(close.y(), ToPixels((c.large ? 4440 : 4800) + extra) + grown) << c.what;
    EXPECT_LE(close.y() + close.height(), panel.height()) << c.what;
    // Since right() is the last pixel of a button, a strict comparison with the next button's x
    // means that the two do not overlap.
    EXPECT_LT(panel.PreviewButton()->geometry().right(), panel.ExportButton()->x()) << c.what;
    EXPECT_LT(panel.ExportButton()->geometry().right(), close.x()) << c.what;
    EXPECT_GE(panel.PreviewButton()->width(), panel.PreviewButton()->sizeHint().width()) << c.what;
    // The screenshots hang on the case labels, so renaming a label drops its picture without
    // failing the test.
    if (std::string(c.what) == "print, one target, style type") {
      EXPECT_TRUE(SaveWindowScreenshot(*window, QStringLiteral("print-export-small")));
    }
    if (std::string(c.what) == "print, competitors") {
      EXPECT_TRUE(SaveWindowScreenshot(*window, QStringLiteral("print-export-large-competitors")));
    }
    if (std::string(c.what) == "file, style type") {
      EXPECT_TRUE(SaveWindowScreenshot(*window, QStringLiteral("file-export")));
    }
    // Closing the window and letting it go before the next case keeps the cases apart and lets the
    // count after the loop be zero.
    window->Panel()->CloseButton()->click();
    LetClosedWindowsGo();
  }
  EXPECT_TRUE(TestSupport::OpenWindows<ExportWindow>().isEmpty()) << "Close closes the window";
}

// The menu entries of style types no delivered style has open a window that
// says so, and how such a style is added, with nothing to run.
TEST_F(ExportWindowsTest, AWindowOfAStyleTypeWithoutStylesSaysHowOneIsAdded) {
  const struct {
    const char* method;
    const char* styleType;
  } cases[] = {{"print", "remainder-list"}, {"print", "prize-list"}, {"print", "split-list"},
               {"file", "split-list"},      {"file", "upload"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.method) + " " + c.styleType);
    const QString styleType = QString::fromLatin1(c.styleType);
    // The two branches yield different pointer types. Casting the first to the shared base gives
    // the conditional one type, to which the second converts by itself.
    ExportWindow* window =
        QLatin1String(c.method) == u"print"
            ? static_cast<ExportWindow*>(PrintWindowFor(QString(), styleType))
            : Opened<frmFileExport>(
                  [&] { opener::ShowFileExportWindow(&clientSystem, QString(), styleType, 0); });
    ASSERT_NE(window, nullptr);
    ctlExport& panel = *window->Panel();
    // The sum covers both choosers, so the check holds whichever layout the window took.
    EXPECT_EQ(panel.StyleCombo()->count() + panel.StyleList()->count(), 0);
    const auto* notice = panel.findChild<QLabel*>(QStringLiteral("lblNoStyle"));
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->text(),
              Common::basCommonFunction::FormatResourceText(
                  QStringLiteral("RES_EXPORT_NO_STYLE_OF_TYPE"), styleType));
    EXPECT_FALSE(panel.ExportButton()->isEnabled());
    // Passes when the preview button is hidden or disabled; either way it cannot be clicked.
    EXPECT_FALSE(panel.PreviewButton()->isVisible() && panel.PreviewButton()->isEnabled());
    EXPECT_TRUE(SaveWindowScreenshot(
        *window, QStringLiteral("export-no-style-%1-%2").arg(QLatin1String(c.method), styleType)));
    window->close();
  }
}

TEST_F(ExportWindowsTest, ASecondRequestForTheSameTargetAndStyleTypeBringsTheWindowForward) {
  frmPrintExport* first = PrintWindowFor(QStringLiteral("CLASS_M21E"), QStringLiteral("result-list"));
  ASSERT_NE(first, nullptr);
  // The window exists already, so the opener makes no new one; the count below confirms that there
  // is still one.
  EXPECT_EQ(PrintWindowFor(QStringLiteral("CLASS_M21E"), QStringLiteral("result-list")), nullptr);
  EXPECT_EQ(TestSupport::OpenWindows<frmPrintExport>().size(), 1);
  // A different style type, or below a different target, is enough for a window of its own. Three
  // are open when the connection signal is sent.
  EXPECT_NE(PrintWindowFor(QStringLiteral("CLASS_M21E"), QStringLiteral("start-list")), nullptr);
  EXPECT_NE(PrintWindowFor(QStringLiteral("CLASS_W21E"), QStringLiteral("result-list")), nullptr);
  EXPECT_EQ(first->TargetObjectId(), QStringLiteral("CLASS_M21E"));
  EXPECT_EQ(first->ExportMethod(), QStringLiteral("print"));
  EXPECT_EQ(first->Panel()->TargetType(), QStringLiteral("all"));

  // A new connection of the client system closes every export window.
  emit clientSystem.Connecting();
  // The windows react to the signal by closing, but they leave the list of open windows only once
  // their deletion has been delivered.
  LetClosedWindowsGo();
  EXPECT_TRUE(TestSupport::OpenWindows<frmPrintExport>().isEmpty());
}

// The whole event printed by a style with options: two classes checked, a
// typed heading, two copies on A5 paper.
TEST_F(ExportWindowsTest, APrintHoldsTheCheckedClassesOnThePrinterPaperAndCopiesChosen) {
  frmPrintExport* window = PrintWindowFor(QString());
  ASSERT_NE(window, nullptr);
  ctlExport& panel = *window->Panel();
  // The style comes first, because the selection panel shows the options of the style chosen.
  Choose(panel, QStringLiteral("Result list with points"));
  ctlStyleSelect& select = *panel.SelectPanel();
  EXPECT_FALSE(panel.PreviewButton()->isVisible()) << "the style is not previewable";
  // Clearing the group first leaves exactly the two classes checked next, whatever the defaults
  // had checked.
  select.ClassGroup().clearAll->click();
  SetChecked(select.ClassGroup().list, QStringLiteral("M21E"), true);
  SetChecked(select.ClassGroup().list, QStringLiteral("W40"), true);
  // The heading holds markup, an entity and a "$(x)" on purpose: it has to reach the printout and
  // the stored option character for character.
  select.Option(2).text->setText(QStringLiteral("Final <b>'&amp;'</b> $(x)"));
  // Setting the text from code raises no focus event, so LeaveBox sends the one a user would cause
  // by moving on. The copies box below needs the same.
  LeaveBox(select.Option(2).text);
  select.Option(1).check->click();
  select.CopyBox()->setText(QStringLiteral("2"));
  LeaveBox(select.CopyBox());
  select.PrinterControl()->setPrinterName(QStringLiteral("PDF"));
  select.PrinterControl()->setPaperSize(Platform::PrinterPaper::kPaperA5);
  select.SecondPrinterControl()->setPrinterName(QString());
  int done = 0;
  QObject::connect(&panel, &ctlExport::Done, [&] { ++done; });

  panel.ExportButton()->click();
  // Checked straight after the click, since the export is finished by the time click returns.
  EXPECT_EQ(done, 1);
  const QString printed = PrintedText();
  for (const char* shown : {"M21E", "W40", "Final <b>'&amp;'</b> $(x)"})
    EXPECT_TRUE(printed.contains(QString::fromLatin1(shown))) << shown;
  // The classes left unchecked must be missing from the text. None of these names is part of a
  // checked one, so a plain search is enough.
  for (const char* left : {"W21E", "M40", "M60", "W16"})
    EXPECT_FALSE(printed.contains(QString::fromLatin1(left))) << left;
  // CountingPrinters notes the device at the start of a page run, so two copies leave two entries.
  EXPECT_EQ(printers.chosen, (QStringList{"PDF", "PDF"})) << "two copies on the chosen printer";
  EXPECT_EQ(printers.CurrentPrinter()->pageLayout().pageSize().windowsId(),
            Platform::PrinterPaper::kPaperA5);
  EXPECT_TRUE(LogTexts().contains(QStringLiteral("Print Result list with points")));
  EXPECT_EQ(clientSystem.ExportStyleDefaultObjectId(QStringLiteral("print"), QStringLiteral("all")),
            QString::fromLatin1(ExportTest::kPointsList));
  const QString optionKey =
      QStringLiteral("STYLE_OPTION_") + QLatin1String(ExportTest::kPointsList) + QStringLiteral("_");
  // The option values reach the personal data some time after the export, so the first one is
  // waited for; the second is then read directly.
  EXPECT_TRUE(TestSupport::WaitFor([&] {
    return Personal().GlobalItemValue(optionKey + QStringLiteral("heading"), QString()) ==
           QStringLiteral("Final <b>'&amp;'</b> $(x)");
  }));
  EXPECT_EQ(Personal().GlobalItemValue(optionKey + QStringLiteral("SPLITS"), QString()),
            QStringLiteral("true"))
      << "keys compare without regard to letter case";
  // Nobody clicked Close here: a finished print closes its window.
  LetClosedWindowsGo();
  EXPECT_TRUE(TestSupport::OpenWindows<frmPrintExport>().isEmpty());

  // The next window preselects the style and shows its stored options.
  frmPrintExport* next = PrintWindowFor(QString());
  // A new window for the same target is possible because the first one has gone.
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->Panel()->CurrentStyleObjectId(), QString::fromLatin1(ExportTest::kPointsList));
  EXPECT_TRUE(next->Panel()->SelectPanel()->Option(1).check->isChecked());
}

TEST_F(ExportWindowsTest, ThePrintWindowOfAClassPrintsThatClassByDefault) {
  frmPrintExport* window = PrintWindowFor(QStringLiteral("CLASS_W21E"), QStringLiteral("result-list"));
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->Panel()->CurrentStyleObjectId(), QString::fromLatin1(ExportTest::kResultList))
      << "nothing remembered: the first style of the type";
  window->Panel()->ExportButton()->click();
  EXPECT_TRUE(PrintedText().contains(QStringLiteral("W21E")));
  EXPECT_EQ(clientSystem.ExportStyleDefaultObjectId(QStringLiteral("print"), QStringLiteral("all"),
                                                    QStringLiteral("result-list")),
            QString::fromLatin1(ExportTest::kResultList));
}

TEST_F(ExportWindowsTest, AListOfCompetitorsPrintsExactlyThoseCompetitors) {
  // Runners 1 and 3 are printed and 2 is left out, so a list that merely took the first few
  // runners, or a range of them, would fail.
  const OrvikClient2::clsRunnerData* first = Main().RunnerData(1);
  const OrvikClient2::clsRunnerData* second = Main().RunnerData(3);
  const OrvikClient2::clsRunnerData* other = Main().RunnerData(2);
  auto* window = new frmPrintExport(&mainWindow);
  window->DataSetWithCompetitors(&clientSystem, {first->ObjectId(), second->ObjectId()}, QString(), 0);
  window->show();
  ctlExport& panel = *window->Panel();
  EXPECT_EQ(panel.TargetType(), QStringLiteral("competitors"));
  EXPECT_EQ(panel.CurrentStyleObjectId(), QString::fromLatin1(ExportTest::kCompetitorList));
  // A double click on the style list runs Export.
  const QRect row = panel.StyleList()->visualItemRect(panel.StyleList()->item(0));
  // visualItemRect gives viewport coordinates, so the click has to go to the viewport and not to
  // the list itself.
  DoubleClickWidgetAt(panel.StyleList()->viewport(), row.center());
  const QString printed = PrintedText();
  EXPECT_TRUE(printed.contains(first->RunnerName()));
  EXPECT_TRUE(printed.contains(second->RunnerName()));
  EXPECT_FALSE(printed.contains(other->RunnerName()));
  EXPECT_TRUE(LogTexts().contains(QStringLiteral("Print Competitor list")));
}

// A printed result list goes into the change journal's print history, but
// not when it was printed for a list of competitors.
TEST_F(ExportWindowsTest, OnlyAResultListPrintedForOneTargetIsRecordedAsPrinted) {
  // Adds a style for competitors whose type is "result-list", the type that is recorded when
  // printed for one target. What then decides about the history is the target, not the type.
  QFile file(PrintTest::UserStyleFolder(clientSystem) + QStringLiteral("/CompetitorResults.xml"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(R"(<?xml version="1.0" encoding="UTF-8"?>
<orvik version="2.29" type="application/orvik+xml">
  <style>
    <name>Competitor results</name>
    <target>competitors</target>
    <method>print</method>
    <type>result-list</type>
    <command>
      <export>
        <folder>$temp</folder>
        <file-name>CompetitorResults.xml</file-name>
        <transform method="xml"/>
      </export>
    </command>
  </style>
</orvik>
)");
  // The file must be closed before SearchStyles runs, so that its content is on disk when the
  // folder is read.
  file.close();
  StyleData()->SearchStyles();
  const auto* conditions = dynamic_cast<const OrvikClient2::clsConditionData*>(
      clientSystem.DataSystemObject()->DataObject(OrvikClient2::DataObjectRole::Condition));
  ASSERT_NE(conditions, nullptr);

  auto* competitors = new frmPrintExport(&mainWindow);
  competitors->DataSetWithCompetitors(&clientSystem, {Main().RunnerData(1)->ObjectId()},
                                      QStringLiteral("result-list"), 0);
  // The key is made of target, method, type and name: "competitors", "print", "result-list" and
  // "Competitor results". Getting it here shows that the style written above was found and chosen.
  ASSERT_EQ(competitors->Panel()->CurrentStyleObjectId(),
            QStringLiteral("STYLE_competitors_print_result-list_Competitor results"));
  competitors->Panel()->Export();
  // The log line shows that the export ran, so an empty history below means that it was left out
  // and not that nothing happened.
  ASSERT_TRUE(LogTexts().contains(QStringLiteral("Print Competitor results")));

  frmPrintExport* whole = PrintWindowFor(QString(), QStringLiteral("result-list"));
  ASSERT_NE(whole, nullptr);
  // The root replays its own records as it stores them.
  EXPECT_TRUE(conditions->PrintResultHistoryList().isEmpty());
  // The same style type, now for the whole event, adds the one entry.
  whole->Panel()->Export();
  EXPECT_EQ(conditions->PrintResultHistoryList().size(), 1);
}

TEST_F(ExportWindowsTest, AFileExportAsksThroughTheStyleDialogUnlessToldNot) {
  frmFileExport* window = Opened<frmFileExport>(
      [&] { opener::ShowFileExportWindow(&clientSystem, QString(), QStringLiteral("result-list"), 0); });
  ASSERT_NE(window, nullptr);
  ctlExport& panel = *window->Panel();
  EXPECT_EQ(panel.ExportButton()->text(), QStringLiteral("Export"));
  EXPECT_EQ(panel.CurrentStyleObjectId(), QString::fromLatin1(ExportTest::kResultFile));
  const QStringList clubs = RowTexts(panel.SelectPanel()->ClubGroup().list);
  EXPECT_FALSE(clubs.isEmpty());

  // A cancelled dialog writes nothing, remembers nothing and keeps the window open.
  int done = 0;
  QObject::connect(&panel, &ctlExport::Done, [&] { ++done; });
  // No file has been queued in the prompt, so the file dialog ends as cancelled.
  panel.ExportButton()->click();
  LetClosedWindowsGo();
  EXPECT_EQ(TestSupport::OpenWindows<frmFileExport>().size(), 1);
  EXPECT_FALSE(LogTexts().contains(QStringLiteral("Export Result list (XML)")));
  EXPECT_EQ(done, 0);
  // The stored item is read directly, because ExportStyleDefaultObjectId falls back to the first
  // style of the type when nothing is stored and so could not show that nothing was remembered.
  EXPECT_TRUE(Personal().ItemValue(QStringLiteral("STYLE_FILE_ALL_RESULT_LIST"), QString()).isEmpty());

  const QString file = folder.filePath(QStringLiteral("results.xml"));
  // Queues the answer for the next file dialog, so that this time the same button writes the file.
  prompt.QueueFiles({file});
  panel.ExportButton()->click();
  EXPECT_TRUE(QFileInfo::exists(file));
  EXPECT_TRUE(LogTexts().contains(QStringLiteral("Export Result list (XML)")));
  LetClosedWindowsGo();
  EXPECT_TRUE(TestSupport::OpenWindows<frmFileExport>().isEmpty());

  // Without the dialog the folder and name chosen last are used.
  ASSERT_TRUE(QFile::remove(file));
  frmFileExport* again = Opened<frmFileExport>(
      [&] { opener::ShowFileExportWindow(&clientSystem, QString(), QStringLiteral("result-list"), 0); });
  ASSERT_NE(again, nullptr);
  // Taken before the call, so that a prompt raised by it would show as a larger count.
  const int prompts = static_cast<int>(prompt.Records().size());
  // The argument true skips the dialog.
  again->Panel()->Export(true);
  EXPECT_TRUE(QFileInfo::exists(file));
  EXPECT_EQ(static_cast<int>(prompt.Records().size()), prompts) << "nothing asked";
}

TEST_F(ExportWindowsTest, TheRememberedStyleIsAnItemOfThisComputerNamedByItsPurpose) {
  // Method, target type, style type and the last part are joined behind "STYLE_" in upper case,
  // with hyphens turned into underscores: "print", "result", "a-b" and "k" give
  // STYLE_PRINT_RESULT_A_B_K.
  clientSystem.setExportStyleDefaultObjectId(QStringLiteral("print"), QStringLiteral("result"),
                                             QStringLiteral("a-b"), QStringLiteral("k"),
                                             QStringLiteral("STYLE_X"));
  EXPECT_EQ(Personal().ItemValue(QStringLiteral("STYLE_PRINT_RESULT_A_B_K"), QString()),
            QStringLiteral("STYLE_X"));
  EXPECT_EQ(clientSystem.ExportStyleDefaultObjectId(QStringLiteral("print"), QStringLiteral("result"),
                                                    QStringLiteral("a-b"), QStringLiteral("k")),
            QStringLiteral("STYLE_X"));
  // Nothing stored: the first style of a given style type, or nothing without one.
  EXPECT_EQ(clientSystem.ExportStyleDefaultObjectId(QStringLiteral("print"), QStringLiteral("all"),
                                                    QStringLiteral("start-list")),
            QString::fromLatin1(ExportTest::kStartList));
  // Without a style type there is no first style to fall back on, so the answer stays empty.
  EXPECT_TRUE(clientSystem.ExportStyleDefaultObjectId(QStringLiteral("print"), QStringLiteral("all"))
                  .isEmpty());
  EXPECT_TRUE(clientSystem
                  .ExportStyleDefaultObjectId(QStringLiteral("print"), QStringLiteral("all"),
                                              QStringLiteral("no-such-type"))
                  .isEmpty());
}

TEST_F(ExportWindowsTest, HidingCloseMovesTheButtonsAndAStyleNoLongerOfferedFallsBackToTheFirst) {
  // Remembers a key that no style has, so the panel cannot select it and has to take the first
  // row.
  clientSystem.setExportStyleDefaultObjectId(QStringLiteral("print"), QStringLiteral("all"),
                                             QString(), QString(), QStringLiteral("STYLE_GONE"));
  ctlExport panel;
  panel.DataSet(&clientSystem, QStringLiteral("print"));
  panel.show();
  EXPECT_EQ(panel.StyleList()->currentRow(), 0);
  EXPECT_EQ(panel.CurrentStyleObjectId(), QString::fromLatin1(ExportTest::kResultList));
  // Both places are noted before Close is hidden, since the buttons move when it goes.
  const QRect close = panel.CloseButton()->geometry();
  const QRect exportPlace = panel.ExportButton()->geometry();
  panel.HideCloseButton();
  EXPECT_FALSE(panel.CloseButton()->isVisible());
  // Right edges are compared, as the buttons may differ in width: Print takes the edge of Close,
  // and Preview the former edge of Print.
  EXPECT_EQ(panel.ExportButton()->geometry().right(), close.right());
  EXPECT_EQ(panel.PreviewButton()->geometry().right(), exportPlace.right());
  // The caption follows the method: "Print" here, "Export" in a file window.
  EXPECT_EQ(panel.ExportButton()->text(), QStringLiteral("Print"));

  // Without a chosen style Export and Preview do nothing.
  ctlExport empty;
  // No style has this type, so the panel has nothing to choose.
  empty.DataSet(&clientSystem, QStringLiteral("print"), QString(), QStringLiteral("no-such-type"));
  int done = 0;
  QObject::connect(&empty, &ctlExport::Done, [&] { ++done; });
  empty.Export();
  empty.Preview();
  EXPECT_EQ(done, 0);
  EXPECT_TRUE(empty.CurrentStyleObjectId().isEmpty());
  // The panel itself is never shown, so isVisible would be false in any case; isVisibleTo tells
  // whether the selection panel would show together with it.
  EXPECT_FALSE(empty.SelectPanel()->isVisibleTo(&empty));
}

// Two print windows are bound for printing; a preview started in one opens
// one preview window, and Print there prints the book.
TEST_F(ExportWindowsTest, APreviewOpensOnePreviewWindowFromTheWindowThatStartedIt) {
  // This window stays open throughout. It would answer too if a preview were passed to more than
  // the panel that asked for it.
  frmPrintExport* whole = PrintWindowFor(QString());
  frmPrintExport* single = PrintWindowFor(QStringLiteral("CLASS_M21E"), QStringLiteral("start-list"));
  ASSERT_NE(whole, nullptr);
  ASSERT_NE(single, nullptr);
  ctlExport& panel = *single->Panel();
  ASSERT_EQ(panel.CurrentStyleObjectId(), QString::fromLatin1(ExportTest::kStartList));
  EXPECT_TRUE(panel.PreviewButton()->isVisible());

  int previews = 0;
  // Queued before the click, as the dialog runs inside it. A failed ASSERT in the action leaves
  // just the action, and the count of previews is checked outside.
  modal.QueueAction([&](QDialog& dialog) {
    ++previews;
    auto* preview = qobject_cast<frmPrintPreview*>(&dialog);
    ASSERT_NE(preview, nullptr);
    // The parent shows which of the two windows started the preview.
    EXPECT_EQ(preview->parentWidget(), &panel);
    preview->CancelButton()->click();
  });
  panel.PreviewButton()->click();
  EXPECT_EQ(previews, 1);
  // A second dialog would have found no queued action and been counted as unscripted.
  EXPECT_EQ(modal.UnscriptedCount(), 0) << "one preview window, not one per print window";
  // Cancelling must leave neither a PDF nor a log line, so that both can be credited to the second
  // preview below.
  EXPECT_FALSE(QFileInfo::exists(pdf));
  EXPECT_FALSE(LogTexts().contains(QStringLiteral("Print Start list")));
  EXPECT_TRUE(single->isVisible()) << "a preview closed without printing keeps the window";

  modal.QueueAction([&](QDialog& dialog) {
    ++previews;
    auto* preview = qobject_cast<frmPrintPreview*>(&dialog);
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(SaveWindowScreenshot(*preview, QStringLiteral("print-export-preview")));
    preview->OkButton()->click();
  });
  // The same button works again after a cancelled preview; this time OK prints from inside the
  // dialog.
  panel.PreviewButton()->click();
  EXPECT_EQ(previews, 2);
  EXPECT_EQ(modal.UnscriptedCount(), 0);
  EXPECT_TRUE(PrintedText().contains(QStringLiteral("M21E")));
  EXPECT_TRUE(LogTexts().contains(QStringLiteral("Print Start list")));
  LetClosedWindowsGo();
  // Printing from the preview closes the window that started it, while the other one stays open.
  EXPECT_EQ(TestSupport::OpenWindows<frmPrintExport>(), QList<frmPrintExport*>{whole});
}

}  // namespace
}  // namespace OrvikClientCtrl2
