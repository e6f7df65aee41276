/*
 * Drives a ctlPrinterSetting against fake printers and checks what its two combo boxes list, which
 * printer and paper it reports, and when it raises Changed. The fixture installs four fake devices
 * before a test body runs, and the tests make the control through ControlFactory. Options such as
 * the no-printer entry are set first, because ReadProperties is the step that fills the lists,
 * unless HoldInit puts this off until Init. Settings made by NewSetting log into one shared list,
 * so a test clears it before the step whose signals it counts.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QTemporaryDir>
#include <memory>

#include "client/services/FakePrinterDevices.h"
#include "common/frmTwips.h"
#include "controls/print/PrinterNameList.h"
#include "controls/print/ctlPrinterSetting.h"
#include "controls/shell/ControlFactory.h"
#include "support/InstalledTexts.h"
#include "support/SignalLog.h"
#include "support/WindowScreenshot.h"

namespace OrvikClientCtrl2 {
namespace {

using Common::frmTwips::ToPixels;
using Platform::ScopedPrinterDevices;
namespace paper = Platform::PrinterPaper;

QStringList Entries(const QComboBox* combo) {
  QStringList texts;
  for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
  return texts;
}

// Three printers, the default one second in the system's order: "Office"
// offers its A4 among other papers, "Label" has a card of its own that it
// does not list, "Plotter" lists no paper at all, "Broken" answers nothing.
class PrinterSettingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    printers.defaultName = QStringLiteral("Office");
    printers.silentDrivers << QStringLiteral("Broken");
    printers.paperLists.insert(
        QStringLiteral("Office"),
        {{paper::kPaperA5, paper::kPaperA4, paper::kPaperA3},
         {QStringLiteral("A5"), QStringLiteral("A4"), QStringLiteral("A3")}});
    printers.paperLists.insert(QStringLiteral("Label"), {{paper::kPaperA4}, {QStringLiteral("A4")}});
  }

  // A setting loaded as a host loads it, with Changed logged.
  std::unique_ptr<ctlPrinterSetting> NewSetting(QWidget* host = nullptr) {
    // A failed cast gives an empty pointer and skips the logging. The signal is connected before
    // ReadProperties runs, so the Changed of the first fill is logged too.
    std::unique_ptr<ctlPrinterSetting> made(qobject_cast<ctlPrinterSetting*>(
        ControlFactory::Create(QStringLiteral("OrvikControl2.ctlPrinterSetting"), host)));
    if (made) TestSupport::LogSignals(*made, changes, {{&ctlPrinterSetting::Changed, "Changed"}});
    return made;
  }
  static QComboBox* Printers(const ctlPrinterSetting& setting) {
    return setting.findChild<QComboBox*>(QStringLiteral("cboPrinter"));
  }
  static QComboBox* Papers(const ctlPrinterSetting& setting) {
    return setting.findChild<QComboBox*>(QStringLiteral("cboPaper"));
  }

  InstalledTexts texts;
  // The order of these members matters: dir supplies the path for printers, and scope takes
  // printers. Destruction runs backwards, so scope goes before the devices. Settings are locals of
  // a test body and go before them all.
  QTemporaryDir dir;
  FakePrinterDevices printers{
      {{QStringLiteral("Label"), paper::kPaperUser, 300, {}, QSizeF(100, 150)},
       {QStringLiteral("Office"), paper::kPaperA4, 600, {}, {}},
       {QStringLiteral("Plotter"), paper::kPaperA3, 600, {}, {}},
       {QStringLiteral("Broken"), paper::kPaperA4, 600, {}, {}}},
      dir.filePath(QStringLiteral("out.pdf"))};
  Platform::ScopedPrinterDevices scope{printers};
  QStringList changes;
};

TEST_F(PrinterSettingTest, TheDefaultPrinterComesFirstAndIsChosen) {
  auto setting = NewSetting();
  ASSERT_NE(setting, nullptr);
  setting->ReadProperties({});
  // The system's order is Label, Office, Plotter, Broken. The default moves to the front and the
  // others keep their order.
  EXPECT_EQ(Entries(Printers(*setting)), QStringList({"Office", "Label", "Plotter", "Broken"}));
  EXPECT_EQ(setting->PrinterName(), QStringLiteral("Office"));
  EXPECT_EQ(changes, QStringList{"Changed"});
  // ShowPaperSize was not given, so the size is 0 although Office holds A4.
  EXPECT_EQ(setting->PaperSize(), 0) << "no paper list";
}

TEST_F(PrinterSettingTest, TheNoPrinterEntryComesFirstAndReadsEmpty) {
  auto setting = NewSetting();
  setting->setNoUseFlag(true);
  setting->setNoUseCaption(QStringLiteral("(Not used)"));
  setting->ReadProperties({});
  EXPECT_EQ(Entries(Printers(*setting)),
            QStringList({"(Not used)", "Office", "Label", "Plotter", "Broken"}));
  EXPECT_EQ(Printers(*setting)->currentIndex(), 0);
  EXPECT_EQ(setting->PrinterName(), QString());
}

// Each case starts on "Label"; only a name in the list changes the choice.
TEST_F(PrinterSettingTest, OnlyANameInTheListChangesThePrinter) {
  // The match is on case: "plotter" leaves Label chosen. An empty name is a valid choice only
  // where the no-printer entry exists, and there it reads back as empty.
  const struct {
    bool noUse;
    const char* name;
    const char* chosen;
  } cases[] = {
      {false, "Plotter", "Plotter"}, {false, "plotter", "Label"}, {false, "Nowhere", "Label"},
      {false, "", "Label"},          {true, "", ""},              {true, "Office", "Office"},
  };
  for (const auto& c : cases) {
    auto setting = NewSetting();
    setting->setNoUseFlag(c.noUse);
    setting->ReadProperties({});
    setting->setPrinterName(QStringLiteral("Label"));
    ASSERT_EQ(setting->PrinterName(), QStringLiteral("Label"));
    // The first fill raises Changed, and so does the move to Label; only the next call is to be
    // counted.
    changes.clear();
    setting->setPrinterName(QString::fromLatin1(c.name));
    EXPECT_EQ(setting->PrinterName(), QString::fromLatin1(c.chosen)) << c.name;
    EXPECT_EQ(changes.size(), QString::fromLatin1(c.chosen) == QLatin1String("Label") ? 0 : 1)
        << c.name;
  }
}

TEST_F(PrinterSettingTest, ThePaperListFollowsTheChosenPrinter) {
  auto setting = NewSetting();
  setting->ReadProperties({{QStringLiteral("ShowPaperSize"), true}});
  // Office lists A5, A4, A3 and holds A4, which moves to the front while A5 and A3 keep their
  // order.
  EXPECT_EQ(Entries(Papers(*setting)), QStringList({"A4", "A5", "A3"}));
  EXPECT_EQ(setting->PaperSize(), paper::kPaperA4);

  // Each row moves to a printer other than the one before, so each is a real change. Office is
  // chosen at the start and therefore comes last.
  const struct {
    const char* printer;
    QStringList papers;
    int32_t chosen;
  } cases[] = {
      // 100 x 150 mm at 300 dpi, a paper the driver does not list.
      {"Label", {"A4", "Other 100 x 150 mm"}, paper::kPaperUser},
      // Its driver lists no paper, only the one it holds.
      {"Plotter", {"Other 297 x 420 mm"}, paper::kPaperA3},
      // Nothing to choose, and the host still hears of the change.
      {"Broken", {}, 0},
      {"Office", {"A4", "A5", "A3"}, paper::kPaperA4},
  };
  for (const auto& c : cases) {
    changes.clear();
    setting->setPrinterName(QString::fromLatin1(c.printer));
    EXPECT_EQ(Entries(Papers(*setting)), c.papers) << c.printer;
    EXPECT_EQ(setting->PaperSize(), c.chosen) << c.printer;
    EXPECT_EQ(changes, QStringList{"Changed"}) << c.printer << ": the refill raises nothing";
  }

  // The operator's choice of a printer is handled the same way.
  changes.clear();
  // setCurrentIndex alone does not emit activated, which Qt keeps for the user's own choice, so
  // the test emits it. Index 1 is Label, whose list has A4 and its own card.
  Printers(*setting)->setCurrentIndex(1);
  emit Printers(*setting)->activated(1);
  EXPECT_EQ(Entries(Papers(*setting)).size(), 2);
  EXPECT_EQ(changes, QStringList{"Changed"});
}

TEST_F(PrinterSettingTest, OnlyAListedPaperSizeChangesThePaper) {
  auto setting = NewSetting();
  setting->setNoUseFlag(true);
  setting->ReadProperties({{QStringLiteral("ShowPaperSize"), true}});
  EXPECT_EQ(setting->PaperSize(), 0) << "no paper for no printer";
  setting->setPrinterName(QStringLiteral("Office"));
  changes.clear();
  setting->setPaperSize(paper::kPaperA3);
  EXPECT_EQ(setting->PaperSize(), paper::kPaperA3) << "by value, with the no-printer entry too";
  EXPECT_EQ(changes, QStringList{"Changed"});
  // Office does not offer 70, so the paper stays A3 and the log still holds the one entry from the
  // call before.
  setting->setPaperSize(70);
  EXPECT_EQ(setting->PaperSize(), paper::kPaperA3);
  EXPECT_EQ(changes.size(), 1);
}

TEST_F(PrinterSettingTest, HoldInitKeepsTheListsEmptyUntilInit) {
  auto setting = NewSetting();
  setting->setNoUseFlag(true);
  setting->ReadProperties(
      {{QStringLiteral("HoldInit"), true}, {QStringLiteral("ShowPaperSize"), true}});
  EXPECT_EQ(Printers(*setting)->count(), 0);
  EXPECT_EQ(Papers(*setting)->count(), 0);
  EXPECT_TRUE(changes.isEmpty());
  // The host sets the options held back for, then fills.
  setting->setNoUseFlag(false);
  // Init ends the hold and fills with the options as they are now: the flag was switched off after
  // ReadProperties, so the no-printer entry does not appear.
  setting->Init();
  EXPECT_FALSE(setting->HoldInit());
  EXPECT_EQ(Entries(Printers(*setting)), QStringList({"Office", "Label", "Plotter", "Broken"}));
  EXPECT_EQ(setting->PaperSize(), paper::kPaperA4);
  // A later Init leaves the printers and refreshes the papers.
  setting->setPrinterName(QStringLiteral("Label"));
  // A second fill of the printers could double the 4 entries or lose the choice of Label.
  setting->Init();
  EXPECT_EQ(Printers(*setting)->count(), 4);
  EXPECT_EQ(setting->PaperSize(), paper::kPaperUser);
}

TEST_F(PrinterSettingTest, ThePaperRowMakesTheControlTaller) {
  auto setting = NewSetting();
  setting->ReadProperties({});
  // The design's heights, or more where the font of its captions needs it.
  const int oneRow = setting->height();
  EXPECT_GE(oneRow, ToPixels(330));
  EXPECT_GE(setting->width(), ToPixels(3990));
  setting->setShowPaperSize(true);
  EXPECT_GE(setting->height(), ToPixels(720));
  EXPECT_GT(setting->height(), oneRow);
  setting->setShowPaperSize(false);
  // Exact, unlike the bounds above: hiding the row must take away the very height that showing it
  // added.
  EXPECT_EQ(setting->height(), oneRow);
}

TEST_F(PrinterSettingTest, SettingsSharingANameListEnumerateThePrintersOnce) {
  auto names = std::make_shared<PrinterNameList>();
  auto first = NewSetting();
  auto second = NewSetting();
  // The shared list must be handed over before ReadProperties, which is what enumerates. The first
  // setting's fill costs one read, and the second takes the names from the list.
  first->setPrinterNameListCache(names);
  second->setPrinterNameListCache(names);
  first->ReadProperties({});
  second->ReadProperties({});
  EXPECT_EQ(printers.deviceNameReads, 1);
  EXPECT_EQ(Entries(Printers(*second)), Entries(Printers(*first)));
  // Without a list given each setting enumerates for itself, once.
  auto own = NewSetting();
  own->ReadProperties({});
  own->Init();
  // The setting of its own adds one read to the earlier one, and its Init adds none because its
  // printers are already listed.
  EXPECT_EQ(printers.deviceNameReads, 2);
}

TEST_F(PrinterSettingTest, PersistedPropertiesRoundTripWithoutTheirDefaults) {
  QWidget host;
  // Made with host as parent and held by plain pointers, since the host deletes its children.
  auto* fresh = qobject_cast<ctlPrinterSetting*>(
      ControlFactory::Create(QStringLiteral("OrvikControl2.ctlPrinterSetting"), &host));
  EXPECT_TRUE(fresh->WriteProperties().isEmpty());

  auto* stored = qobject_cast<ctlPrinterSetting*>(
      ControlFactory::Create(QStringLiteral("OrvikControl2.ctlPrinterSetting"), &host));
  stored->setHoldInit(true);
  stored->setBackColor(QColor(255, 240, 200));
  stored->setShowPaperSize(true);
  const QVariantMap written = stored->WriteProperties();
  // Only values that differ from the defaults are written. A QVariantMap returns its keys sorted,
  // so the expected order is alphabetical and not that of the setters.
  EXPECT_EQ(written.keys(), QStringList({"BackColor", "HoldInit", "ShowPaperSize"}));

  auto* loaded = qobject_cast<ctlPrinterSetting*>(
      ControlFactory::Create(QStringLiteral("OrvikControl2.ctlPrinterSetting"), &host));
  loaded->ReadProperties(written);
  EXPECT_TRUE(loaded->HoldInit());
  EXPECT_EQ(loaded->BackColor(), QColor(255, 240, 200));
  EXPECT_TRUE(loaded->ShowPaperSize());
  EXPECT_EQ(loaded->WriteProperties(), written);
  EXPECT_EQ(Printers(*loaded)->count(), 0);
}

TEST_F(PrinterSettingTest, Screenshots) {
  const struct {
    const char* name;
    bool paperRow;
    bool noUse;
  } cases[] = {{"ctlPrinterSetting-printer", false, false},
               {"ctlPrinterSetting-paper", true, false},
               {"ctlPrinterSetting-no-printer", false, true}};
  for (const auto& c : cases) {
    QWidget host;
    auto setting = NewSetting(&host);
    setting->setNoUseFlag(c.noUse);
    setting->setNoUseCaption(QStringLiteral("(Not used)"));
    setting->ReadProperties({{QStringLiteral("ShowPaperSize"), c.paperRow}});
    setting->setPrinterName(QStringLiteral("Label"));
    if (c.noUse) setting->setPrinterName(QString());
    host.resize(setting->size());
    host.show();
    EXPECT_TRUE(SaveWindowScreenshot(host, QString::fromLatin1(c.name))) << c.name;
    // Leaves the control to host, its parent, which deletes it at the end of the pass.
    setting.release();
  }
}

}  // namespace
}  // namespace OrvikClientCtrl2
