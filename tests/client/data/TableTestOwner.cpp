/*
 * Fills in-memory tables from a folder or a fixture file and answers what the tests ask of them.
 * LoadFolder runs the loaders in order of dependency, and the runner list loader calls back into
 * EnterRunner, whose table Runner then searches. ScopedSystemCodePage swaps the system code page
 * for one scope, so it has to be alive before a file is read.
 */
#include "TableTestOwner.h"

#include <gtest/gtest.h>

#include <QDir>

#include "client/data/basClassTable.h"
#include "client/data/basCourseTable.h"
#include "platform/CodePage.h"

namespace OrvikClient2::Testing {

// Points count from 1, so index 0 and Count() + 1 both give null and never reach Item.
std::shared_ptr<clsInterPointData> TableTestOwner::IntermediatePointData(int pointIndex) const {
  if (pointIndex < 1 || pointIndex > tables.IntermediatePointTable.Count()) return nullptr;
  return tables.IntermediatePointTable.Item(pointIndex);
}

// Returning false leaves the earlier runner untouched; the loader turns it into its duplicate
// message.
bool TableTestOwner::EnterRunner(const std::shared_ptr<clsRunnerData>& runner) {
  if (runners.HasKey(runner->ObjectId())) return false;
  runners.Add(runner, runner->ObjectId());
  return true;
}

void TableTestOwner::LoadFolder(const QString& folder) {
  const QDir dir(folder);
  // An unreadable file becomes an empty list, so the remaining tables still load.
  auto lines = [&](const QString& name) {
    return basTableFile::ReadTableFile(dir.filePath(name)).value_or(QStringList());
  };
  // Points and courses come before the classes that name them, and classes before the runners. The
  // start list goes before the open list, so its runner wins a shared start number.
  basCourseTable::LoadIntermediatePointTable(lines(basCourseTable::kIntermediateFileName), tables);
  basCourseTable::LoadCourseTable(lines(basCourseTable::kCourseFileName), tables);
  basClassTable::LoadClassTable(lines(basClassTable::kClassFileName), tables);
  basRunnerListTable::LoadRunnerList(lines(basRunnerListTable::kStartListFileName),
                                     basRunnerListTable::RunnerList::StartList, tables, *this);
  basRunnerListTable::LoadRunnerList(lines(basRunnerListTable::kOpenListFileName),
                                     basRunnerListTable::RunnerList::OpenList, tables, *this);
}

clsRunnerData* TableTestOwner::Runner(int startNumber) const {
  const auto* runner = runners.Find(QStringLiteral("RUNNER_") + QString::number(startNumber));
  return runner ? runner->get() : nullptr;
}

QStringList TableTestOwner::ErrorKeys() const {
  QStringList keys;
  // Gives for example "RES_CLIENT_WRONG_COURSE@4"; a message about the header ends in "@-1".
  for (const auto& error : tables.Errors)
    keys << error.Key + QLatin1Char('@') + QString::number(error.LineNumber);
  return keys;
}

ScopedSystemCodePage::ScopedSystemCodePage(const QByteArray& codePage)
    : saved_(Platform::CodePage::SystemCodePage()) {
  Platform::CodePage::SetSystemCodePage(codePage);
}

// Restoring the page read before the change lets scopes nest.
ScopedSystemCodePage::~ScopedSystemCodePage() {
  Platform::CodePage::SetSystemCodePage(saved_);
}

QStringList FixtureLines(const QString& name) {
  const QString path = qEnvironmentVariable("ORVIK_FIXTURES") + QStringLiteral("/tables/") + name;
  // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value;
  // the test goes on with no lines.
  const auto lines = basTableFile::ReadTableFile(path);
  EXPECT_TRUE(lines.has_value()) << path.toStdString();
  return lines.value_or(QStringList());
}

}  // namespace OrvikClient2::Testing
