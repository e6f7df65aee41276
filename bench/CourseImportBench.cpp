// The event manager's imports at the size of a large event: an IOF XML 3.0
// course file and a course-setting text export of 300 courses with 30
// controls each, each read and written as the course table file (target:
// under 200 ms each), and a score point file of 200 controls and a column
// of points for each of 98 classes, the widest header the file takes, read
// into the document (target: under 100 ms).
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include "bench/LargeEventNode.h"
#include "bench/QtBenchmarkMain.h"
#include "client/data/clsManagerClass.h"
#include "eventmanager/document/clsSingleEventManager.h"
#include "eventmanager/imports/basEventManagerCourseFile.h"
#include "eventmanager/imports/basIOFDataXml.h"
#include "eventmanager/imports/basScorePointFile.h"
#include "platform/ScriptedPrompt.h"

namespace {

using OrvikEventManager2::ClassTableType;
using OrvikEventManager2::clsSingleEventManager;

// Both course generators loop over these two sizes, so each course import reads 300 * 30 = 9,000
// controls.
constexpr int kCourses = 300;
constexpr int kCourseControls = 30;
constexpr int kScoreControls = 200;
// The most classes a header of 100 columns holds beside the code columns.
constexpr int kScoreClasses = 98;

// Opened without QIODevice::Text, so the line ends chosen by the generators, \n in the XML and
// \r\n in the two text files, reach the disk unchanged on each platform. The QFile closes on
// return, which flushes the bytes before an import opens the same path.
void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(bytes);
}

// Codes lie between 31 and 230. As 13 shares no factor with 200, the 30 controls of one course get
// 30 different codes, while courses overlap in theirs. Course 1, control 2 gives 31 + (7 + 26) %
// 200 = 64; course 299, control 29 gives 31 + 2470 % 200 = 101.
int ControlCode(int course, int control) {
  return 31 + (course * 7 + control * 13) % 200;
}

QByteArray Iof3Courses() {
  QByteArray xml =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<CourseData xmlns=\"http://www.orienteering.org/datastandard/3.0\" "
      "iofVersion=\"3.0\"><RaceCourseData>\n";
  for (int course = 0; course < kCourses; ++course) {
    xml += "<Course><Name>Course " + QByteArray::number(course) + "</Name><Length>" +
           QByteArray::number(3000 + course) +
           "</Length><Climb>120</Climb>"
           "<CourseControl type=\"Start\"><Control>S1</Control></CourseControl>\n";
    for (int control = 0; control < kCourseControls; ++control)
      xml += "<CourseControl type=\"Control\"><Control>" +
             QByteArray::number(ControlCode(course, control)) + "</Control></CourseControl>\n";
    xml += "<CourseControl type=\"Finish\"><Control>F1</Control></CourseControl></Course>\n";
  }
  return xml + "</RaceCourseData></CourseData>\n";
}

// One line per course, whose first field is the class name that BM_CourseSettingExport registers.
// After S1 come pairs of leg length and code, so course 0 starts M0;Course
// 0;;4.5;120;S1;0.2;31;0.2;44 and ends with ;0.1;F1, 68 fields in total.
QByteArray CourseSettingExport() {
  QByteArray text;
  for (int course = 0; course < kCourses; ++course) {
    text +=
        "M" + QByteArray::number(course) + ";Course " + QByteArray::number(course) + ";;4.5;120;S1";
    for (int control = 0; control < kCourseControls; ++control)
      text += ";0.2;" + QByteArray::number(ControlCode(course, control));
    text += ";0.1;F1\r\n";
  }
  return text;
}

// The header's class names must be spelled like the records BM_ScorePointFile adds to the
// document, "Class 0" to "Class 97". With the two code columns they make up the 100 columns.
QByteArray ScorePoints() {
  QByteArray text = "Code on map,Code of station";
  for (int c = 0; c < kScoreClasses; ++c) text += ",Class " + QByteArray::number(c);
  text += "\r\n";
  for (int control = 0; control < kScoreControls; ++control) {
    // Two station codes share one cell, separated by a slash: the first control reads 100,100/400.
    // The ranges 100 to 299 and 400 to 599 don't meet, so no station code belongs to two controls.
    text += QByteArray::number(100 + control) + "," + QByteArray::number(100 + control) + "/" +
            QByteArray::number(400 + control);
    // The operators run from left to right, so points are multiples of ten from 0 to 90: control 3
    // in column 8 gives 11 % 10 * 10 = 10. Each seventh column, from column 0 on, adds a plus
    // sign, so both forms of a cell occur on each line.
    for (int c = 0; c < kScoreClasses; ++c)
      text += "," + QByteArray::number((control + c) % 10 * 10) + (c % 7 == 0 ? "+" : "");
    text += "\r\n";
  }
  return text;
}

// Runs `import` each iteration and reports its mean in milliseconds.
template <class Import>
void Measure(benchmark::State& state, const char* counter, Import import) {
  // Summed over the passes and divided once after the loop, when state.iterations() holds the
  // number of passes run. File writing and table building stay with the callers, outside the
  // timer.
  double total = 0;
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    import();
    total += static_cast<double>(timer.nsecsElapsed()) / 1e6;
  }
  state.counters[counter] = total / static_cast<double>(state.iterations());
}

// The prompt is declared before the scope that refers to it, so the scope is destroyed first,
// while the prompt still exists. The temporary folder goes with its files at the end of the
// function, so the table's size has to be read before that.
void BM_Iof3CourseFile(benchmark::State& state) {
  LargeEvent::BenchHome home;
  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt scope(prompt);
  QTemporaryDir folder;
  const QString source = folder.filePath("courses.xml");
  WriteFile(source, Iof3Courses());
  const QString table = folder.filePath("Course.dat");
  Measure(state, "import_ms",
          [&] { OrvikEventManager2::basIOFDataXml::ImportIOF3CourseData(source, table); });
  // QFile reports size 0 for a file that doesn't exist, so a zero here shows that the import wrote
  // no table and its time means nothing.
  state.counters["table_bytes"] = static_cast<double>(QFile(table).size());
}
// The pass count is fixed at five instead of being chosen by the library, and import_ms is the
// mean of those five. Each pass is given the same table path again.
BENCHMARK(BM_Iof3CourseFile)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_CourseSettingExport(benchmark::State& state) {
  LargeEvent::BenchHome home;
  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt scope(prompt);
  QTemporaryDir folder;
  const QString source = folder.filePath("courses.txt");
  WriteFile(source, CourseSettingExport());
  const QString table = folder.filePath("Course.dat");
  // Filled once and handed to each pass. The names M0 to M299 must stay equal to the first fields
  // written by CourseSettingExport.
  ClassTableType classes;
  for (int course = 0; course < kCourses; ++course) {
    auto record = std::make_shared<OrvikClient2::clsManagerClass>();
    record->setClassName(QStringLiteral("M%1").arg(course));
    classes.Add(record, record->ClassName());
  }
  Measure(state, "import_ms", [&] {
    OrvikEventManager2::basEventManager::ImportOcadCourseFile(source, QString(), table, classes);
  });
  state.counters["table_bytes"] = static_cast<double>(QFile(table).size());
}
BENCHMARK(BM_CourseSettingExport)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ScorePointFile(benchmark::State& state) {
  LargeEvent::BenchHome home;
  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt scope(prompt);
  QTemporaryDir folder;
  const QString source = folder.filePath("ScorePoint.csv");
  WriteFile(source, ScorePoints());
  // One document serves all five passes, so from the second pass on the import meets the state
  // left by the one before. The two counters below are read after the last pass.
  clsSingleEventManager document;
  for (int c = 0; c < kScoreClasses; ++c) {
    auto record = std::make_shared<OrvikClient2::clsManagerClass>();
    record->setClassName(QStringLiteral("Class %1").arg(c));
    document.ClassTable().Add(record, record->ClassName());
  }
  Measure(state, "import_ms",
          [&] { OrvikEventManager2::basScorePointFile::ParseScorePointFile(document, source); });
  state.counters["controls"] = document.ScoreControlNameTable().Count();
  state.counters["messages"] = prompt.Records().size();
}
BENCHMARK(BM_ScorePointFile)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

ORVIK_QT_WIDGETS_BENCHMARK_MAIN();
