#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>

#include "client/data/clsDataSystem.h"
#include "client/journal/clsLocalSystem.h"
#include "client/services/FakePrinterDevices.h"
#include "client/services/PrintTestBooks.h"
#include "client/styles/StyleSelectionDefaults.h"
#include "client/styles/clsStyleData.h"
#include "client/system/ClientSystemTestSupport.h"
#include "client/system/clsClientSystem.h"
#include "controls/shell/SelectionCheckList.h"
#include "platform/ModalDialogs.h"
#include "platform/ScriptedPrompt.h"
#include "support/DemoEventCopy.h"
#include "support/InstalledTexts.h"
#include "support/TemporaryHome.h"
#include "tests/controls/print/PrintTestStyles.h"

namespace OrvikClientCtrl2::ExportTest {

inline constexpr char kResultList[] = "STYLE_all_print_result-list_Result list";
inline constexpr char kPointsList[] = "STYLE_all_print_result-list_Result list with points";
inline constexpr char kStartList[] = "STYLE_all_print_start-list_Start list";
inline constexpr char kResultFile[] = "STYLE_all_file_result-list_Result list (XML)";
inline constexpr char kCompetitorList[] = "STYLE_competitors_print_start-list_Competitor list";

// PDF printers that remember which of them printed how often.
class CountingPrinters : public FakePrinterDevices {
 public:
  using FakePrinterDevices::FakePrinterDevices;
  void MakeCurrent(int position) override {
    FakePrinterDevices::MakeCurrent(position);
    chosen << currentName;
  }
  // The device of every page run sent, in order.
  QStringList chosen;
};

// Leaves a text box as the focus moving on does.
inline void LeaveBox(QLineEdit* box) {
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(box, &out);
}

// The rows of a check list and which of them are checked.
inline QListWidget* Rows(SelectionCheckList* list) {
  return list->findChild<QListWidget*>();
}
inline QStringList RowTexts(SelectionCheckList* list, bool checkedOnly = false) {
  QStringList texts;
  const QListWidget* rows = Rows(list);
  for (int row = 0; row < rows->count(); ++row)
    if (!checkedOnly || rows->item(row)->checkState() == Qt::Checked)
      texts << rows->item(row)->text();
  return texts;
}
inline void SetChecked(SelectionCheckList* list, const QString& text, bool checked) {
  for (QListWidgetItem* item : Rows(list)->findItems(text, Qt::MatchExactly))
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

// The sample event on a root whose style table holds the delivered styles,
// their selection lists prepared as after loading the event; printing goes
// to two PDF printers, and prompts and modal windows are scripted.
class SampleEventPrinting : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(TestSupport::CopyDemoEvent(folder.path()).isEmpty());
    ASSERT_TRUE(OrvikClient2::ClientSystemTest::StartRoot(clientSystem, folder.path()));
    clientSystem.ChangeMainForm(&mainWindow);
    ASSERT_TRUE(PrintTest::LoadTestStyles(clientSystem));
    OrvikClient2::ApplySelectionDefaults(*StyleData(), *clientSystem.DataSystemObject());
    printers.paperLists.insert(QStringLiteral("PDF"),
                               {{Platform::PrinterPaper::kPaperA4,
                                 Platform::PrinterPaper::kPaperA5},
                                {QStringLiteral("A4"), QStringLiteral("A5")}});
    printers.defaultName = QStringLiteral("PDF");
  }
  OrvikClient2::clsStyleData* StyleData() {
    return clientSystem.LocalSystemObject()->StyleDataObject();
  }
  std::shared_ptr<OrvikClient2::clsStyleItem> Style(const char* key) {
    const auto* found = StyleData()->Table().Find(QString::fromUtf8(key));
    return found ? *found : nullptr;
  }
  QString PrintedText() const {
    return QFile::exists(pdf) ? PrintTestBooks::PdfPageTexts(pdf).join(u'\n').simplified()
                              : QString();
  }

  TemporaryHome home;
  InstalledTexts texts;
  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt promptScope{prompt};
  Platform::ScriptedModalDialogs modal;
  Platform::ScopedModalDialogs modalScope{modal};
  OrvikClient2::ClientSystemTest::RecordingClientWindows windows;
  QTemporaryDir folder;
  QString pdf = folder.filePath(QStringLiteral("printed.pdf"));
  CountingPrinters printers{
      {{QStringLiteral("PDF"), Platform::PrinterPaper::kPaperA4, 150, {}, {}},
       {QStringLiteral("Desk"), Platform::PrinterPaper::kPaperA4, 150, {}, {}}},
      pdf};
  Platform::ScopedPrinterDevices printerScope{printers};
  OrvikClient2::clsClientSystem clientSystem;
  // Owns the windows the openers open; goes before the client system.
  QWidget mainWindow;
};

}  // namespace OrvikClientCtrl2::ExportTest
