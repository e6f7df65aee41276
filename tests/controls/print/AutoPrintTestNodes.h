#pragma once

#include <QApplication>
#include <QFile>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <vector>

#include "client/journal/clsChangesData.h"
#include "client/journal/clsLocalSystem.h"
#include "client/services/FakePrinterDevices.h"
#include "client/services/PrintTestBooks.h"
#include "client/services/clsAutoPrintService.h"
#include "client/services/clsPrintManager.h"
#include "client/services/clsServiceSystem.h"
#include "client/styles/StyleSelectionDefaults.h"
#include "client/styles/clsStyleData.h"
#include "common/DelimiterTokens.h"
#include "controls/shell/SampleEventNodes.h"
#include "platform/ModalDialogs.h"
#include "platform/ScriptedPrompt.h"
#include "support/OpenWindows.h"
#include "tests/client/system/CardManagerTestSupport.h"
#include "tests/controls/print/PrintTestStyles.h"

namespace OrvikClientCtrl2::AutoPrintWindowsTest {

using NetViewsTest::Program;
using NetViewsTest::WaitFor;

// The sample event's root "hq" (node A), which prints to a PDF printer and
// opens the windows, and the desk "desk2" (node B), whose journal records
// finishes and card reads; both with the delivered styles.
class AutoPrintNodes : public ShellTest::SampleEventNodes {
 protected:
  void SetUp() override {
    SampleEventNodes::SetUp();
    JoinDesk();
    ASSERT_TRUE(PrintTest::LoadTestStyles(root.clientSystem));
    desk->clientSystem.LocalSystemObject()->StyleDataObject()->SearchStyles();
    for (Program* node : {&root, desk.get()})
      OrvikClient2::ApplySelectionDefaults(*node->clientSystem.LocalSystemObject()->StyleDataObject(),
                                           *node->clientSystem.DataSystemObject());
    printers.defaultName = QStringLiteral("PDF");
    QObject::connect(root.clientSystem.LocalSystemObject()->PrintManagerObject(),
                     &OrvikClient2::clsPrintManager::Printed, &mainWindow,
                     [this](const auto&, const QString&) { ++printed; });
  }
  void TearDown() override {
    for (const auto& window : windows) delete window.data();
  }

  OrvikClient2::clsAutoPrintService& Service() {
    return *root.clientSystem.ServiceSystemObject()->AutoPrintServiceObject();
  }
  // A window the opener shows on the root, once its initialisation has run.
  template <class Window>
  Window* Open(const std::function<void()>& open) {
    Window* window = TestSupport::NewOpenWindow<Window>(open);
    if (!window) return nullptr;
    windows.emplace_back(window);
    // Some openers initialise the window once the events waiting have run.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    return window;
  }
  // On the desk: a finish, then a card read at `computer`.
  void FinishAndRead(const char* runner, const char* result, const char* computer) {
    const QString id = QString::fromLatin1(runner);
    OrvikClient2::clsChangesData& journal = Journal(*desk);
    journal.AddGotPrimaryTime(id, QString::fromLatin1(result), 45 * 60 * ShellTest::kSecond, 0,
                              -1.0, 0);
    journal.AddStock(QStringLiteral("MAIN"), QStringLiteral("RUNNER_CARD_DATA"),
                     QStringList{id, QStringLiteral("CARD_") + id, QString::fromLatin1(computer)}
                         .join(Common::DelimiterTokens::kItemDelimiter));
    SendAndWaitForBatch(*desk);
    // The root's own replay and its print queue, one sheet per tick.
    WaitFor([this] { return Service().WaitingJobCount() == 0; });
  }
  // Printouts of the root until nothing more comes.
  int PrintedSettled() {
    int last = -1;
    while (last != printed) {
      last = printed;
      WaitFor([&] { return printed != last; }, 1500);
    }
    return printed;
  }
  // A text box given the focus selects its whole text.
  static bool SelectsAllOnFocus(QLineEdit* box) {
    box->deselect();
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(box, &in);
    QCoreApplication::processEvents();
    return !box->text().isEmpty() && box->selectedText() == box->text();
  }
  QString PrintedText() const {
    return QFile::exists(pdf) ? ::PrintTestBooks::PdfPageTexts(pdf).join(u'\n')
                              : QString();
  }

  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt promptScope{prompt};
  Platform::ScriptedModalDialogs modal;
  Platform::ScopedModalDialogs modalScope{modal};
  OrvikClient2::CardManagerTest::RecordedSounds sounds;
  QTemporaryDir output;
  QString pdf = output.filePath(QStringLiteral("printed.pdf"));
  ::FakePrinterDevices printers{
      {{QStringLiteral("PDF"), Platform::PrinterPaper::kPaperA4, 150, {}, {}}}, pdf};
  Platform::ScopedPrinterDevices printerScope{printers};
  int printed = 0;
  std::vector<QPointer<QWidget>> windows;
};

}  // namespace OrvikClientCtrl2::AutoPrintWindowsTest
