/*
 * Prints from a desk joined to a root over loopback and checks what arrives on the root: a log
 * line, a print history entry and the chosen style options. The export finishes inside the button
 * click, so the PDF is checked at once, while whatever crosses to the root is waited for with
 * WaitFor. Small helpers read a node's data objects and log, and the fixture puts scripted
 * prompts, dialogs and printers in place before a window opens. The test is one sequence, whose
 * later steps build on the options and history left by the first print.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

#include "client/entities/clsPersonalData.h"
#include "client/journal/clsOperationData.h"
#include "client/services/clsConditionData.h"
#include "common/CbasGeneralText.h"
#include "controls/print/ctlExport.h"
#include "controls/print/ctlPrinterSetting.h"
#include "controls/print/ctlStyleSelect.h"
#include "controls/print/frmPrintExport.h"
#include "controls/print/frmPrintPreview.h"
#include "controls/shell/SampleEventNodes.h"
#include "controls/shell/basClientControlWindows.h"
#include "support/OpenWindows.h"
#include "tests/controls/print/ExportTestFixture.h"

namespace OrvikClientCtrl2 {
namespace {

using NetViewsTest::Program;
using NetViewsTest::WaitFor;

// The data system hands out its objects by role under a common type, so the cast picks the
// concrete class. The role must already be filled with that class, because the result is
// dereferenced directly.
OrvikClient2::clsPersonalData& PersonalOf(Program& node) {
  return *dynamic_cast<OrvikClient2::clsPersonalData*>(
      node.clientSystem.DataSystemObject()->DataObject(OrvikClient2::DataObjectRole::Personal));
}

const OrvikClient2::clsConditionData& ConditionsOf(Program& node) {
  return *dynamic_cast<OrvikClient2::clsConditionData*>(
      node.clientSystem.DataSystemObject()->DataObject(OrvikClient2::DataObjectRole::Condition));
}

// The sample event's root ("hq", node B) and a desk ("desk2", node A) on
// loopback, both with the delivered styles; the desk prints to a PDF printer.
class ExportNodesTest : public ShellTest::SampleEventNodes {
 protected:
  // The order counts: the desk has to join before its styles can be loaded, and both style tables
  // have to be filled before the selection defaults are applied to them. LoadTestStyles is given
  // the desk's client system alone, so the root runs SearchStyles for itself in the loop.
  void SetUp() override {
    SampleEventNodes::SetUp();
    JoinDesk();
    ASSERT_TRUE(PrintTest::LoadTestStyles(desk->clientSystem));
    for (Program* node : {&root, desk.get()}) {
      if (node == &root) node->clientSystem.LocalSystemObject()->StyleDataObject()->SearchStyles();
      OrvikClient2::ApplySelectionDefaults(*node->clientSystem.LocalSystemObject()->StyleDataObject(),
                                           *node->clientSystem.DataSystemObject());
    }
  }
  static ctlExport& PanelOf(frmPrintExport* window) { return *window->Panel(); }
  frmPrintExport* PrintWindowOn(Program& node) {
    frmPrintExport* window = TestSupport::NewOpenWindow<frmPrintExport>(
        [&] { basClientControl::ShowPrintExportWindow(&node.clientSystem, QString(), QString(), 0); });
    // Null when the call opened no new window; callers assert on that.
    if (window) windows.emplace_back(window);
    return window;
  }
  // Relies on the list showing the styles in the order of StyleTable. The table counts from 1 and
  // the list from 0, so item 3 is row 2. An unknown key leaves the selection as it was, which is
  // why the first use checks CurrentStyleObjectId afterwards.
  static void Choose(ctlExport& panel, const char* styleKey, Program& node) {
    const auto styles = node.clientSystem.StyleTable(QStringLiteral("print"), QStringLiteral("all"));
    for (int row = 0; row < styles.Count(); ++row)
      if (styles.Item(row + 1)->ObjectId == QLatin1String(styleKey))
        panel.StyleList()->setCurrentRow(row);
  }
  // The computer name is compared in upper case, so the caller passes "DESK2" for the desk
  // "desk2". The text must equal the whole description.
  static bool HasLogLine(Program& node, const QString& computer, const QString& text) {
    for (const auto& item : node.clientSystem.OperationDataObject()->LogList())
      if (Common::CbasGeneral::UpperCaseAscii(item.ComputerName) == computer &&
          item.Description == text)
        return true;
    return false;
  }

  // Declaration order matters from here on: a scope refers to the object before it and must be
  // destroyed first, and the initialiser of pdf reads output.
  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt promptScope{prompt};
  Platform::ScriptedModalDialogs modal;
  Platform::ScopedModalDialogs modalScope{modal};
  QTemporaryDir output;
  QString pdf = output.filePath(QStringLiteral("printed.pdf"));
  ExportTest::CountingPrinters printers{
      {{QStringLiteral("PDF"), Platform::PrinterPaper::kPaperA4, 150, {}, {}}}, pdf};
  Platform::ScopedPrinterDevices printerScope{printers};
  // The windows opened without an owner, closed before the nodes go.
  std::vector<QPointer<QWidget>> windows;

  void TearDown() override {
    // A window that has already closed itself has left a null QPointer, and deleting null does
    // nothing.
    for (const auto& window : windows) delete window.data();
  }
};

TEST_F(ExportNodesTest, APrintOnOneNodeReachesTheOtherAsHistoryLogAndOptions) {
  // An option is stored under the style's key followed by the option's name, so this style's
  // options end in "_order" and "_splits".
  const QString optionKey =
      QStringLiteral("STYLE_OPTION_") + QLatin1String(ExportTest::kPointsList) + QStringLiteral("_");
  const QString orderKey = optionKey + QStringLiteral("order");
  const QString splitsKey = optionKey + QStringLiteral("splits");
  // Each addition to the root's personal data: were the two options apart?
  OrvikClient2::clsPersonalData& rootPersonal = PersonalOf(root);
  int additionsWithOneOption = 0;
  QObject::connect(&rootPersonal, &OrvikClient2::clsPersonalData::Refreshed, [&] {
    const bool order = rootPersonal.GlobalItemValue(orderKey, QString()) == QLatin1String("name");
    const bool splits = rootPersonal.GlobalItemValue(splitsKey, QString()) == QLatin1String("true");
    // After an addition that brings both options the two flags are equal. They differ only while
    // one value has arrived without the other.
    if (order != splits) ++additionsWithOneOption;
  });

  frmPrintExport* window = PrintWindowOn(*desk);
  ASSERT_NE(window, nullptr);
  ctlExport& panel = PanelOf(window);
  Choose(panel, ExportTest::kPointsList, *desk);
  ASSERT_EQ(panel.CurrentStyleObjectId(), QString::fromLatin1(ExportTest::kPointsList));
  ctlStyleSelect& select = *panel.SelectPanel();
  // Index 1 of the first option is the entry shown as "By name", which is stored as "name"; the
  // click on the second option is stored as "true".
  select.Option(0).combo->setCurrentIndex(1);
  select.Option(1).check->click();
  select.PrinterControl()->setPrinterName(QStringLiteral("PDF"));
  panel.ExportButton()->click();
  ASSERT_TRUE(QFile::exists(pdf));

  // Log and history are compared in upper case, hence not "desk2".
  const QString deskName = QStringLiteral("DESK2");
  ASSERT_TRUE(WaitFor([&] {
    return HasLogLine(root, deskName, QStringLiteral("Print Result list with points"));
  }));
  ASSERT_TRUE(WaitFor([&] { return ConditionsOf(root).PrintResultHistoryList().size() == 1; }));
  // A history entry starts with the name of the computer that printed, followed by a comma.
  EXPECT_TRUE(Common::CbasGeneral::UpperCaseAscii(ConditionsOf(root).PrintResultHistoryList().first())
                  .startsWith(deskName + u','));
  ASSERT_TRUE(WaitFor([&] {
    return rootPersonal.GlobalItemValue(splitsKey, QString()) == QLatin1String("true");
  }));
  EXPECT_EQ(rootPersonal.GlobalItemValue(orderKey, QString()), QStringLiteral("name"));
  EXPECT_EQ(additionsWithOneOption, 0) << "both options travel in one addition";
  EXPECT_EQ(desk->clientSystem.ExportStyleDefaultObjectId(QStringLiteral("print"), QStringLiteral("all")),
            QString::fromLatin1(ExportTest::kPointsList));

  // The root keeps its own default and shows the desk's options for that style.
  frmPrintExport* onRoot = PrintWindowOn(root);
  ASSERT_NE(onRoot, nullptr);
  EXPECT_EQ(PanelOf(onRoot).CurrentStyleObjectId(), QString::fromLatin1(ExportTest::kResultList))
      << "the desk's default is the desk's own";
  Choose(PanelOf(onRoot), ExportTest::kPointsList, root);
  EXPECT_EQ(PanelOf(onRoot).SelectPanel()->Option(0).combo->currentText(), QStringLiteral("By name"));
  EXPECT_TRUE(PanelOf(onRoot).SelectPanel()->Option(1).check->isChecked());

  PanelOf(onRoot).CloseButton()->click();
  // A closed window is deleted through a posted event, which is delivered here so that it is gone
  // before the next one is requested.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  // A preview printed from its window records no print history.
  frmPrintExport* again = PrintWindowOn(*desk);
  ASSERT_NE(again, nullptr);
  Choose(PanelOf(again), ExportTest::kResultList, *desk);
  PanelOf(again).SelectPanel()->PrinterControl()->setPrinterName(QStringLiteral("PDF"));
  // The preview is modal and runs inside the click below, so its answer has to be queued first.
  modal.QueueAction([](QDialog& dialog) {
    if (auto* preview = qobject_cast<frmPrintPreview*>(&dialog)) preview->OkButton()->click();
  });
  PanelOf(again).PreviewButton()->click();
  EXPECT_EQ(modal.UnscriptedCount(), 0);
  // The full match matters: the earlier line "Print Result list with points" is already in the
  // root's log and must not satisfy this wait.
  ASSERT_TRUE(WaitFor([&] { return HasLogLine(root, deskName, QStringLiteral("Print Result list")); }));
  Journal(*desk).FlashStock();
  // The one entry is that of the first, direct print. The log line awaited above shows that the
  // second print did take place.
  EXPECT_EQ(ConditionsOf(root).PrintResultHistoryList().size(), 1);
  EXPECT_EQ(ConditionsOf(*desk).PrintResultHistoryList().size(), 1);
}

}  // namespace
}  // namespace OrvikClientCtrl2
