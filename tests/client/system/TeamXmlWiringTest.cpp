/*
 * Checks that team results computed by a running client system reach the event XML. The fixture
 * copies the demo event, adds team files and a journal of finish records, starts a root client on
 * that folder and waits until the teams are ranked. The test then has the XML component build a
 * document for one runner, compares its team sections with a golden text and looks for the link
 * from competitor to team.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "client/base/clsStyleItem.h"
#include "client/data/clsDataSystem.h"
#include "client/score/clsTeamData.h"
#include "client/score/clsTeamSystem.h"
#include "client/styles/EventXmlCanonical.h"
#include "client/styles/clsXmlData.h"
#include "client/styles/clsXmlGeneratedData.h"
#include "client/system/ClientSystemTestSupport.h"
#include "client/system/XmlDataComponent.h"
#include "client/system/clsClientSystem.h"
#include "common/TextFileWriter.h"
#include "platform/XmlDocument.h"
#include "support/DemoEventCopy.h"
#include "support/InstalledTexts.h"
#include "support/TemporaryHome.h"

namespace OrvikClient2 {
namespace {

using ClientSystemTest::WaitFor;

// Nothing reaches the target path before Commit, so leaving that call out would leave the event
// without the file.
void WriteLines(const QString& path, const QStringList& lines) {
  Common::TextFileWriter writer(path);
  for (const QString& line : lines) writer.WriteUnicodeLine(line);
  writer.Commit();
}

// The sample event with teams of its M21E runners: pair Nord (101, 102) and
// pair Alpha (103, 104) in one category, solo Beta (105) in a class of its
// own. 101 to 104 finished in 45, 50, 55 and 52 minutes.
class TeamXmlWiringTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(TestSupport::CopyDemoEvent(folder.path()).isEmpty());
    WriteLines(folder.filePath(QStringLiteral("TeamClass.dat")),
               {"Class,Ranking Type,Restriction Type1,Restriction Param1", "Pair,Total Time,,",
                "Solo,Fastest Time,Maximum Time,45"});
    WriteLines(folder.filePath(QStringLiteral("Team.dat")),
               {"Class,Team Number,Team Name,Member1,Member2,Category",
                "Pair,1,Nord,101,102,Clubs", "Pair,2,Alpha,103,104,Clubs", "Solo,3,Beta,105,,"});
    // The four records become K1-1 to K1-4, so no two entries share a key.
    QStringList journal;
    int key = 0;
    for (const char* record : {"RUNNER_101,OK,0:45:00,0,10:45:00,0",
                               "RUNNER_102,OK,0:50:00,0,10:54:00,0",
                               "RUNNER_103,OK,0:55:00,0,11:03:00,0",
                               "RUNNER_104,OK,0:52:00,0,11:04:00,0"})
      journal << QStringLiteral("2026/04/19 11:00:00,K1-%1,MAIN,GOT_PRIMARY_TIME,").arg(++key) +
                     QString::fromLatin1(record);
    WriteLines(folder.filePath(QStringLiteral("Changes.dat")), journal);
    // The event files are written before this call, which is given their folder.
    ASSERT_TRUE(ClientSystemTest::StartRoot(clientSystem, folder.path()));
    teams = dynamic_cast<clsTeamSystem*>(
        clientSystem.DataSystemObject()->DataObject(DataObjectRole::Team));
    ASSERT_NE(teams, nullptr);
    // By total time Nord has 45 + 50 = 95 minutes and Alpha 55 + 52 = 107, so rank 2 for Alpha
    // shows that the finish times have been counted. While the team is still absent the null check
    // lets the wait go on.
    ASSERT_TRUE(WaitFor([this] {
      const clsTeamData* alpha = teams->TeamData(QStringLiteral("TEAM_TEAM_2"));
      return alpha && alpha->Rank() == 2;
    }));
  }

  XmlDocumentPtr CompetitorDocument(const QString& runnerId) {
    // The holder ends with this call, while the document returned is used after it.
    clsXmlGeneratedData holder;
    clsXmlData* xml = clientSystem.Component<XmlDataComponent>()->XmlData();
    return xml->CreateEventDocument(
        QStringLiteral("competitor"), style,
        clientSystem.DataSystemObject()->MainDataObject()->RunnerData(runnerId), holder);
  }

  // Members are destroyed in reverse order, so the client system goes before the windows, the
  // folder and the home it was started with.
  TemporaryHome home;
  InstalledTexts texts;
  QTemporaryDir folder;
  ClientSystemTest::RecordingClientWindows windows;
  clsClientSystem clientSystem;
  clsTeamSystem* teams = nullptr;
  clsStyleItem style;
};

TEST_F(TeamXmlWiringTest, TheEventDocumentWritesTheTeamsOfTheTeamData) {
  const XmlDocumentPtr document = CompetitorDocument(QStringLiteral("RUNNER_103"));
  ASSERT_NE(document, nullptr);
  const Platform::XmlNode exportNode = document->Root().FirstDescendant(QStringLiteral("export"));
  // Sections are appended in the order of the list below, so that order must match the golden
  // text.
  QString sections = QStringLiteral("team-sections\n");
  for (const char* name : {"team-classes", "team-categories", "teams"})
    TestSupport::CanonicalXml(exportNode.FirstDescendant(QString::fromLatin1(name)), 1, sections);
  EXPECT_EQ(sections.toStdString(),
            EventXmlTest::Golden(QStringLiteral("team-system.xml")).toStdString());

  // Pairs read "RUNNER_103 TEAM_TEAM_2"; a missing object-id gives an empty half.
  QStringList runnerTeams;
  for (const Platform::XmlNode& competitor :
       exportNode.FirstDescendant(QStringLiteral("competitors")).ChildElements())
    for (const Platform::XmlNode& child : competitor.ChildElements())
      if (child.LocalName() == QLatin1String("team"))
        runnerTeams << competitor.Attribute(QStringLiteral("object-id"), QString()) + u' ' +
                           child.Attribute(QStringLiteral("object-id"), QString());
  EXPECT_TRUE(runnerTeams.contains(QStringLiteral("RUNNER_103 TEAM_TEAM_2")))
      << runnerTeams.join(u',').toStdString();
}

}  // namespace
}  // namespace OrvikClient2
