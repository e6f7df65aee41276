/*
 * Drives the print program from its command line to the PDF it writes. Arguments are parsed, the
 * lap file is loaded and a dialog opens; its buttons start a job that prints directly or goes
 * through a preview window. Fake printers turn the output into a PDF and a scripted prompt answers
 * the message boxes, so both must be installed before the program starts. Jobs run from the event
 * loop, which the tests have to turn until the job ends. The preview opened from the dialog is
 * modal, so a timer started beforehand acts inside it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "client/services/FakePrinterDevices.h"
#include "gridextras/PrinterSetting.h"
#include "lapanalysis/LapAnalysisTestSupport.h"
#include "lapanalysis/files/frmProgressBar.h"
#include "lapanalysis/model/clsTelvane2.h"
#include "lapanalysis/print/clsPrintBook.h"
#include "lapprograms/print/ChartTiling.h"
#include "lapprograms/print/basTelvanePrint.h"
#include "lapprograms/print/ctlClassList.h"
#include "lapprograms/print/frmPrint.h"
#include "lapprograms/print/frmPrintPreview.h"
#include "platform/ScriptedPrompt.h"
#include "support/PdfProbes.h"
#include "support/TemporaryHome.h"
#include "support/WindowScreenshot.h"
#include "widgets/ctlScrollPicture.h"

namespace {

using TelvanePrint::ChartTiling;
using TelvanePrint::frmPrint;
using TelvanePrint::frmPrintPreview;
namespace tp = TelvanePrint::basTelvanePrint;

// The sample is found through the environment, so ORVIK_SOURCE_DIR has to be set for tests that
// load it.
QString SampleLapFile() {
  return qEnvironmentVariable("ORVIK_SOURCE_DIR") +
         QStringLiteral("/samples/LapFiles/DemoEvent.lxm");
}

TEST(PrintCommandLineTest, SwitchesAreArgumentsOfTheirOwnAndTheRestIsThePath) {
  struct Case {
    QStringList arguments;
    int content;  // -1: no path, the program ends
    const char* path;
  };
  // What is not taken as a switch is joined with blanks into the path. A switch counts only as a
  // whole argument, in lower case, so the /l inside /home/alice/laps stays part of the path. With
  // both /l and /s given, /l sets the content and /s remains in the path. Quotes are removed only
  // as a pair around the joined text: two arguments split inside a quoted path come together
  // again, while a lone quote is kept.
  const Case cases[] = {
      {{"/l", "/home/alice/laps/a.lxm"}, 1, "/home/alice/laps/a.lxm"},
      {{"/home/alice/laps/a.lxm", "/l"}, 1, "/home/alice/laps/a.lxm"},
      {{"/srv/splits/s.lap"}, 0, "/srv/splits/s.lap"},
      {{"/s", "/srv/splits/s.lap"}, 2, "/srv/splits/s.lap"},
      {{"/a", "/usr/local/laps.lxm"}, 0, "/usr/local/laps.lxm"},
      {{"/A", "x.lxm"}, 0, "/A x.lxm"},
      {{"/l", "/s", "x.lxm"}, 1, "/s x.lxm"},
      {{"\"/home/alice/my", "laps.lxm\""}, 0, "/home/alice/my laps.lxm"},
      {{"\"/home/alice/my laps.lxm\""}, 0, "/home/alice/my laps.lxm"},
      {{"\"/home/alice/a.lxm"}, 0, "\"/home/alice/a.lxm"},
      {{"\""}, 0, "\""},
      {{}, -1, ""},
      {{"  "}, -1, ""},
      {{"/l"}, -1, ""},
  };
  for (const Case& c : cases) {
    const auto line = tp::ParseCommandLine(c.arguments);
    SCOPED_TRACE(c.arguments.join(u'|').toStdString());
    // Content -1 stands for a line without a usable path, which has to give no value at all rather
    // than an empty path.
    ASSERT_EQ(line.has_value(), c.content >= 0);
    if (!line) continue;
    EXPECT_EQ(line->contentNumber, c.content);
    EXPECT_EQ(line->lapFile, QLatin1String(c.path));
  }
}

TEST(PrintChartTilingTest, TilesGoAcrossWithOverlapThenDownUntilTheChartIsShown) {
  struct Case {
    // The share of the chart that one tile shows, across and down; 1 means that all of it fits.
    float width, height;
    QList<QPointF> tiles;
  };
  // Positions run from 0 to 1 over the part of the chart that does not fit. At width 0.3 a step
  // covers 0.3 less 5 percent, or 0.285, over a rest of 1 - 0.285 = 0.715, about 0.399. The tiles
  // then stand at 0, 0.399 and 0.797, and the fourth is held at 1 instead of 1.196. Going down
  // there is no overlap: half the height gives exactly the rows 0 and 1. Zero or negative sizes
  // give a single tile.
  const Case cases[] = {
      {1, 1, {{0, 0}}},
      {0.6f, 1, {{0, 0}, {1, 0}}},
      {0.3f, 1, {{0, 0}, {0.285f / 0.715f, 0}, {0.285f / 0.715f + 0.285f / 0.715f, 0}, {1, 0}}},
      {1, 0.5f, {{0, 0}, {0, 1}}},
      {0, 1, {{0, 0}}},
      {1, -1, {{0, 0}}},
  };
  for (const Case& c : cases) {
    ChartTiling tiling;
    QList<QPointF> tiles;
    // A new tiling already stands on its first tile, so the position is read before each call of
    // Next, which answers false once the chart is covered.
    do {
      tiles << QPointF(tiling.X(), tiling.Y());
      // Ends the test if Next never answers false, instead of looping for ever.
      ASSERT_LT(tiles.size(), 50);
    } while (tiling.Next(c.width, c.height));
    ASSERT_EQ(tiles.size(), c.tiles.size()) << c.width << "x" << c.height;
    for (qsizetype i = 0; i < tiles.size(); ++i) {
      // The tolerance takes up the rounding of the float steps.
      EXPECT_NEAR(tiles[i].x(), std::min(1.0, c.tiles[i].x()), 1e-4) << c.width << " tile " << i;
      EXPECT_NEAR(tiles[i].y(), c.tiles[i].y(), 1e-4) << c.width << " tile " << i;
    }
  }
}

// The sample lap file loaded by the program's start-up, printers that write
// PDF, scripted message boxes.
class PrintDialogTest : public ::testing::Test {
 protected:
  PrintDialogTest()
      : devices({{QStringLiteral("PDF A4"),
                  Platform::PrinterPaper::kPaperA4,
                  300,
                  QMarginsF(5, 5, 5, 5),
                  {}}},
                folder.filePath(QStringLiteral("out.pdf"))),
        installed(devices),
        prompts(prompt) {
    // The dialog is given no printer name by these tests, so the one fake printer is also made the
    // default.
    devices.defaultName = QStringLiteral("PDF A4");
  }
  // The window goes first, while the printers, prompt and library folder below still exist. The
  // guarded pointer is null if the window has already been destroyed, and deleting null does
  // nothing.
  ~PrintDialogTest() override { delete dialog.data(); }

  // Gives null when the program opens no window, so callers check the result before using it. The
  // fixture keeps the window for its destructor to delete.
  frmPrint* Start(const QStringList& arguments) {
    dialog = tp::Main(arguments);
    return dialog.data();
  }
  // Runs the queued job to its end.
  static void WaitForJob(frmPrint* window) {
    // The job advances only while events are processed. The limit on rounds lets a job that never
    // finishes reach the checks that follow instead of hanging the run.
    for (int i = 0; i < 10000 && window && window->IsJobRunning(); ++i)
      QApplication::processEvents();
  }
  QString Pdf() const { return folder.filePath(QStringLiteral("out.pdf")); }

  // Members are built in this order and destroyed in reverse. The folder must come before the
  // devices, which take their PDF path from it, and the devices and the prompt must each come
  // before the scoped object that installs them.
  TemporaryHome home;
  TelvaneTest::LibraryFolder library;
  QTemporaryDir folder;
  FakePrinterDevices devices;
  Platform::ScopedPrinterDevices installed;
  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt prompts;
  QPointer<frmPrint> dialog;
};

TEST_F(PrintDialogTest, AnEmptyLineASwitchAloneOrAnUnloadableFileOpensNoWindow) {
  // Four ways to end without a window: no arguments, a switch without a path, an upper-case switch
  // that becomes part of the path and so spoils it, and a file that does not exist.
  for (const QStringList& arguments :
       {QStringList(), QStringList({"/l"}), QStringList({"/A", SampleLapFile()}),
        QStringList({"/nowhere/x.lxm"})})
    EXPECT_EQ(Start(arguments), nullptr) << arguments.join(u' ').toStdString();
  EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty() ||
              std::none_of(QApplication::topLevelWidgets().begin(),
                           QApplication::topLevelWidgets().end(),
                           [](QWidget* w) { return qobject_cast<frmPrint*>(w) != nullptr; }));
}

TEST_F(PrintDialogTest, TheDialogOpensOnTheSwitchesContentWithEveryClassSelected) {
  frmPrint* window = Start({QStringLiteral("/l"), SampleLapFile()});
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->ContentList()->currentData().toInt(), 1);
  ASSERT_EQ(window->ContentList()->count(), frmPrint::kContentCount);
  // The position in this array is the content number. The combo box must keep the same order,
  // since the number is stored as item data and other tests select contents by index.
  const char* const keys[] = {"RES_META_CONTENTS_ANALYSIS",
                              "RES_META_CONTENTS_SPLITS",
                              "RES_META_CONTENTS_ELAPSE",
                              "RES_META_CONTENTS_RESULT",
                              "RES_META_CONTENTS_CHART_STANDARD",
                              "RES_META_CONTENTS_CHART_REALTIME",
                              "RES_META_CONTENTS_CHART_RELATIVE_110",
                              "RES_META_CONTENTS_CHART_RELATIVE_100",
                              "RES_META_CONTENTS_CHART_RELATIVE_130",
                              "RES_META_CONTENTS_CHART_SPEED_MISTAKE",
                              "RES_META_CONTENTS_CHART_SPEED_PHASE"};
  for (int i = 0; i < frmPrint::kContentCount; ++i) {
    EXPECT_EQ(window->ContentList()->itemText(i),
              Telvane2::basTelvaneCommon::GetResourceText(QLatin1String(keys[i])));
    EXPECT_EQ(window->ContentList()->itemData(i).toInt(), i);
  }
  TelvanePrint::ctlClassList* classes = window->ClassList();
  // The list holds the classes alone; shared courses are not offered for printing.
  ASSERT_EQ(classes->ListCount(), tp::LapRoot()->ClassCount());
  for (int i = 0; i < classes->ListCount(); ++i) EXPECT_TRUE(classes->Selected(i));
}

TEST_F(PrintDialogTest, EachContentSetsThePrinterSettingAndThePageBreakBox) {
  frmPrint* window = Start({SampleLapFile()});
  ASSERT_NE(window, nullptr);
  GridExtras::PrinterSetting* setting = window->Setting();
  struct Case {
    int content;
    bool separate, rows, cols;
    // 2 gives landscape sheets, as the chart test shows on the printed page; 1 is the other
    // orientation.
    int orientation;
    // Enabled and ticked are separate states: charts 4 and 10 tick the box but lock it, while
    // content 0 leaves it free and unticked.
    bool breakEnabled, breakTicked;
  };
  // The first case is the content the dialog opens with, so it checks the opening state. The rest
  // jump between tables and charts, so that a setting left over from the content before would
  // show.
  const Case cases[] = {
      {0, false, false, false, 1, true, false}, {4, true, true, false, 2, false, true},
      {1, false, false, false, 2, true, true},  {3, true, false, true, 1, true, true},
      {10, true, true, false, 2, false, true},  {2, false, false, false, 2, true, true}};
  for (const Case& c : cases) {
    window->ContentList()->setCurrentIndex(c.content);
    EXPECT_TRUE(setting->UseSizeSetting());
    EXPECT_TRUE(setting->UseOrientationSetting());
    EXPECT_TRUE(setting->UseZoomRatioSetting());
    EXPECT_EQ(setting->UseSeparateSetting(), c.separate) << c.content;
    EXPECT_EQ(setting->UseRowCountSetting(), c.rows) << c.content;
    EXPECT_EQ(setting->UseColCountSetting(), c.cols) << c.content;
    EXPECT_EQ(setting->Orientation(), c.orientation) << c.content;
    EXPECT_EQ(window->EachClassBox()->isEnabled(), c.breakEnabled) << c.content;
    EXPECT_EQ(window->EachClassBox()->isChecked(), c.breakTicked) << c.content;
    // Contents 0 to 2 do not split the sheet, so the counts have to be back at 1 even after a
    // chart or a result list was selected.
    if (c.content <= 2) {
      EXPECT_EQ(setting->RowCount(), 1);
      EXPECT_EQ(setting->ColCount(), 1);
    }
  }
}

TEST_F(PrintDialogTest, NoClassSelectedStopsTheJobAndTheWindowStays) {
  frmPrint* window = Start({SampleLapFile()});
  ASSERT_NE(window, nullptr);
  for (int i = 0; i < window->ClassList()->ListCount(); ++i)
    window->ClassList()->setSelected(i, false);
  // The answer has to be waiting before the click, because the message box is asked for while the
  // click is being handled.
  prompt.QueueAnswer(Platform::Prompt::Answer::Ok);
  window->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
  // Comparing the whole list also proves that the message came just once.
  EXPECT_EQ(prompt.MessageTexts(), QStringList({"Please select a class."}));
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(QFile::exists(Pdf()));
}

TEST_F(PrintDialogTest, ALibraryErrorDuringTheJobIsShownAndTheWindowStays) {
  frmPrint* window = Start({SampleLapFile()});
  ASSERT_NE(window, nullptr);
  // The printer goes away before the job: printing stops before it starts.
  FakePrinterDevices none({}, Pdf());
  // Replaces the fixture's printer after the dialog has opened with it. Declared after the devices
  // it installs, so it is undone before they are destroyed.
  Platform::ScopedPrinterDevices gone(none);
  prompt.QueueAnswer(Platform::Prompt::Answer::Ok);
  window->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
  WaitForJob(window);
  ASSERT_EQ(prompt.MessageTexts().size(), 1);
  EXPECT_FALSE(prompt.MessageTexts().first().isEmpty());
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(window->IsJobRunning());
  // After an error the button must work again, or the user could not retry from the same window.
  EXPECT_TRUE(window->findChild<QPushButton*>(QStringLiteral("cmdOK"))->isEnabled());
}

TEST_F(PrintDialogTest, OkPrintsTheSplitTableOfEverySelectedClassWithProgress) {
  frmPrint* window = Start({QStringLiteral("/l"), SampleLapFile()});
  ASSERT_NE(window, nullptr);
  TelvanePrint::ctlClassList* classes = window->ClassList();
  // The loop leaves entries 0 and 1 with the selection they opened with and keeps 4, so three
  // classes remain, with a gap between them.
  for (int i = 2; i < classes->ListCount(); ++i) classes->setSelected(i, i == 4);
  QList<int> percents;
  // Connected before the job starts, so that no percent is missed.
  QObject::connect(window, &frmPrint::Progress, [&](int percent) { percents << percent; });
  bool shot = false;
  // Takes one picture, at the first progress signal for which the progress window exists and the
  // saving succeeds.
  QObject::connect(window, &frmPrint::Progress, [&] {
    if (!shot && window->ProgressWindow())
      shot = SaveWindowScreenshot(*window->ProgressWindow(), "PrintProgress");
  });
  // Return on the dialog has to start printing just as its OK button does.
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(window, &enter);
  // The key only queues the job, so control is back here before it has finished and the locked
  // state of the window can be checked.
  EXPECT_TRUE(window->IsJobRunning());
  EXPECT_FALSE(window->findChild<QPushButton*>(QStringLiteral("cmdCancel"))->isEnabled());
  EXPECT_FALSE(window->close());  // no close in the middle of a job
  WaitForJob(window);
  // Three of the classes chosen: the percents climb to 100 and never past it.
  ASSERT_FALSE(percents.isEmpty());
  EXPECT_EQ(percents.last(), 100);
  EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
  // One of three classes done is 33 percent, two of three 67 after rounding.
  EXPECT_TRUE(percents.contains(33));
  EXPECT_TRUE(percents.contains(67));
  const QString text = TestSupport::PdfPageTexts(Pdf()).join(u' ');
  for (int i : {0, 1, 4}) {
    // List entries count from 0 but classes and runners from 1, so entry 4 is class 5, and the
    // first runner of each is looked for.
    QString name = tp::LapRoot()->ClassData(i + 1)->LapData(1)->RunnerName;
    // The blanks are taken out of this copy of the name before it is looked for in the PDF text.
    EXPECT_TRUE(text.contains(name.remove(u' '))) << i;
  }
  // Unlike after a failure, a finished job leaves no dialog on the screen.
  EXPECT_TRUE(dialog.isNull() || !dialog->isVisible());
}

TEST_F(PrintDialogTest, AChartPrintsItsTilesOnLandscapeSheets) {
  frmPrint* window = Start({SampleLapFile()});
  ASSERT_NE(window, nullptr);
  for (int i = 1; i < window->ClassList()->ListCount(); ++i)
    window->ClassList()->setSelected(i, false);
  // Index 4 is the standard chart, which sets landscape; the page check below depends on it.
  window->ContentList()->setCurrentIndex(4);
  window->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
  WaitForJob(window);
  ASSERT_GE(TestSupport::PdfPageCount(Pdf()), 1);
  const QImage sheet = TestSupport::RenderPdfPage(Pdf());
  EXPECT_GT(sheet.width(), sheet.height());
  // A blank landscape sheet would pass the size check, so something must also have been drawn.
  EXPECT_FALSE(TestSupport::InkBounds(sheet).isEmpty());
}

TEST_F(PrintDialogTest, APreviewThenItsPrintButtonPrintsTheSamePages) {
  frmPrint* window = Start({QStringLiteral("/l"), SampleLapFile()});
  ASSERT_NE(window, nullptr);
  for (int i = 1; i < window->ClassList()->ListCount(); ++i)
    window->ClassList()->setSelected(i, false);
  // The preview is modal: it is looked at and printed from inside, once it is up.
  QTimer watcher;
  // Set before the button is clicked, so that later ticks leave the preview alone and it is
  // printed from once.
  bool seen = false;
  QObject::connect(&watcher, &QTimer::timeout, [&] {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      auto* preview = qobject_cast<frmPrintPreview*>(top);
      if (!preview || !preview->isVisible() || seen) continue;
      seen = true;
      // One class of the split table fills one sheet; the page count of the PDF at the end has to
      // match.
      EXPECT_EQ(preview->InfoLabel()->text(), QStringLiteral("1 / 1"));
      EXPECT_EQ(preview->ZoomLabel()->text(), QStringLiteral("50%"));
      preview->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    }
  });
  // Has to run before the click below, which does not return while the modal preview is open.
  watcher.start(5);
  window->findChild<QPushButton*>(QStringLiteral("cmdPreview"))->click();
  WaitForJob(window);
  // Without this check a preview that never opened would leave the expectations inside the timer
  // unrun and unnoticed.
  EXPECT_TRUE(seen);
  ASSERT_TRUE(QFile::exists(Pdf()));
  EXPECT_EQ(TestSupport::PdfPageCount(Pdf()), 1);
}

// A book of `pages` pages, `rows` x `cols` a sheet, for the preview window.
std::shared_ptr<Telvane2::clsPrintBook> Book(int pages, int rows, int cols) {
  auto book = std::make_shared<Telvane2::clsPrintBook>();
  book->Init(QStringLiteral("PDF A4"), 9, 1, 10, 10, 10, 10, 1);
  // Rows times columns is the number of book pages on a sheet: 5 pages at 2 by 1 need 3 sheets,
  // the last half empty.
  book->SetSeparation(rows, cols, 10, 10);
  for (int page = 0; page < pages; ++page) {
    book->DrawBox(0, 0, 50, 50, 0xFF, 1, true);
    // Also called after the last page; the preview must not count the empty page this opens, so
    // one page still gives 1 / 1.
    book->NewPage();
  }
  return book;
}

TEST_F(PrintDialogTest, ThePreviewPagesSheetsAndStepsItsZoom) {
  struct Case {
    int pages, rows, cols;
    const char* first;
    int lastPage;
  };
  for (const Case& c :
       {Case{1, 1, 1, "1 / 1", 1}, Case{5, 2, 1, "1 / 3", 3}, Case{0, 1, 1, "0 / 0", 0}}) {
    // Each case gets a window of its own, and its labels and buttons are checked right after Open,
    // before it is shown.
    frmPrintPreview preview;
    preview.Open(Book(c.pages, c.rows, c.cols));
    auto* next = preview.findChild<QPushButton*>(QStringLiteral("cmdNext"));
    auto* back = preview.findChild<QPushButton*>(QStringLiteral("cmdBack"));
    EXPECT_EQ(preview.InfoLabel()->text(), QLatin1String(c.first));
    EXPECT_EQ(preview.LastPage(), c.lastPage);
    EXPECT_FALSE(back->isEnabled());
    EXPECT_EQ(next->isEnabled(), c.lastPage > 1);
    // A book without pages can be opened but not printed, so the button is off at 0 / 0.
    EXPECT_EQ(preview.findChild<QPushButton*>(QStringLiteral("cmdOK"))->isEnabled(),
              c.lastPage > 0);
    // Only the three-sheet book goes on, since paging needs more than one sheet.
    if (c.lastPage != 3) continue;
    preview.resize(800, 600);
    preview.show();
    EXPECT_TRUE(SaveWindowScreenshot(preview, QStringLiteral("PrintPreview50Sheet1")));
    next->click();
    next->click();
    EXPECT_EQ(preview.InfoLabel()->text(), QStringLiteral("3 / 3"));
    EXPECT_FALSE(next->isEnabled());
    EXPECT_TRUE(back->isEnabled());
    auto* larger = preview.findChild<QPushButton*>(QStringLiteral("cmdLarge"));
    auto* smaller = preview.findChild<QPushButton*>(QStringLiteral("cmdSmall"));
    QStringList zooms;
    // From the opening 50 percent two clicks reach 200, and the third must stay there.
    for (int i = 0; i < 3; ++i) {
      larger->click();
      zooms << preview.ZoomLabel()->text();
    }
    EXPECT_EQ(zooms, QStringList({"100%", "200%", "200%"}));
    EXPECT_TRUE(SaveWindowScreenshot(preview, QStringLiteral("PrintPreview200")));
    // Four clicks for three steps: 200, 100, 50, 25, and the last must stay at 25.
    smaller->click();
    smaller->click();
    smaller->click();
    smaller->click();
    EXPECT_EQ(preview.ZoomLabel()->text(), QStringLiteral("25%"));
    // A window of 1000 twips or less leaves the picture area as it was.
    const QRect area = preview.Picture()->geometry();
    // At 15 twips a pixel, 60 pixels are 900 twips, just under the limit; the height of 300 is
    // well above it, so the width alone decides.
    preview.resize(60, 300);
    EXPECT_EQ(preview.Picture()->geometry(), area);
    preview.resize(900, 700);
    // Above the limit the picture follows the window again, 8 pixels narrower than it.
    EXPECT_EQ(preview.Picture()->geometry().width(), 900 - 8);
  }
}

// A computer without a printer previews its sheets on an A4 page; only
// printing asks for a printer.
class PrintWithoutPrinterTest : public ::testing::Test {
 protected:
  // The same order rule as in the fixture above: folder, then devices, then the object that
  // installs them. The printer list is empty and no default is named. There is no dialog member,
  // so these tests delete their window themselves.
  TemporaryHome home;
  TelvaneTest::LibraryFolder library;
  QTemporaryDir folder;
  FakePrinterDevices devices{{}, folder.filePath(QStringLiteral("out.pdf"))};
  Platform::ScopedPrinterDevices installed{devices};
  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt prompts{prompt};
};

TEST_F(PrintWithoutPrinterTest, ThePreviewShowsTheSheetsOnADefaultPage) {
  QPointer<frmPrint> window = tp::Main({QStringLiteral("/l"), SampleLapFile()});
  ASSERT_NE(window, nullptr);
  for (int i = 1; i < window->ClassList()->ListCount(); ++i)
    window->ClassList()->setSelected(i, false);
  QTimer watcher;
  QString sheets;
  QSize page;
  QObject::connect(&watcher, &QTimer::timeout, [&] {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      auto* preview = qobject_cast<frmPrintPreview*>(top);
      // The text doubles as the flag: once it is filled, later ticks do nothing.
      if (!preview || !preview->isVisible() || !sheets.isEmpty()) continue;
      sheets = preview->InfoLabel()->text();
      // Read here because the preview is closed on the next line; the checks run after the modal
      // loop has ended.
      page = preview->Picture()->PictureBoxObject()->pixmap().size();
      preview->close();
    }
  });
  watcher.start(5);
  window->findChild<QPushButton*>(QStringLiteral("cmdPreview"))->click();
  for (int i = 0; i < 10000 && window && window->IsJobRunning(); ++i) QApplication::processEvents();
  EXPECT_EQ(sheets, QStringLiteral("1 / 1")) << prompt.MessageTexts().join(u'|').toStdString();
  // Previewing alone must not complain about the missing printer.
  EXPECT_TRUE(prompt.MessageTexts().isEmpty()) << prompt.MessageTexts().join(u'|').toStdString();
  ASSERT_FALSE(page.isEmpty());
  // The ratio of A4 in portrait is 210 / 297, about 0.707. Comparing ratios keeps the check free
  // of the zoom, and the tolerance allows for whole pixels.
  EXPECT_NEAR(double(page.width()) / page.height(), 210.0 / 297.0, 0.01);
  EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("out.pdf"))));
  delete window.data();
}

// Print in the preview of a computer without a printer says so and leaves
// the preview open as the user set it, to print again or cancel.
TEST_F(PrintWithoutPrinterTest, PrintInThePreviewSaysThereIsNoPrinterAndStaysInIt) {
  QPointer<frmPrint> window = tp::Main({QStringLiteral("/l"), SampleLapFile()});
  ASSERT_NE(window, nullptr);
  QTimer watcher;
  bool asked = false;
  bool stillOpen = false;
  QString zoom;
  QObject::connect(&watcher, &QTimer::timeout, [&] {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      auto* preview = qobject_cast<frmPrintPreview*>(top);
      if (!preview || !preview->isVisible() || asked) continue;
      asked = true;
      // Moves the zoom from 50 to 25 percent, a setting of the user's that must survive the failed
      // print.
      preview->findChild<QPushButton*>(QStringLiteral("cmdSmall"))->click();
      prompt.QueueAnswer(Platform::Prompt::Answer::Ok);
      preview->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
      // Gives a close that was only queued the chance to happen before visibility is read.
      QApplication::processEvents();
      stillOpen = preview->isVisible();
      zoom = preview->ZoomLabel()->text();
      EXPECT_TRUE(SaveWindowScreenshot(*preview, QStringLiteral("PrintPreviewNoPrinter")));
      // The preview stays open after the message, so the test has to close it or the click on
      // cmdPreview would never return.
      preview->close();
    }
  });
  watcher.start(5);
  window->findChild<QPushButton*>(QStringLiteral("cmdPreview"))->click();
  for (int i = 0; i < 10000 && window && window->IsJobRunning(); ++i) QApplication::processEvents();
  // Shows that the preview came up at all; the values compared below were filled inside the timer.
  ASSERT_TRUE(asked);
  EXPECT_EQ(prompt.MessageTexts(),
            QStringList{QStringLiteral("No printer is set up on this computer.")});
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(zoom, QStringLiteral("25%"));
  EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("out.pdf"))));
  delete window.data();
}

// Printing without a printer stops before its job, saying so in the
// language of the library's texts.
TEST_F(PrintWithoutPrinterTest, PrintingSaysInTheTextsLanguageThatThereIsNoPrinter) {
  const struct {
    QByteArray settings;
    QString text;
  } cases[] = {{"LANGUAGE=en\r\n", QStringLiteral("No printer is set up on this computer.")},
               {"LANGUAGE=ja\r\n", QStringLiteral("このコンピュータにはプリンタが設定されていません。")}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.settings.toStdString());
    // Puts a library folder with this language in place before the program starts; it lasts until
    // the end of the turn.
    const TelvaneTest::LibraryFolder texts(c.settings);
    QPointer<frmPrint> window = tp::Main({SampleLapFile()});
    ASSERT_NE(window, nullptr);
    // The prompt is shared by both turns and keeps its messages: the second turn starts with one
    // already there, and mid skips it.
    const qsizetype shown = prompt.MessageTexts().size();
    prompt.QueueAnswer(Platform::Prompt::Answer::Ok);
    window->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    for (int i = 0; i < 10000 && window && window->IsJobRunning(); ++i) QApplication::processEvents();
    EXPECT_EQ(prompt.MessageTexts().mid(shown), QStringList{c.text});
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("out.pdf"))));
    // Deleted while this turn's library folder still exists and before the next turn opens its own
    // window.
    delete window.data();
  }
}

TEST_F(PrintDialogTest, EscInThePreviewClosesItWithoutPrinting) {
  frmPrintPreview preview;
  // Opened directly and shown without a modal loop, so no timer is needed and the key can be sent
  // from here.
  preview.Open(Book(2, 1, 1));
  preview.show();
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&preview, &escape);
  EXPECT_FALSE(preview.isVisible());
  EXPECT_FALSE(QFile::exists(Pdf()));
}

TEST_F(PrintDialogTest, Screenshots) {
  frmPrint* window = Start({SampleLapFile()});
  ASSERT_NE(window, nullptr);
  window->show();
  // One content for each kind of page setup: a plain table, a result list split into columns and a
  // chart split into rows.
  for (const auto& [content, name] :
       {std::pair{0, "PrintDialogAnalysis"}, std::pair{3, "PrintDialogResult"},
        std::pair{4, "PrintDialogChart"}}) {
    window->ContentList()->setCurrentIndex(content);
    EXPECT_TRUE(SaveWindowScreenshot(*window, QLatin1String(name)));
  }
  // Entries 0 and 1 stay selected, so the picture shows selected and unselected classes together.
  for (int i = 2; i < window->ClassList()->ListCount(); ++i)
    window->ClassList()->setSelected(i, false);
  EXPECT_TRUE(
      SaveWindowScreenshot(*window->ClassList(), QStringLiteral("PrintClassListTwoSelected")));
}

}  // namespace
