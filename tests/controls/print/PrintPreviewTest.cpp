/*
 * Tests the print preview window from the style that starts it to the pages that reach the
 * printer. A test queues the user's actions with InPreview and then calls Preview, which applies a
 * style; the print manager signals ShowPreview, and the fixture passes that to the handshake. The
 * handshake opens the modal window, the queued action runs inside it, and the resulting flag
 * decides whether the book is printed to a PDF file. Actions must be queued before the call, since
 * it returns only after the window has closed. The PDF outlives a call, so a test that prints
 * again removes it first.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <functional>

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsLocalSystem.h"
#include "client/services/FakePrinterDevices.h"
#include "client/services/PrintTestBooks.h"
#include "client/services/clsPrintManager.h"
#include "client/styles/clsStyleData.h"
#include "client/styles/clsXmlData.h"
#include "client/system/ClientSystemTestSupport.h"
#include "client/system/clsClientSystem.h"
#include "controls/print/PrintPreviewHandshake.h"
#include "controls/print/frmPrintPreview.h"
#include "platform/ModalDialogs.h"
#include "platform/ScriptedPrompt.h"
#include "support/DemoEventCopy.h"
#include "support/InstalledTexts.h"
#include "support/TemporaryHome.h"
#include "support/WindowScreenshot.h"
#include "tests/controls/print/PrintTestStyles.h"
#include "widgets/ctlFloatButton.h"
#include "widgets/ctlScrollPicture.h"

namespace OrvikClientCtrl2 {
namespace {

using OrvikClient2::clsStyleItem;
using Platform::ScopedPrinterDevices;
namespace ClientSystemTest = OrvikClient2::ClientSystemTest;

// Keys for StyleItem. The start list runs to at least three pages, while the sheet for one
// competitor fits on one.
const char kStartList[] = "STYLE_all_print_start-list_Start list";
const char kSheet[] = "STYLE_competitor_print_personal-report_Competitor sheet";

// Tells whether the control itself was hidden, whatever the state of its window.
bool Shown(const QWidget* control) {
  return !control->isHidden();
}

// The sample event on a root whose style table holds the delivered styles;
// printing goes to a PDF printer. A host window answers the print manager's
// previews with the handshake, and what its user does in the preview window
// is scripted.
class PrintPreviewTest : public ::testing::Test {
 protected:
  // The event has to be in the folder before the root starts on it, and the styles go into the
  // table of the started system. If a step fails, gtest skips the test body.
  void SetUp() override {
    ASSERT_FALSE(TestSupport::CopyDemoEvent(folder.path()).isEmpty());
    ASSERT_TRUE(ClientSystemTest::StartRoot(clientSystem, folder.path()));
    ASSERT_TRUE(PrintTest::LoadTestStyles(clientSystem));
    // The answer goes back through the reference arguments. That works because a lambda connected
    // without a context object runs inside the emit, before the print manager reads them.
    QObject::connect(
        clientSystem.LocalSystemObject()->PrintManagerObject(),
        &OrvikClient2::clsPrintManager::ShowPreview,
        [this](const std::shared_ptr<OrvikClient2::clsPrintBook>& book, QString& device,
               int32_t& paper, int32_t& copies, bool& executePrint, QString&) {
          ++previews;
          PrintPreviewHandshake::Answer(&host, &clientSystem, book, device, paper, copies,
                                        executePrint);
        });
  }
  // Previews the style for the target; true when it was printed.
  bool Preview(const char* styleKey, const QString& target = QString()) {
    clsStyleItem* style =
        clientSystem.LocalSystemObject()->StyleDataObject()->StyleItem(QLatin1String(styleKey));
    // An unknown key returns false just as a cancelled preview does, so tests expecting false also
    // check that a window was opened.
    if (!style) return false;
    // Has to match the device name given to the fake printers below.
    style->PrinterDeviceName = QStringLiteral("PDF");
    return clientSystem.XmlDataObject()->ApplyStyle(style, target, true, true);
  }
  // Queues one action for one window. It runs while Preview is still on the stack, so it may
  // capture the test's locals by reference. A failed ASSERT_ inside ends only the action, not the
  // test.
  void InPreview(std::function<void(frmPrintPreview&)> action) {
    modal.QueueAction([action](QDialog& dialog) {
      auto* preview = qobject_cast<frmPrintPreview*>(&dialog);
      ASSERT_NE(preview, nullptr);
      action(*preview);
    });
  }
  // No file counts as no pages, so a call that printed nothing gives 0 once the old file is
  // removed.
  int PrintedPages() const {
    return QFile::exists(pdf) ? static_cast<int>(PrintTestBooks::PdfPageTexts(pdf).size()) : 0;
  }
  // Data tables count from 1. The id is the target that a competitor style needs.
  QString FirstRunner() const {
    return clientSystem.DataSystemObject()->MainDataObject()->RunnerDataTable()->Item(1)->ObjectId();
  }

  // The order of the members matters. The home folder, texts, prompt and dialog scopes are in
  // place before the client system is built and are destroyed after it.
  TemporaryHome home;
  InstalledTexts texts;
  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt promptScope{prompt};
  Platform::ScriptedModalDialogs modal;
  Platform::ScopedModalDialogs modalScope{modal};
  ClientSystemTest::RecordingClientWindows windows;
  QTemporaryDir folder;
  // Built from folder and handed on to printers, so it has to stand between the two.
  QString pdf = folder.filePath(QStringLiteral("printed.pdf"));
  FakePrinterDevices printers{{{QStringLiteral("PDF"), Platform::PrinterPaper::kPaperA4, 150, {}, {}}},
                              pdf};
  Platform::ScopedPrinterDevices printerScope{printers};
  OrvikClient2::clsClientSystem clientSystem;
  QWidget host;
  int previews = 0;
};

// At 50% neither end of the zoom range is reached, so both zoom buttons show, while a single page
// leaves nothing to turn to.
TEST_F(PrintPreviewTest, AOnePageBookShowsNoPageButtons) {
  InPreview([](frmPrintPreview& preview) {
    EXPECT_EQ(preview.InfoLabel()->text(), QStringLiteral("1 / 1"));
    EXPECT_EQ(preview.ZoomLabel()->text(), QStringLiteral("50%"));
    EXPECT_FALSE(Shown(preview.NextButton()));
    EXPECT_FALSE(Shown(preview.BackButton()));
    EXPECT_TRUE(Shown(preview.LargeButton()));
    EXPECT_TRUE(Shown(preview.SmallButton()));
    EXPECT_FALSE(preview.PreviewPicture()->PictureBoxObject()->pixmap().isNull());
    preview.CancelButton()->click();
  });
  EXPECT_FALSE(Preview(kSheet, FirstRunner()));
  EXPECT_EQ(previews, 1);
  // No window came up without an action, so the checks above really ran.
  EXPECT_EQ(modal.UnscriptedCount(), 0);
  EXPECT_EQ(PrintedPages(), 0);
}

TEST_F(PrintPreviewTest, ZoomStepsKeepThePageAndHideTheirButtonAtTheEnds) {
  InPreview([](frmPrintPreview& preview) {
    // Takes the total after the separator: "1 / 5" gives "5".
    const QString pages = preview.InfoLabel()->text().section(QStringLiteral(" / "), 1);
    ASSERT_GE(pages.toInt(), 3) << "a start list of several pages";
    preview.NextButton()->Click();
    EXPECT_EQ(preview.InfoLabel()->text(), QStringLiteral("2 / ") + pages);
    EXPECT_TRUE(Shown(preview.BackButton()));
    const QLabel* picture = preview.PreviewPicture()->PictureBoxObject();
    // The width at 50%, the measure for the 200% step below.
    const int halfWidth = picture->width();
    // The steps build on each other, starting from 50% on page 2. A zoom button disappears only at
    // its own end: the large one at 200%, the small one at 25%.
    const struct {
      ctlFloatButton* button;
      const char* zoom;
      bool largeShown;
      bool smallShown;
    } steps[] = {
        {preview.LargeButton(), "100%", true, true},
        {preview.LargeButton(), "200%", false, true},
        {preview.SmallButton(), "100%", true, true},
        {preview.SmallButton(), "50%", true, true},
        {preview.SmallButton(), "25%", true, false},
    };
    for (const auto& step : steps) {
      emit step.button->Click();
      SCOPED_TRACE(step.zoom);
      EXPECT_EQ(preview.ZoomLabel()->text(), QLatin1String(step.zoom));
      EXPECT_EQ(Shown(preview.LargeButton()), step.largeShown);
      EXPECT_EQ(Shown(preview.SmallButton()), step.smallShown);
      EXPECT_EQ(preview.CurrentPage(), 2) << "zooming keeps the page";
      if (QLatin1String(step.zoom) == QLatin1String("200%")) {
        // From 50% to 200% is a factor of four; the tolerance of 4 pixels allows for rounding.
        EXPECT_NEAR(picture->width(), 4 * halfWidth, 4);
        EXPECT_TRUE(SaveWindowScreenshot(preview, QStringLiteral("PrintPreviewPage2At200")));
      }
    }
    // The button is hidden at 25%, but its signal can still be sent, and the zoom must then stay
    // where it is.
    emit preview.SmallButton()->Click();
    EXPECT_EQ(preview.Zoom(), frmPrintPreview::kSmallestZoom) << "no step below 25 per cent";
    emit preview.LargeButton()->Click();
    EXPECT_EQ(preview.ZoomLabel()->text(), QStringLiteral("50%"));
    EXPECT_TRUE(SaveWindowScreenshot(preview, QStringLiteral("PrintPreviewPage2At50")));
    preview.close();
  });
  EXPECT_FALSE(Preview(kStartList));
  EXPECT_EQ(previews, 1);
  EXPECT_EQ(modal.UnscriptedCount(), 0);
}

TEST_F(PrintPreviewTest, PrintThisPagePrintsTheOnePageShownAndStaysOpen) {
  // Filled inside the first preview and compared with the whole book after the second.
  QString third;
  InPreview([&](frmPrintPreview& preview) {
    emit preview.NextButton()->Click();
    emit preview.NextButton()->Click();
    ASSERT_EQ(preview.CurrentPage(), 3);
    preview.PrintThisButton()->click();
    EXPECT_TRUE(preview.isVisible()) << "the preview stays open";
    EXPECT_EQ(PrintedPages(), 1);
    if (QFile::exists(pdf)) third = PrintTestBooks::PdfPageTexts(pdf).value(0);
    preview.CancelButton()->click();
  });
  EXPECT_FALSE(Preview(kStartList)) << "cancelled afterwards: the book is not printed";
  // Still the one page printed from inside the window; cancelling added nothing.
  EXPECT_EQ(PrintedPages(), 1);
  // The whole book, printed after all, holds that page as its third.
  QFile::remove(pdf);
  InPreview([](frmPrintPreview& preview) { preview.OkButton()->click(); });
  ASSERT_TRUE(Preview(kStartList));
  const QStringList pages = PrintTestBooks::PdfPageTexts(pdf);
  ASSERT_GE(pages.size(), 3);
  // Index 2 is the third page. The same text shows that the single print took the page on show and
  // not the first.
  EXPECT_EQ(pages.at(2), third);
}

// Print answers "OK" and the whole book is printed; Cancel and the close box
// answer nothing, and the host's handshake then prints nothing.
TEST_F(PrintPreviewTest, OnlyPrintMakesTheHostPrint) {
  struct Case {
    const char* name;
    std::function<void(frmPrintPreview&)> act;  // empty: the close box
    bool printed;
  };
  const Case cases[] = {
      {"print", [](frmPrintPreview& preview) { preview.OkButton()->click(); }, true},
      {"cancel", [](frmPrintPreview& preview) { preview.CancelButton()->click(); }, false},
      {"close box", {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, the page printed by the first case would still be counted in the two that
    // print nothing.
    QFile::remove(pdf);
    // With no action queued, the scripted dialogs end the window themselves, which stands for the
    // close box.
    if (c.act) InPreview(c.act);
    EXPECT_EQ(Preview(kSheet, FirstRunner()), c.printed);
    EXPECT_EQ(PrintedPages(), c.printed ? 1 : 0);
  }
  EXPECT_EQ(modal.Shown(),
            (QStringList{"frmPrintPreview", "frmPrintPreview", "frmPrintPreview"}));
}

// Calls the handshake directly, without the print manager and with an empty book, so only the flag
// is tested and nothing is printed.
TEST_F(PrintPreviewTest, TheHandshakeAlonePutsTheAnswerInTheFlag) {
  const auto book = std::make_shared<OrvikClient2::clsPrintBook>();
  for (bool print : {true, false}) {
    InPreview([print](frmPrintPreview& preview) {
      (print ? preview.OkButton() : preview.CancelButton())->click();
    });
    // Starts as false in each round, so true can come only from the OK button.
    bool executePrint = false;
    PrintPreviewHandshake::Answer(&host, &clientSystem, book, QString(), 0, 1, executePrint);
    EXPECT_EQ(executePrint, print);
  }
  EXPECT_TRUE(host.findChildren<frmPrintPreview*>().isEmpty()) << "each window goes with its call";
}

TEST_F(PrintPreviewTest, AWindowOfAThousandTwipsOrLessKeepsThePicture) {
  InPreview([](frmPrintPreview& preview) {
    preview.resize(800, 600);
    const QRect laidOut = preview.PreviewPicture()->geometry();
    // The picture keeps 4 pixels free at the left, right and bottom and starts at 34 from the top:
    // 4 + 792 + 4 = 800 and 34 + 562 + 4 = 600.
    EXPECT_EQ(laidOut, QRect(4, 34, 800 - 8, 600 - 38));
    // At 15 twips to the pixel, 66 pixels are 990 twips, just under the limit of 1000. One small
    // side is enough to leave the picture alone, so width, height and both together are tried,
    // each against the layout from 800 by 600.
    for (const QSize small : {QSize(66, 400), QSize(400, 66), QSize(60, 60)}) {
      preview.resize(small);
      EXPECT_EQ(preview.PreviewPicture()->geometry(), laidOut) << small.width() << "x" << small.height();
    }
    preview.close();
  });
  Preview(kSheet, FirstRunner());
  // The checks sit inside the action, so this makes sure that the window was opened, and just
  // once.
  EXPECT_EQ(modal.Shown(), QStringList{"frmPrintPreview"});
}

}  // namespace
}  // namespace OrvikClientCtrl2
