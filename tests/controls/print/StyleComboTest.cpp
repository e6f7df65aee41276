/*
 * Checks how the style drop-down fills itself from the style table and which style it makes
 * current. Each test first calls Open, which starts a root on a copied event, loads the fixture
 * styles, creates the combo through the control factory and binds it; until then the combo is
 * null. The test then calls LoadStyleTable and compares the rows, the current item and the
 * recorded Click signals. Running the same styles on events with and without teams shows which of
 * them are offered.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QTemporaryDir>
#include <memory>

#include "client/journal/clsLocalSystem.h"
#include "client/styles/clsStyleData.h"
#include "client/system/ClientSystemTestSupport.h"
#include "client/system/clsClientSystem.h"
#include "controls/print/ctlStyleCombo.h"
#include "controls/shell/ControlFactory.h"
#include "tests/controls/print/PrintTestStyles.h"
#include "support/DemoEventCopy.h"
#include "support/InstalledTexts.h"
#include "support/TemporaryHome.h"
#include "support/WindowScreenshot.h"

namespace OrvikClientCtrl2 {
namespace {

using OrvikClient2::clsStyleItem;
namespace ClientSystemTest = OrvikClient2::ClientSystemTest;

const QString kPersonal = QStringLiteral("personal-report");

QString StyleId(const char* name) {
  // "Alpha" becomes "STYLE_competitor_print_personal-report_Alpha", the id under which the style
  // table finds the style.
  return QStringLiteral("STYLE_competitor_print_personal-report_") + QLatin1String(name);
}

// A root on an event folder whose style table holds only the fixture styles: three
// plain ones of priorities 3, 1 and 2, one depending on team and one on relay
// data, and an export of the same types.
class StyleComboTest : public ::testing::Test {
 protected:
  // The copying is passed in because the tests need different events. A failed ASSERT leaves only
  // this method, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
  void Open(const std::function<bool(const QString&)>& copyEvent) {
    ASSERT_TRUE(copyEvent(folder.path()));
    ASSERT_TRUE(ClientSystemTest::StartRoot(clientSystem, folder.path()));
    ASSERT_TRUE(PrintTest::LoadTestStyles(clientSystem, QStringLiteral("tests/fixtures/styles/combo"),
                                          false));
    // The cast gives null for an object of another class, so the ASSERT below covers a wrong type
    // as well as no object.
    combo.reset(qobject_cast<ctlStyleCombo*>(
        ControlFactory::Create(QStringLiteral("OrvikControl2.ctlStyleCombo"))));
    ASSERT_TRUE(combo);
    combo->setClientSystemObject(&clientSystem);
    // Connected after the client system is set, so the list holds only what loading and choosing
    // raise.
    QObject::connect(combo.get(), &ctlStyleCombo::Click,
                     [this](clsStyleItem* style) { clicks << style; });
  }
  // The sample event without its teams and relays.
  void OpenSampleEvent() {
    Open([](const QString& path) {
      // The relays go first, and the result of that step is what the teams are then removed from.
      // An empty result in the end counts as a failed copy.
      return !TestSupport::WithoutTeams(path, TestSupport::CopyDemoEventWithoutRelays(path)).isEmpty();
    });
  }
  QStringList Rows() const {
    QStringList rows;
    for (int i = 0; i < combo->StyleCombo()->count(); ++i) rows << combo->StyleCombo()->itemText(i);
    return rows;
  }
  // Returns the table's own pointer, so the tests compare identity and not just equal names.
  clsStyleItem* TableItem(const char* name) {
    return clientSystem.LocalSystemObject()->StyleDataObject()->StyleItem(StyleId(name));
  }

  TemporaryHome home;
  InstalledTexts texts;
  ClientSystemTest::RecordingClientWindows windows;
  QTemporaryDir folder;
  OrvikClient2::clsClientSystem clientSystem;
  // Declared after the client system it is bound to, and therefore destroyed before it.
  std::unique_ptr<ctlStyleCombo> combo;
  QList<clsStyleItem*> clicks;
};

TEST_F(StyleComboTest, ALoadMakesOneStyleCurrentAndRaisesClickOnceWithIt) {
  ASSERT_NO_FATAL_FAILURE(OpenSampleEvent());
  struct Case {
    const char* styleType;
    QString selected;
    const char* chosen;  // nullptr: none
  };
  // A known id is selected; an empty or unknown one falls back to the first row, Bravo with
  // priority 1. An empty style type still finds the same three rows, and a type without styles
  // leaves the combo empty and raises no Click.
  const Case cases[] = {
      {"personal-report", StyleId("Alpha"), "Alpha"},
      {"personal-report", QString(), "Bravo"},
      {"personal-report", QStringLiteral("STYLE_unknown"), "Bravo"},
      {"", StyleId("Charlie"), "Charlie"},
      {"result-list", StyleId("Alpha"), nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.styleType + (" / " + c.selected).toStdString());
    clicks.clear();
    combo->LoadStyleTable(QStringLiteral("print"), QStringLiteral("competitor"),
                          QLatin1String(c.styleType), c.selected);
    if (!c.chosen) {
      EXPECT_TRUE(Rows().isEmpty());
      EXPECT_TRUE(clicks.isEmpty());
      EXPECT_EQ(combo->StyleItem(), nullptr);
      continue;
    }
    EXPECT_EQ(Rows(), (QStringList{"Bravo", "Charlie", "Alpha"})) << "priority order, no export";
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_EQ(clicks.first(), TableItem(c.chosen)) << "the style table's own item";
    EXPECT_EQ(combo->StyleItem(), clicks.first());
  }
  // The user's choice raises Click too.
  combo->LoadStyleTable(QStringLiteral("print"), QStringLiteral("competitor"), kPersonal);
  clicks.clear();
  // The load made row 0 current, so moving to row 1 is a real change and raises exactly one Click.
  combo->StyleCombo()->setCurrentIndex(1);
  EXPECT_EQ(clicks, QList<clsStyleItem*>{TableItem("Charlie")});
}

TEST_F(StyleComboTest, AStyleOfTeamDataIsOfferedOnlyWhenTheEventHasTeams) {
  ASSERT_NO_FATAL_FAILURE(OpenSampleEvent());
  combo->LoadStyleTable(QStringLiteral("print"), QStringLiteral("competitor"), kPersonal);
  EXPECT_FALSE(Rows().contains(QStringLiteral("Team sheet")));
  EXPECT_FALSE(Rows().contains(QStringLiteral("Relay sheet")));
  QWidget host;
  host.resize(320, 80);
  combo->setParent(&host);
  host.show();
  combo->move(15, 20);
  combo->resize(250, 10);
  EXPECT_EQ(combo->height(), combo->StyleCombo()->height()) << "the drop-down sets the height";
  EXPECT_EQ(combo->StyleCombo()->width(), combo->width());
  EXPECT_TRUE(SaveWindowScreenshot(host, QStringLiteral("StyleCombo")));
  // A Qt parent deletes its children, and the host goes out of scope here while the fixture still
  // owns the combo, so the combo has to be taken out first.
  combo->setParent(nullptr);
}

TEST_F(StyleComboTest, TeamStylesComeFirstOnAnEventWithTeamClasses) {
  ASSERT_NO_FATAL_FAILURE(Open([](const QString& path) {
    return ClientSystemTest::CopyFixtureEvent(QStringLiteral("team/event"), path);
  }));
  combo->LoadStyleTable(QStringLiteral("print"), QStringLiteral("competitor"), kPersonal);
  // The event brings in the team style and puts it ahead of the three plain ones, while the relay
  // style stays out.
  EXPECT_EQ(Rows(), (QStringList{"Team sheet", "Bravo", "Charlie", "Alpha"}));
  ASSERT_EQ(clicks.size(), 1);
  EXPECT_EQ(clicks.first(), TableItem("Team sheet"));
}

}  // namespace
}  // namespace OrvikClientCtrl2
