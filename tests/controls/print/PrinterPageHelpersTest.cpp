#include <gtest/gtest.h>

#include <QPrinterInfo>
#include <QTemporaryDir>

#include "client/services/FakePrinterDevices.h"
#include "controls/print/basPrintManager.h"

namespace OrvikClientCtrl2 {
namespace {

using Platform::ScopedPrinterDevices;
namespace paper = Platform::PrinterPaper;

const QString kName64 = QStringLiteral("Sixty-four characters fill the whole record of the driver 123456");
const QString kName65 = kName64 + QLatin1Char('7');

class PrinterPageHelpersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(kName64.size(), 64);
    printers.paperLists.insert(
        QStringLiteral("Office"),
        {{paper::kPaperA4, paper::kPaperA3, paper::kPaperUser, 1},
         {QStringLiteral("A4"), QStringLiteral("A3") + QChar(u'\0') + QStringLiteral("junk"), kName64, kName65}});
    printers.silentDrivers << QStringLiteral("Broken");
  }

  QTemporaryDir dir;
  FakePrinterDevices printers{{{QStringLiteral("Office"), paper::kPaperA4, 600, {}, {}},
                               {QStringLiteral("Photo"), paper::kPaperA5, 300, {}, {}},
                               {QStringLiteral("Broken"), paper::kPaperA4, 600, {}, {}}},
                              dir.filePath(QStringLiteral("out.pdf"))};
  Platform::ScopedPrinterDevices scope{printers};
};

TEST_F(PrinterPageHelpersTest, EachPrinterAnswersWhatItsDriverKnows) {
  const struct {
    const char* device;
    int32_t width;
    int32_t height;
    QList<int16_t> ids;
    QStringList names;
  } cases[] = {
      // A4 at 600 dpi: 4961 x 7016 device pixels.
      {"Office",
       210,
       297,
       {paper::kPaperA4, paper::kPaperA3, paper::kPaperUser, 1},
       // Each name ends at its record's first NUL, and a record holds 64 characters.
       {QStringLiteral("A4"), QStringLiteral("A3"), kName64, kName64}},
      {"Photo", 148, 210, {}, {}},
      // A driver that answers nothing, and a printer that is not installed.
      {"Broken", 0, 0, {}, {}},
      {"Nowhere", 0, 0, {}, {}},
  };
  for (const auto& c : cases) {
    const QString device = QString::fromLatin1(c.device);
    EXPECT_EQ(basPrintManager::GetPhysicalPaperWidth(device), c.width) << c.device;
    EXPECT_EQ(basPrintManager::GetPhysicalPaperHeight(device), c.height) << c.device;
    EXPECT_EQ(basPrintManager::GetPaperIdList(device), c.ids) << c.device;
    EXPECT_EQ(basPrintManager::GetPaperNameList(device), c.names) << c.device;
  }
}

// The system's own printers, where the machine has a print queue (such as
// CUPS's PDF printer): two lists of one length, and a page it can measure.
TEST(SystemPrinterPagesTest, AnInstalledQueueListsItsPapersInPairs) {
  const QStringList queues = QPrinterInfo::availablePrinterNames();
  if (queues.isEmpty()) GTEST_SKIP() << "this machine has no print queue";
  for (const QString& queue : queues) {
    const QList<int16_t> ids = basPrintManager::GetPaperIdList(queue);
    const QStringList names = basPrintManager::GetPaperNameList(queue);
    EXPECT_EQ(ids.size(), names.size()) << queue.toStdString();
    EXPECT_FALSE(ids.isEmpty()) << queue.toStdString();
    for (const QString& name : names) EXPECT_LE(name.size(), basPrintManager::kPaperNameLength);
    EXPECT_GT(basPrintManager::GetPhysicalPaperWidth(queue), 0) << queue.toStdString();
    EXPECT_GT(basPrintManager::GetPhysicalPaperHeight(queue), 0) << queue.toStdString();
  }
}

}  // namespace
}  // namespace OrvikClientCtrl2
