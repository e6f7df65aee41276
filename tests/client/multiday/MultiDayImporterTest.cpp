/*
 * Checks how an XML file of race points changes results that are already in a table keyed by
 * runner. Each row gives both runners 7 points, writes its content to a file and reads it in, so 7
 * afterwards means the runner was left alone, and 0 that the file named the runner without a
 * usable number.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "client/multiday/clsMultiDayEventResult.h"
#include "client/multiday/clsMultiDayImporter.h"

namespace OrvikClient2 {
namespace {

// The race points a file gives the results of RUNNER_1 and RUNNER_2.
TEST(MultiDayImporterTest, TheRacePointFileSetsThePointsOfTheRunnersItNames) {
  struct Case {
    const char* name;
    const char* content;
    double first;
    double second;
  };
  // "12.5abc" counts as 12.5, since the number is read as far as it goes. Broken XML changes no
  // points here and throws nothing.
  const Case cases[] = {
      {"both", R"(<race-point><competitor object-id="RUNNER_1" point="100"/>)"
               R"(<competitor object-id="RUNNER_2" point="12.5abc"/></race-point>)", 100, 12.5},
      {"no point", R"(<race-point><competitor object-id="RUNNER_1"/></race-point>)", 0, 7},
      {"later wins", R"(<race-point><competitor object-id="RUNNER_1" point="1"/>)"
                     R"(<competitor object-id="RUNNER_1" point="2"/></race-point>)", 2, 7},
      {"other children and runners",
       R"(<race-point><other object-id="RUNNER_1" point="5"/><competitor object-id="RUNNER_9" )"
       R"(point="5"/><competitor point="5"/></race-point>)", 7, 7},
      {"other root", R"(<points><competitor object-id="RUNNER_1" point="5"/></points>)", 7, 7},
      {"not xml", "<race-point><competitor", 7, 7},
      // Entities are never expanded: the point is no number.
      {"entity", R"(<!DOCTYPE race-point [<!ENTITY big "9">]><race-point>)"
                 R"(<competitor object-id="RUNNER_1" point="&big;"/></race-point>)", 0, 7},
  };
  QTemporaryDir folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clsMultiDayImporter::ResultTable results;
    for (const char* runner : {"RUNNER_1", "RUNNER_2"}) {
      auto result = std::make_shared<clsMultiDayEventResult>();
      // No row has 7 in its file, so the value cannot be mistaken for one that was read.
      result->setRacePoint(7);
      results.Add(result, QString::fromLatin1(runner));
    }
    const QString path = folder.filePath(QStringLiteral("points.xml"));
    QFile file(path);
    // Every row uses the same path, so the content of the row before has to go first.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(c.content);
    // The file is closed before it is read, or part of the text could still be in the buffer.
    file.close();
    clsMultiDayImporter::ReadRacePointFile(results, path);
    EXPECT_EQ(results.Item(QStringLiteral("RUNNER_1"))->RacePoint(), c.first);
    EXPECT_EQ(results.Item(QStringLiteral("RUNNER_2"))->RacePoint(), c.second);
  }
}

}  // namespace
}  // namespace OrvikClient2
