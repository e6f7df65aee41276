/*
 * Checks the start plan text from single lines up to whole files. PlanLine turns one class into a
 * comma-separated line and ApplyLine puts such a line back on the class it names, while Write and
 * Read work on a table of classes in a folder. The tests build small tables, set plan values on
 * the records, and compare either the exact text or the values read back. Times are fractions of a
 * day, so 10.0 / 24 is written as 10:00:00.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include "client/data/clsManagerClass.h"
#include "eventmanager/document/basStartPlanFile.h"

namespace OrvikEventManager2 {
namespace {

using OrvikClient2::clsManagerClass;

constexpr double kTen = 10.0 / 24;

// The interval is set to 0 so that a class without a plan gives zeros in its line, whatever value
// a new record starts with.
std::shared_ptr<clsManagerClass> PlanClass(const QString& name) {
  auto record = std::make_shared<clsManagerClass>();
  record->setClassName(name);
  record->setStartSlotInterval(0);
  return record;
}

ClassTableType Classes(const QStringList& names) {
  ClassTableType classes;
  for (const QString& name : names) classes.Add(PlanClass(name), name);
  return classes;
}

// A missing file and an empty one both give empty bytes, so a test that must tell them apart also
// checks QFile::exists.
QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(StartPlanFileTest, LinesAreWrittenAsTheFileHoldsThem) {
  auto m21 = PlanClass(QStringLiteral("M21"));
  m21->setStartSlotBegin(kTen);
  m21->setStartSlotInterval(2);
  m21->setStartSlotVacantInterval(10);
  m21->setStartSlotVacantBeginSize(2);
  m21->setStartDrawSlotBegin(kTen);
  m21->setStartDrawSlotInterval(2);
  m21->setStartDrawSlotSize(37);
  EXPECT_EQ(basStartPlanFile::PlanLine(*m21), QStringLiteral("M21,10:00:00,2,10,2,0,10:00:00,2,37"));
  EXPECT_EQ(basStartPlanFile::PlanLine(*PlanClass(QStringLiteral("W10"))),
            QStringLiteral("W10,0,0,0,0,0,0,0,0"));

  // The interval's decimal point is a point whatever the locale.
  const QLocale saved;
  // German writes 1.5 as 1,5, and that comma would split the field in two. The default locale
  // holds for the whole process, so PlanLine and ApplyLine both run under it before the saved one
  // is put back.
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  auto w21 = PlanClass(QStringLiteral("W21"));
  w21->setStartSlotBegin(kTen);
  w21->setStartSlotInterval(1.5);
  const QString line = basStartPlanFile::PlanLine(*w21);
  const ClassTableType classes = Classes({QStringLiteral("W21")});
  basStartPlanFile::ApplyLine(line, classes);
  QLocale::setDefault(saved);
  EXPECT_EQ(line, QStringLiteral("W21,10:00:00,1.5,0,0,0,0,0,0"));
  EXPECT_DOUBLE_EQ(classes.Item(1)->StartSlotInterval(), 1.5);
}

TEST(StartPlanFileTest, OlderLinesClearWhatTheyLackAndUnknownClassesAreSkipped) {
  const struct {
    const char* name;
    QString line;
    double begin, interval;
    int vacant, vacantBegin, drawSize;
  } cases[] = {
      {"nine fields", QStringLiteral("M21,10:00:00,2,10,2,0,10:00:00,2,37"), kTen, 2, 10, 2, 37},
      {"six fields clear the draw", QStringLiteral("M21,10:00:00,2,10,2,0"), kTen, 2, 10, 2, 0},
      {"four fields clear vacant and draw", QStringLiteral("M21,10:00:00,2,10"), kTen, 2, 10, 0, 0},
      {"another class", QStringLiteral("H21,11:00:00,3,1,1,1,11:00:00,3,5"), 0.5, 7, 9, 9, 9},
      {"case does not matter", QStringLiteral("m21,10:00:00,2,10,2,0,10:00:00,2,37"), kTen, 2, 10, 2, 37},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ClassTableType classes = Classes({QStringLiteral("M21")});
    clsManagerClass& m21 = *classes.Item(1);
    // These start values differ from those in the lines, which tells replaced, cleared and
    // untouched fields apart. With "M21,10:00:00,2,10" the vacant interval goes from 9 to 10 and
    // the vacant begin size from 9 to 0; the H21 line leaves 0.5, 7 and 9 standing.
    m21.setStartSlotBegin(0.5);
    m21.setStartSlotInterval(7);
    m21.setStartSlotVacantInterval(9);
    m21.setStartSlotVacantBeginSize(9);
    m21.setStartDrawSlotSize(9);
    basStartPlanFile::ApplyLine(c.line, classes);
    EXPECT_DOUBLE_EQ(m21.StartSlotBegin(), c.begin);
    EXPECT_DOUBLE_EQ(m21.StartSlotInterval(), c.interval);
    EXPECT_EQ(m21.StartSlotVacantInterval(), c.vacant);
    EXPECT_EQ(m21.StartSlotVacantBeginSize(), c.vacantBegin);
    EXPECT_EQ(m21.StartDrawSlotSize(), c.drawSize);
  }
}

TEST(StartPlanFileTest, TheFileIsWrittenOnlyWithAPlanOrWhenItExists) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("StartPlan.dat"));
  ClassTableType classes = Classes({QStringLiteral("M21"), QStringLiteral("W21")});
  basStartPlanFile::Write(folder.path(), classes);
  EXPECT_FALSE(QFile::exists(path)) << "no class has a plan";

  classes.Item(1)->setStartSlotBegin(kTen);
  basStartPlanFile::Write(folder.path(), classes);
  // One class with a plan is enough to write the whole table: W21 has none and still gets its line
  // of zeros.
  EXPECT_EQ(FileBytes(path), QByteArray("M21,10:00:00,0,0,0,0,0,0,0\r\nW21,0,0,0,0,0,0,0,0\r\n"));

  classes.Clear();
  basStartPlanFile::Write(folder.path(), classes);
  EXPECT_TRUE(QFile::exists(path));
  EXPECT_TRUE(FileBytes(path).isEmpty()) << "an existing file is rewritten empty";
}

// Names a comma would split, or the code page cannot hold, keep their plans.
TEST(StartPlanFileTest, EveryClassNameReadsBackToItsOwnPlan) {
  const struct {
    QString name;
    bool unicode;
  } cases[] = {{QStringLiteral("M21, Long"), false},
               {QStringLiteral("M21 \"Elite\""), false},
               {QStringLiteral("男子21"), true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    QTemporaryDir folder;
    // The second class is named like the part of "M21, Long" before the comma. A reader that cut
    // the name there would give the plan to M21, and its start would no longer be 0.
    const ClassTableType written = Classes({c.name, QStringLiteral("M21")});
    written.Item(1)->setStartSlotBegin(kTen);
    written.Item(1)->setStartDrawSlotSize(12);
    basStartPlanFile::Write(folder.path(), written);
    const QByteArray bytes = FileBytes(folder.filePath(QStringLiteral("StartPlan.dat")));
    // FF FE is the UTF-16 little-endian byte order mark, expected here for the Japanese name but
    // not for the two ASCII ones.
    EXPECT_EQ(bytes.startsWith("\xFF\xFE"), c.unicode);

    const ClassTableType read = Classes({c.name, QStringLiteral("M21")});
    basStartPlanFile::Read(folder.path(), read);
    EXPECT_DOUBLE_EQ(read.Item(1)->StartSlotBegin(), kTen);
    EXPECT_EQ(read.Item(1)->StartDrawSlotSize(), 12);
    EXPECT_DOUBLE_EQ(read.Item(2)->StartSlotBegin(), 0) << "no plan given to the other class";
  }
}

}  // namespace
}  // namespace OrvikEventManager2
