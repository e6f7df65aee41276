#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "client/base/clsStyleItem.h"
#include "client/system/ClientSystemTestSupport.h"
#include "client/system/clsClientSystem.h"
#include "support/DemoEventCopy.h"
#include "support/TemporaryHome.h"

namespace OrvikClient2 {
namespace {

// One style of a definition file: name, method, target, style type,
// priority and what it depends on.
QByteArray StyleElement(const char* name, const char* method, const char* target, const char* type,
                        int priority, QList<const char*> depends = {}) {
  QByteArray style = QByteArray("<style><name>") + name + "</name><method>" + method +
                     "</method><target>" + target + "</target><type>" + type + "</type><priority>" +
                     QByteArray::number(priority) + "</priority>";
  for (const char* depend : depends) style += QByteArray("<depend>") + depend + "</depend>";
  return style + "</style>";
}

// A root node on a copy of a fixture event (or of the demo event without its
// score class and teams, which then has no relay, score or team classes).
struct EventNode {
  explicit EventNode(const QString& fixture) {
    EXPECT_TRUE(fixture.isEmpty()
                    ? !TestSupport::WithoutTeams(folder.path(), TestSupport::CopyDemoCourseEvent(folder.path())).isEmpty()
                                  : ClientSystemTest::CopyFixtureEvent(fixture, folder.path()));
    EXPECT_TRUE(ClientSystemTest::StartRoot(clientSystem, folder.path()));
  }

  // Each style as "name/style type"; every key is the style's object id.
  QStringList Listed(const QString& styleType, bool ignoreDependence) const {
    const auto styles = clientSystem.StyleTable(QStringLiteral("print"), QStringLiteral("all"),
                                                styleType, ignoreDependence);
    QStringList listed;
    for (int position = 1; position <= styles.Count(); ++position) {
      const clsStyleItem& style = *styles.Item(position);
      EXPECT_EQ(styles.KeyAt(position), style.ObjectId);
      listed << style.StyleName + u'/' + style.StyleType;
    }
    return listed;
  }

  QTemporaryDir folder;
  ClientSystemTest::RecordingClientWindows windows;
  clsClientSystem clientSystem;
};

// The styles of this computer, read by every node the test opens.
class StyleTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Two styles of equal key ("C005_Same") in one file: the later is listed first.
    WriteStyles("a.xml", {StyleElement("Plain", "print", "all", "result-list", 5),
                          StyleElement("Early", "print", "all", "result-list", 1),
                          StyleElement("Same", "print", "all", "result-list", 5),
                          StyleElement("Same", "print", "all", "personal-report", 5)});
    WriteStyles("b.xml",
                {StyleElement("Relay", "print", "all", "result-list", 9, {"relay"}),
                 StyleElement("Score", "print", "all", "result-list", 5, {"score"}),
                 StyleElement("Team", "print", "all", "personal-report", 5, {"team"}),
                 StyleElement("RelayScore", "print", "all", "result-list", 5, {"relay", "score"}),
                 StyleElement("File", "file", "all", "result-list", 5),
                 StyleElement("One", "print", "competitor", "result-list", 5)});
  }

  void WriteStyles(const QString& fileName, const QList<QByteArray>& styles) {
    const QString folder = home.Documents() + QStringLiteral("/Orvik2/Style/");
    QDir().mkpath(folder);
    QFile file(folder + fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<orvik version=\"2.29\">");
    for (const QByteArray& style : styles) file.write(style);
    file.write("</orvik>");
  }

  TemporaryHome home;
};

TEST_F(StyleTableTest, StylesThatNeedDataTheEventLacksAreLeftOutAndTheOthersSorted) {
  const QStringList common{"Early/result-list", "Plain/result-list", "Same/personal-report",
                           "Same/result-list"};
  struct Case {
    const char* fixture;
    QStringList firstOfAll;
    QStringList resultLists;
  };
  for (const Case& c : {
           Case{"", {}, {"Early/result-list", "Plain/result-list", "Same/result-list"}},
           Case{
               "relay/event",
               {"Relay/result-list"},
               {"Relay/result-list", "Early/result-list", "Plain/result-list", "Same/result-list"}},
           Case{
               "score/event",
               {"Score/result-list"},
               {"Score/result-list", "Early/result-list", "Plain/result-list", "Same/result-list"}},
           Case{"team/event",
                {"Team/personal-report"},
                {"Early/result-list", "Plain/result-list", "Same/result-list"}},
       }) {
    SCOPED_TRACE(c.fixture);
    const EventNode node(QString::fromLatin1(c.fixture));
    EXPECT_EQ(node.Listed(QString(), false), c.firstOfAll + common);
    EXPECT_EQ(node.Listed(QStringLiteral("result-list"), false), c.resultLists);
    // With dependence ignored every style of the method and target, each
    // ordered as if it depended on nothing.
    EXPECT_EQ(node.Listed(QString(), true),
              (QStringList{"Early/result-list", "Plain/result-list", "RelayScore/result-list",
                           "Same/personal-report", "Same/result-list", "Score/result-list",
                           "Team/personal-report", "Relay/result-list"}));
  }
}

}  // namespace
}  // namespace OrvikClient2
