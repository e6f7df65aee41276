/*
 * Tests the competitor id window on a small register that is written to a temporary home folder
 * and loaded into a name database before each test. Open makes the window, gives it a database and
 * records its signals: the ids of chosen persons and the number of model resets, which stand for
 * list rebuilds. The tests then filter, type and click, and compare the ids in the rows. The
 * filter delay runs on a test clock, so time passes only when a test advances it.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <memory>

#include "client/entities/clsManagerRunner.h"
#include "client/journal/clsLocalNameData.h"
#include "client/journal/clsLocalSystem.h"
#include "client/network/clsConfigData.h"
#include "controls/edit/frmCompetitorIdList.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/ModelGrid.h"
#include "controls/shell/ModelGridTable.h"
#include "platform/TestClock.h"
#include "support/InstalledTexts.h"
#include "support/TemporaryHome.h"
#include "support/WidgetInput.h"
#include "support/WindowScreenshot.h"

namespace OrvikClientCtrl2 {
namespace {

// Sorted by id: JP-1, SE-1 … SE-4. Anna Berg and AnnaBerg differ by a
// space; the East club is stored in full width; Bo Alm has no card.
const char kCompetitorRegister[] =
    "Name\tName2\tClub\tClub2\tSex\tCard\tPhone\tCompetitorId\r\n"
    "Anna Berg\tBerg Anna\tNorth OK\tNorth\tF\t42\t070-1\tSE-1\r\n"
    "Bo Alm\tAlm Bo\tHill OK\tHill\tM\t0\t\tSE-2\r\n"
    "Cecilia Ek\tEk Cecilia\t\xEF\xBC\xA5\xEF\xBD\x81\xEF\xBD\x93\xEF\xBD\x94 OK\tEast\tF\t"
    "3001\t\tSE-3\r\n"
    "AnnaBerg\t\tLund OK\t\t\t123456\t\tSE-4\r\n"
    "Yamada Taro\tTaro Yamada\tTokyo OL\tTokyo\tM\t5001\t\tJP-1\r\n"
    "No Id\t\tWest OK\t\t\t7001\t\t\r\n";

// A register of this computer's name database and the window on it; its
// filter timer runs on the test clock.
class CompetitorIdListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    local.ConfigDataObject()->setValue(QStringLiteral("ORIENTEER_DATABASE"),
                                       QStringLiteral("FILE_WAIT_MSEC"), QStringLiteral("0"));
    const QString folder = home.Documents() + QStringLiteral("/Orvik2/Orienteer");
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile file(folder + QStringLiteral("/register.csv"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // UTF-16, so that the full-width club reads as it stands.
    const QString text = QString::fromUtf8(kCompetitorRegister);
    // The two leading bytes are the UTF-16 little-endian mark. The text follows in the byte order
    // of the host, which fits the mark on a little-endian machine, at two bytes per code unit.
    file.write(QByteArrayLiteral("\xFF\xFE") +
               QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2));
    // Closing writes out what is still buffered, so that SearchNameData finds the whole register.
    file.close();
    names.SetLocalSystemObject(local);
    names.SearchNameData();
    ASSERT_TRUE(names.CompetitorIdListExists());
  }
  // Runs before the members are destroyed, so the window goes while its database and clock still
  // exist. If it has already deleted itself the pointer is null and the delete does nothing.
  void TearDown() override { delete window.data(); }

  // Made by the control factory as the openers make it.
  frmCompetitorIdList* Open(OrvikClient2::clsLocalNameData* database) {
    window = qobject_cast<frmCompetitorIdList*>(
        ControlFactory::Create(QStringLiteral("OrvikControl2.frmCompetitorIdList"), nullptr));
    if (!window) return nullptr;
    window->DataSet2(database);
    window->show();
    // Connected last, so resets during the opening are not counted as rebuilds.
    connect();
    return window;
  }
  void connect() {
    QObject::connect(window, &frmCompetitorIdList::Selected, &scope,
                     [this](const std::shared_ptr<OrvikClient2::clsManagerRunner>& person) {
                       // A signal without a person is recorded as "none", so it cannot pass unseen
                       // where no choice is expected.
                       chosen << (person ? person->CompetitorId() : QStringLiteral("none"));
                     });
    QObject::connect(&window->Table(), &QAbstractItemModel::modelReset, &scope,
                     [this] { ++rebuilds; });
  }
  // The ids of the data rows, blank rows as empty texts.
  QStringList ShownIds() const {
    QStringList ids;
    // Starts at 1 because row 0 holds the headings.
    for (int row = 1; row < window->Table().rowCount(); ++row) ids << window->Table().Text(row, 0);
    return ids;
  }
  // Sends one key press per character, added to what the box already holds, so each one counts as
  // a keystroke for the filter delay.
  void TypeFilter(const QString& text) {
    for (const QChar character : text)
      PressKeyOn(window->FilterBox(), Qt::Key_unknown, QString(character));
  }
  // In viewport coordinates, as the double clicks need them; the row must be laid out, so the
  // window has to be shown first.
  QPoint CellCentre(int row) const {
    return window->Grid()->visualRect(window->Table().index(row, 1)).center();
  }

  TemporaryHome home;
  InstalledTexts texts;
  Platform::TestClock clock;
  // Declared after the clock it refers to, so it is destroyed before it.
  Platform::ScopedClock clockScope{clock};
  OrvikClient2::clsLocalSystem local;
  OrvikClient2::clsLocalNameData names;
  QPointer<frmCompetitorIdList> window;
  QObject scope;
  QStringList chosen;
  int rebuilds = 0;
};

TEST_F(CompetitorIdListTest, TheRegisterShowsSortedWithCardsInAngleBrackets) {
  ASSERT_NE(Open(&names), nullptr);
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Competitor IDs"));
  EXPECT_FALSE(window->FilterCheck()->isChecked());
  const ModelGridTable& table = window->Table();
  EXPECT_EQ((QStringList{table.Text(0, 0), table.Text(0, 1), table.Text(0, 2), table.Text(0, 3)}),
            (QStringList{"Competitor ID", "Name", "Club", "Card number"}));
  EXPECT_EQ(ShownIds(), (QStringList{"JP-1", "SE-1", "SE-2", "SE-3", "SE-4"})) << "no id, no row";
  EXPECT_EQ(table.Text(2, 1), QStringLiteral("Anna Berg"));
  EXPECT_EQ(table.Text(2, 2), QStringLiteral("North OK"));
  // Cards are padded to four digits: 42 gives <0042>, while 123456 below stays as it is. Card 0
  // means none and leaves the cell empty.
  EXPECT_EQ(table.Text(2, 3), QStringLiteral("<0042>"));
  EXPECT_EQ(table.Text(3, 3), QString()) << "no card";
  EXPECT_EQ(table.Text(5, 3), QStringLiteral("<123456>"));
  EXPECT_EQ(table.data(table.index(2, 3), Qt::TextAlignmentRole).toInt() & Qt::AlignHorizontal_Mask,
            Qt::AlignRight);
  EXPECT_TRUE(window->SelectButton()->isEnabled());
  SaveWindowScreenshot(*window, QStringLiteral("frmCompetitorIdList"));
}

// The filter on and off, with texts of every kind; Enter applies it.
TEST_F(CompetitorIdListTest, TheFilterIgnoresCaseAndWidthButNotSpaces) {
  ASSERT_NE(Open(&names), nullptr);
  struct Case {
    bool filterOn;
    const char* text;
    QStringList ids;
  };
  const QStringList all{"JP-1", "SE-1", "SE-2", "SE-3", "SE-4"};
  // An empty filter that is switched on finds nobody, while one switched off shows all. Since
  // spaces count, "a b" finds only Anna Berg and "nab" only AnnaBerg. The other rows reach the
  // second name ("berg anna"), the club, including the one stored in full width ("east ok"), and
  // the id ("se-2").
  const Case cases[] = {
      {true, "", {}},
      {false, "", all},
      {false, "zz", all},
      {true, "anna", {"SE-1", "SE-4"}},
      // Full-width capitals.
      {true, "\xEF\xBC\xA1\xEF\xBC\xAE\xEF\xBC\xAE\xEF\xBC\xA1", {"SE-1", "SE-4"}},
      {true, "a b", {"SE-1"}},
      {true, "nab", {"SE-4"}},
      // An ideographic space is a space.
      {true, "a\xE3\x80\x80" "b", {"SE-1"}},
      {true, "east ok", {"SE-3"}},
      {true, "berg anna", {"SE-1"}},
      {true, "hill", {"SE-2"}},
      {true, "tokyo", {"JP-1"}},
      {true, "se-2", {"SE-2"}},
      {true, "zz", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    window->FilterCheck()->setChecked(c.filterOn);
    window->FilterBox()->setText(QString::fromUtf8(c.text));
    PressKeyOn(window->FilterBox(), Qt::Key_Return);
    EXPECT_EQ(window->ShownCount(), c.ids.size());
    EXPECT_EQ(window->SelectButton()->isEnabled(), !c.ids.isEmpty());
    // ShownCount is 0 when nobody is found, but the table keeps one blank row, so the two are
    // checked apart.
    EXPECT_EQ(ShownIds(), c.ids.isEmpty() ? QStringList{QString()} : c.ids) << "one blank row when none";
  }
  window->FilterCheck()->setChecked(true);
  window->FilterBox()->setText(QStringLiteral("anna"));
  PressKeyOn(window->FilterBox(), Qt::Key_Return);
  SaveWindowScreenshot(*window, QStringLiteral("frmCompetitorIdList-filtered"));
  // A click on the check box applies it at once, both ways.
  window->FilterCheck()->click();
  EXPECT_EQ(ShownIds(), all);
  window->FilterCheck()->click();
  EXPECT_EQ(ShownIds(), (QStringList{"SE-1", "SE-4"}));
}

TEST_F(CompetitorIdListTest, TheListIsRebuiltASecondAfterTheLastKeystroke) {
  ASSERT_NE(Open(&names), nullptr);
  // While the filter is off, typing rebuilds nothing.
  rebuilds = 0;
  TypeFilter(QStringLiteral("bo"));
  clock.Advance(5000);
  EXPECT_EQ(rebuilds, 0);

  window->FilterCheck()->click();
  // The text "bo" typed while the filter was off is still in the box and takes effect with this
  // click, which leaves only SE-2.
  EXPECT_EQ(rebuilds, 1) << "the click applies the filter";
  EXPECT_EQ(ShownIds(), QStringList{"SE-2"});
  window->FilterBox()->clear();
  rebuilds = 0;
  // The keystrokes fall at 0, 600 and 1200 ms, and each restarts the delay. Nothing happens up to
  // 2199 ms and the rebuild comes at 2200; a delay counted from the first key would have ended at
  // 1000.
  TypeFilter(QStringLiteral("a"));
  clock.Advance(600);
  TypeFilter(QStringLiteral("n"));
  clock.Advance(600);
  TypeFilter(QStringLiteral("n"));
  clock.Advance(999);
  EXPECT_EQ(rebuilds, 0);
  clock.Advance(1);
  EXPECT_EQ(rebuilds, 1);
  EXPECT_EQ(ShownIds(), (QStringList{"SE-1", "SE-4"}));
  clock.Advance(5000);
  EXPECT_EQ(rebuilds, 1) << "the timer stopped";

  // Enter rebuilds at once, and the keystrokes before it not again.
  TypeFilter(QStringLiteral("a b"));
  // The box still held "ann", so it now reads "anna b", which only Anna Berg matches.
  PressKeyOn(window->FilterBox(), Qt::Key_Return);
  EXPECT_EQ(rebuilds, 2);
  EXPECT_EQ(ShownIds(), QStringList{"SE-1"});
  clock.Advance(5000);
  EXPECT_EQ(rebuilds, 2);
}

// Select and a double click choose the current data row; on the heading
// row neither does anything.
TEST_F(CompetitorIdListTest, SelectHandsTheRowsPersonToTheOpenerAndCloses) {
  ASSERT_NE(Open(&names), nullptr);
  // The heading row is made current on purpose: the button is enabled, yet there is no person to
  // hand over.
  window->Grid()->setCurrentIndex(window->Table().index(0, 1));
  window->SelectButton()->click();
  DoubleClickWidgetAt(window->Grid()->viewport(), CellCentre(0));
  EXPECT_TRUE(chosen.isEmpty());
  ASSERT_FALSE(window.isNull());
  EXPECT_TRUE(window->isVisible());

  // Row 3 is the third id in sorted order, after JP-1 and SE-1.
  window->Grid()->setCurrentIndex(window->Table().index(3, 0));
  window->SelectButton()->click();
  EXPECT_EQ(chosen, QStringList{"SE-2"});
  // Closing may hide the window or delete it as well; either counts as closed.
  EXPECT_TRUE(window.isNull() || !window->isVisible()) << "closed";
  // Open overwrites the pointer, so the first window is deleted before the second is made.
  delete window.data();

  ASSERT_NE(Open(&names), nullptr);
  window->FilterCheck()->click();
  window->FilterBox()->setText(QStringLiteral("ek"));
  PressKeyOn(window->FilterBox(), Qt::Key_Return);
  // Only Cecilia Ek matches "ek", so row 1 is SE-3; in the unfiltered list it would be JP-1. The
  // list of choices carries over from the first window.
  DoubleClickWidgetAt(window->Grid()->viewport(), CellCentre(1));
  EXPECT_EQ(chosen, (QStringList{"SE-2", "SE-3"})) << "the row of the filtered list";
  EXPECT_TRUE(window.isNull() || !window->isVisible());
}

TEST_F(CompetitorIdListTest, ADatabaseWithoutARegisterShowsOneEmptyRow) {
  OrvikClient2::clsLocalNameData empty;
  ASSERT_NE(Open(&empty), nullptr);
  EXPECT_EQ(ShownIds(), QStringList{QString()});
  EXPECT_EQ(window->ShownCount(), 0);
  EXPECT_FALSE(window->SelectButton()->isEnabled());
  // The blank row can be current without standing for a person. The double click does not pass
  // through the disabled button, so it is tried separately.
  window->Grid()->setCurrentIndex(window->Table().index(1, 0));
  window->SelectButton()->click();
  DoubleClickWidgetAt(window->Grid()->viewport(), CellCentre(1));
  EXPECT_TRUE(chosen.isEmpty());
  SaveWindowScreenshot(*window, QStringLiteral("frmCompetitorIdList-empty"));
}

}  // namespace
}  // namespace OrvikClientCtrl2
