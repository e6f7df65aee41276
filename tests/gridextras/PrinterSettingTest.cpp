/*
 * Tests the printer settings control against fake printer devices, so no real printer is needed.
 * The fixture installs the fakes before a control is built, and a new control takes its first
 * printer and paper from them. The tests then drive it through its setters or its line edit, and
 * check the list entries, the values read back and the PropertyChanged and Changed signals. Saved
 * settings also make a round trip through a property bag.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include "client/services/FakePrinterDevices.h"
#include "gridextras/CbasPrinter.h"
#include "gridextras/MemoryPropertyBag.h"
#include "gridextras/PrinterSetting.h"
#include "lapanalysis/LapAnalysisTestSupport.h"
#include "support/WindowScreenshot.h"

namespace {

using GridExtras::PrinterSetting;
using Platform::PrinterPaper::kPaperA3;
using Platform::PrinterPaper::kPaperA4;
using Platform::PrinterPaper::kPaperB5;

// Long enough that a name cut short by even one character fails the comparisons below.
const QString kLongPaper = QString(64, QLatin1Char('P'));

// Three printers: an A4 one whose driver lists A3, A4 (twice) and a paper of
// a 64-character name; a B5 one listing only A4 (its paper is unlisted); a
// third whose driver answers nothing.
class PrinterSettingTest : public ::testing::Test {
 protected:
  PrinterSettingTest()
      : devices({{QStringLiteral("Office"), kPaperA4, 600, QMarginsF(5, 5, 5, 5), {}},
                 {QStringLiteral("Booklet"), kPaperB5, 300, QMarginsF(5, 5, 5, 5), {}},
                 {QStringLiteral("Silent"), kPaperA4, 300, QMarginsF(5, 5, 5, 5), {}}},
                folder.filePath(QStringLiteral("out.pdf"))),
        installed(devices) {
    devices.paperLists.insert(QStringLiteral("Office"), {{kPaperA3, kPaperA4, kPaperA4, 256},
                                                         {"A3", "A4", "A4 again", kLongPaper}});
    devices.paperLists.insert(QStringLiteral("Booklet"), {{kPaperA4}, {"A4"}});
    devices.silentDrivers << QStringLiteral("Silent");
    // Second in the device list, so a control that merely kept the list's order would fail the
    // check that the current printer comes first.
    devices.defaultName = QStringLiteral("Booklet");
  }

  static QStringList Entries(const QComboBox* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) texts << list->itemText(i);
    return texts;
  }

  TelvaneTest::LibraryFolder library;
  // Declaration order matters here: devices is built with a path in this folder, and installed
  // with devices. Members are constructed top down and destroyed bottom up, so each outlives what
  // is built on it.
  QTemporaryDir folder;
  FakePrinterDevices devices;
  Platform::ScopedPrinterDevices installed;
};

TEST_F(PrinterSettingTest, PrinterRoutinesPassTheDriversListsAndMeasureThePage) {
  devices.MakeCurrent(0);
  // The whole A4 sheet is expected, 210 by 297, with the margins of 5 not taken off.
  EXPECT_EQ(GridExtras::CbasPrinter::GetPrinterPaperWidth(), 210);
  EXPECT_EQ(GridExtras::CbasPrinter::GetPrinterPaperHeight(), 297);
  EXPECT_EQ(GridExtras::CbasPrinter::GetPaperIdList(QStringLiteral("Office")),
            (QList<int16_t>{kPaperA3, kPaperA4, kPaperA4, 256}));
  EXPECT_EQ(GridExtras::CbasPrinter::GetPaperNameList(QStringLiteral("Office")).last(), kLongPaper);
  EXPECT_TRUE(GridExtras::CbasPrinter::GetPaperIdList(QStringLiteral("Silent")).isEmpty());
}

TEST_F(PrinterSettingTest, TheDefaultsShowThePrinterAndPaperRowsWithTheCurrentPrinterFirst) {
  PrinterSetting setting;
  // Widths are in twips, 15 to a pixel at 96 dpi: 4290 / 15 = 286 pixels.
  EXPECT_EQ(setting.width(), 4290 / 15);
  EXPECT_EQ(setting.HeightTwips(), 660);
  EXPECT_EQ(Entries(setting.PrinterList()), QStringList({"Booklet", "Office", "Silent"}));
  EXPECT_EQ(devices.currentName, QStringLiteral("Booklet"));
  // B5 is not listed by the driver: an entry of its own, on top and chosen.
  EXPECT_EQ(setting.PaperSizeList()->itemText(0), QStringLiteral("Other 182 x 257 mm"));
  EXPECT_EQ(setting.PaperSize(), kPaperB5);
  EXPECT_EQ(setting.Orientation(), 1);
  EXPECT_FLOAT_EQ(setting.ZoomRatio(), 1.0f);
  EXPECT_EQ(setting.RowCount(), 1);
  EXPECT_EQ(setting.ColCount(), 1);
  // isVisibleTo asks whether the list would show if the control did, so the control need not be on
  // screen.
  EXPECT_FALSE(
      setting.findChild<QComboBox*>(QStringLiteral("cboZoomRatio"))->isVisibleTo(&setting));
}

TEST_F(PrinterSettingTest, EachUseFlagShowsItsRowAndTheHeightFollows) {
  struct Case {
    bool size, orientation, zoom, separate, cols, rows;
    int height;
    QStringList shown;
  };
  // The first row takes 300 twips and each further one 360, so three rows give 300 + 2 * 360 =
  // 1020. Orientation shares the paper row and stays hidden without it. The column and row counts
  // share one row, which needs the separate flag and at least one of the two.
  const Case cases[] = {
      {true, false, false, false, true, true, 660, {"cboPrinter", "cboPaperSize"}},
      {false, true, false, false, true, true, 300, {"cboPrinter"}},
      {true,
       true,
       true,
       false,
       true,
       true,
       1020,
       {"cboPrinter", "cboPaperSize", "cboOrientation", "cboZoomRatio"}},
      {true, false, false, true, false, false, 660, {"cboPrinter", "cboPaperSize"}},
      {true, false, false, true, true, false, 1020, {"cboPrinter", "cboPaperSize", "cboColCount"}},
      {false,
       false,
       true,
       true,
       true,
       true,
       1020,
       {"cboPrinter", "cboZoomRatio", "cboColCount", "cboRowCount"}},
  };
  // A fresh control for each case keeps the flags of one case out of the next.
  for (const Case& c : cases) {
    PrinterSetting setting;
    QStringList reported;
    QObject::connect(&setting, &PrinterSetting::PropertyChanged,
                     [&](const QString& name) { reported << name; });
    setting.setUseSizeSetting(c.size);
    setting.setUseOrientationSetting(c.orientation);
    setting.setUseZoomRatioSetting(c.zoom);
    setting.setUseSeparateSetting(c.separate);
    setting.setUseColCountSetting(c.cols);
    setting.setUseRowCountSetting(c.rows);
    EXPECT_EQ(setting.HeightTwips(), c.height) << c.shown.join(u',').toStdString();
    QStringList shown;
    for (const QComboBox* list : setting.findChildren<QComboBox*>())
      if (list->isVisibleTo(&setting)) shown << list->objectName();
    EXPECT_EQ(shown, c.shown);
    // The zoom flag is reported under the name UseRatioSetting, which differs from its setter and
    // is also its key in the property bag.
    if (c.zoom) {
      EXPECT_TRUE(reported.contains(QStringLiteral("UseRatioSetting")));
    }
  }
  PrinterSetting setting;
  QStringList reported;
  QObject::connect(&setting, &PrinterSetting::PropertyChanged,
                   [&](const QString& name) { reported << name; });
  // The flag is already on by default, and setting a value it already holds reports nothing.
  setting.setUseSizeSetting(true);
  EXPECT_TRUE(reported.isEmpty());
}

TEST_F(PrinterSettingTest, ChoosingAPrinterRefillsThePapersAndRaisesChangedOnce) {
  PrinterSetting setting;
  int changedCount = 0;
  QObject::connect(&setting, &PrinterSetting::Changed, [&] { ++changedCount; });
  // Printer names match by exact case, so "office" is ignored: no signal, and the current device
  // stays.
  setting.setPrinterName(QStringLiteral("office"));
  EXPECT_EQ(changedCount, 0);
  EXPECT_EQ(devices.currentName, QStringLiteral("Booklet"));
  // The driver lists A3, A4, A4 again. Both A4 entries move above A3, the later one first, as if
  // each match were put on top while walking the list.
  setting.setPrinterName(QStringLiteral("Office"));
  EXPECT_EQ(changedCount, 1);
  EXPECT_EQ(devices.currentName, QStringLiteral("Office"));
  // The current paper first, the driver's duplicates in their places.
  EXPECT_EQ(Entries(setting.PaperSizeList()), QStringList({"A4 again", "A4", "A3", kLongPaper}));
  EXPECT_EQ(setting.PaperSize(), kPaperA4);
  setting.setPaperSize(kPaperA3);
  EXPECT_EQ(changedCount, 2);
  // An unlisted paper is ignored. It raises no Changed either, since the count goes only from 2 to
  // 3 after the next printer is chosen.
  setting.setPaperSize(999);
  EXPECT_EQ(setting.PaperSize(), kPaperA3);
  setting.setPrinterName(QStringLiteral("Silent"));
  EXPECT_EQ(changedCount, 3);
  EXPECT_EQ(setting.PaperSize(), kPaperA4);  // the unlisted entry of the silent driver
}

TEST_F(PrinterSettingTest, ZoomRatiosSelectAnEntryOrStandTypedInTheBox) {
  PrinterSetting setting;
  setting.setUseZoomRatioSetting(true);
  int changedCount = 0;
  QObject::connect(&setting, &PrinterSetting::Changed, [&] { ++changedCount; });
  // A ratio close to a listed percentage selects that entry and reads back as the entry's value,
  // 0.7 and not 0.705.
  setting.setZoomRatio(0.705f);
  EXPECT_EQ(setting.ZoomRatioBox()->currentText(), QStringLiteral(" 70% (A3->A4 B4->B5)"));
  EXPECT_FLOAT_EQ(setting.ZoomRatio(), 0.7f);
  EXPECT_EQ(changedCount, 1);
  // No entry stands for 85, so the text goes into the box itself, and Changed is not raised.
  setting.setZoomRatio(0.85f);
  EXPECT_EQ(setting.ZoomRatioBox()->currentText(), QStringLiteral("85 %"));
  EXPECT_FLOAT_EQ(setting.ZoomRatio(), 0.85f);
  EXPECT_EQ(changedCount, 1);
  // Zero is ignored and the earlier ratio stays.
  setting.setZoomRatio(0);
  EXPECT_FLOAT_EQ(setting.ZoomRatio(), 0.85f);

  struct Typed {
    const char* text;
    const char* shown;
    float ratio;
  };
  setting.show();
  // Halves round to the even percentage: 85.5 gives 86, 84.5 gives 84. Text that is no number
  // falls back to the 100% entry.
  for (const Typed& t :
       {Typed{"85.5", "86 %", 0.86f}, Typed{"84.5", "84 %", 0.84f}, Typed{"abc", "100%", 1.0f}}) {
    QLineEdit* box = setting.ZoomRatioBox()->lineEdit();
    box->setFocus();
    box->setText(QLatin1String(t.text));
    const int before = changedCount;
    // Leaving the box is what commits typed text. The event is sent directly, so the test does not
    // depend on the window system moving the focus.
    QFocusEvent leave(QEvent::FocusOut);
    QApplication::sendEvent(box, &leave);
    EXPECT_EQ(setting.ZoomRatioBox()->currentText(), QLatin1String(t.shown)) << t.text;
    EXPECT_FLOAT_EQ(setting.ZoomRatio(), t.ratio) << t.text;
    EXPECT_EQ(changedCount, before + 1) << t.text;
  }
}

TEST_F(PrinterSettingTest, SavedPropertiesLeaveOutTheDefaults) {
  PrinterSetting setting;
  GridExtras::MemoryPropertyBag bag;
  setting.setUseZoomRatioSetting(true);
  setting.setUseSeparateSetting(true);
  setting.setControlVerticalInterval(400);
  setting.WriteProperties(bag);
  // The paper size flag is on by default and therefore has no key.
  EXPECT_EQ(bag.Keys(),
            QStringList({"UseRatioSetting", "UseSeparateSetting", "ControlVerticalInterval"}));
  PrinterSetting restored;
  restored.ReadProperties(bag);
  EXPECT_TRUE(restored.UseZoomRatioSetting());
  EXPECT_TRUE(restored.UseSeparateSetting());
  // Four rows (printer, paper, zoom, counts) have three intervals between them: 400 * 3 + 300 =
  // 1500.
  EXPECT_EQ(restored.HeightTwips(), 400 * 3 + 300);
}

TEST_F(PrinterSettingTest, EveryRowShown) {
  PrinterSetting setting;
  // The paper row is on by default, so only the other flags need setting.
  setting.setUseOrientationSetting(true);
  setting.setUseZoomRatioSetting(true);
  setting.setUseSeparateSetting(true);
  setting.show();
  EXPECT_TRUE(SaveWindowScreenshot(setting, QStringLiteral("PrinterSettingEveryRow")));
}

}  // namespace
