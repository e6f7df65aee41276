/*
 * Checks that the points a calculation style exported earlier are merged into the next event
 * document that asks for them. SetUp plays the part of that export by writing the file and noting
 * its path in the style's LastExportFile. RacePoints then builds an event document for a second
 * style that refers to the first by id, and collects the text found for each competitor.
 */
#include <QFile>
#include <QHash>

#include "StyleEventFixture.h"
#include "client/styles/clsXmlGeneratedData.h"

namespace OrvikClient2::StyleTest {
namespace {

using Platform::XmlNode;

// The sample event with a points-calculation style whose last export is a
// race-point file, as its export leaves it.
class RacePointStyleTest : public StyleEventTest {
 protected:
  void SetUp() override {
    StyleEventTest::SetUp();
    WriteStyle(QStringLiteral("points"), "<command/>", "calc-race-point");
    Start();
    // With no outside source the engine builds the event document itself, which is the code under
    // test here.
    xmlData->SetDocumentSource(nullptr);
    points = Style(QStringLiteral("points"), QStringLiteral("calc-race-point"));
    ASSERT_NE(points, nullptr);
    pointsFile = eventFolder.filePath(QStringLiteral("points.xml"));
    WriteFile(pointsFile,
              "<race-point><competitor object-id=\"RUNNER_101\" point=\"87.5\"/>"
              "<competitor object-id=\"RUNNER_102\" point=\"60\"/></race-point>");
    // This path is the only link between the style and its file; the document is asked for by
    // style id, not by file name.
    points->LastExportFile = pointsFile;
  }

  // The "race-points" text of each competitor of the event document.
  QHash<QString, QString> RacePoints(const QString& pointsStyleId) {
    clsStyleItem style;
    style.AdditionalData = QStringList{"race-points"};
    style.PointsCalcStyleObjectId = pointsStyleId;
    clsXmlGeneratedData holder;
    const XmlDocumentPtr document =
        xmlData->CreateEventDocument(QStringLiteral("all"), style, nullptr, holder);
    QHash<QString, QString> racePoints;
    // An empty hash stands for a document that was not made; both tests would fail on it.
    if (!document) return racePoints;
    for (const XmlNode& competitor :
         document->Root().FirstDescendant(QStringLiteral("competitors")).ChildElements()) {
      const XmlNode element = competitor.FirstDescendant(QStringLiteral("race-points"));
      racePoints.insert(competitor.Attribute(QStringLiteral("object-id"), QString()),
                        element.IsNull() ? QStringLiteral("(none)") : element.Text());
    }
    return racePoints;
  }

  clsStyleItem* points = nullptr;
  QString pointsFile;
};

TEST_F(RacePointStyleTest, ThePointsStylesFileComesBackIntoEveryCompetitorAndIsDeleted) {
  const QHash<QString, QString> racePoints = RacePoints(points->ObjectId);
  // The file names two runners, but each runner of the event has to appear; those without points,
  // such as RUNNER_103, get an empty element.
  ASSERT_EQ(racePoints.size(), main->RunnerDataTable()->Count());
  EXPECT_EQ(racePoints.value(QStringLiteral("RUNNER_101")), QStringLiteral("87.5"));
  EXPECT_EQ(racePoints.value(QStringLiteral("RUNNER_102")), QStringLiteral("60"));
  EXPECT_EQ(racePoints.value(QStringLiteral("RUNNER_103")), QString());
  // The file is used up by building the document, so a second document could not take its points
  // from it.
  EXPECT_FALSE(QFile::exists(pointsFile));
}

TEST_F(RacePointStyleTest, AStyleIdOfNoStyleGivesEmptyPointsAndLeavesFilesAlone) {
  // The points element is still written for each competitor, only without text, and the export of
  // the other style is not touched.
  const QHash<QString, QString> racePoints = RacePoints(QStringLiteral("STYLE_gone"));
  ASSERT_FALSE(racePoints.isEmpty());
  for (const QString& text : racePoints) EXPECT_EQ(text, QString());
  EXPECT_TRUE(QFile::exists(pointsFile));
}

}  // namespace
}  // namespace OrvikClient2::StyleTest
