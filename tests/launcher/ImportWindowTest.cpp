/*
 * Drives the lap-file import window, and the load, compare and send steps behind it, against a
 * root node that listens on a local port with a copy of the sample event. The tests build small
 * lap libraries, save them as files, press Start and read the outcome from the window's state line
 * and from a second node joined to the same root. The root has to be open before a window or node
 * joins it, and edits made through its journal leave only with FlashStock. A test clock that
 * starts at noon drives the file checks, so the times in the state line can be compared exactly.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <cmath>
#include <limits>
#include <vector>

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "client/journal/clsOperationData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/network/clsSyncData.h"
#include "client/system/clsClientSystem.h"
#include "common/basCommonFunctionResources.h"
#include "common/CbasGeneralFiles.h"
#include "common/basCommonFunctionSettings.h"
#include "controls/netviews/NetViewsTestSupport.h"
#include "controls/shell/ControlFactory.h"
#include "lapanalysis/files/clsFileControl.h"
#include "lapanalysis/model/clsClassData.h"
#include "lapanalysis/model/clsLapData.h"
#include "lapanalysis/model/clsTelvane2.h"
#include "launcher/LapFileImport.h"
#include "launcher/LauncherEntry.h"
#include "launcher/LauncherTestSupport.h"
#include "launcher/frmImportMain.h"
#include "platform/ScriptedPrompt.h"
#include "platform/TestClock.h"
#include "support/DemoEventCopy.h"
#include "support/InstalledTexts.h"
#include "support/TemporaryHome.h"
#include "support/WindowScreenshot.h"

namespace OrvikMenu2 {
namespace {

using LauncherTest::WaitFor;
using ImportNode = OrvikClientCtrl2::NetViewsTest::Program;
using OrvikClient2::OrvikNetworkStatus;

// Times are fractions of a day: LapHms(0, 5, 0) is 300 / 86400, about 0.00347. Multiplying by
// 86400 gives seconds again.
constexpr double kLapSecond = 1.0 / 86400.0;
double LapHms(int h, int m, int s) {
  return (h * 3600 + m * 60 + s) * kLapSecond;
}

// One record of a lap file: start number, result text, laps of legs 1 on.
struct LapRecord {
  int id;
  QString result;
  QList<double> laps;
};

// A library holding one class of these records.
std::shared_ptr<Telvane2::clsTelvane2> LapModel(const QList<LapRecord>& records) {
  // The result of a record goes through SetResult as text, so "0:25:00" and "DNF" take the same
  // path. Legs are numbered from 1 while the list starts at 0.
  auto library = Telvane2::clsTelvane2::Create();
  const std::shared_ptr<Telvane2::clsClassData> classData =
      library->AddClass(QStringLiteral("M21E"));
  for (const LapRecord& record : records) {
    const std::shared_ptr<Telvane2::clsLapData> lap = classData->AddLap();
    lap->ID = record.id;
    lap->RunnerName = QStringLiteral("Runner %1").arg(record.id);
    lap->SetResult(record.result);
    for (int leg = 1; leg <= record.laps.size(); ++leg) lap->SetLap(leg, record.laps[leg - 1]);
    // Set outright, so a record without laps has 0 legs. Three laps give 3 legs and raise the
    // class to at least 2 controls; the maximum keeps a shorter record from lowering the count
    // that a longer one needs.
    lap->SetLegCount(static_cast<int>(record.laps.size()));
    // The text form writes the legs of its class's controls.
    classData->ControlCount = std::max(classData->ControlCount, lap->LegCount() - 1);
  }
  return library;
}

// The laps and secondary result a node holds of one competitor.
struct RunnerLaps {
  // No value means that the competitor has no manual laps, which is not the same as an empty list.
  std::optional<QList<double>> laps;
  QString result;
  double recordTime = 0.0;
  bool operator==(const RunnerLaps& other) const {
    // Times count as equal within half a millisecond, so rounding on the way through file and
    // network does not fail a test. NaN equals nothing here, not even itself.
    const auto sameTime = [](double a, double b) { return std::fabs(a - b) < 0.5 * kLapSecond / 1000; };
    // Comparing has_value first makes sure that past this point both sides have laps or neither
    // does, so the second list can be read without a check of its own.
    if (laps.has_value() != other.laps.has_value() || result != other.result ||
        !sameTime(recordTime, other.recordTime))
      return false;
    if (!laps) return true;
    if (laps->size() != other.laps->size()) return false;
    for (qsizetype i = 0; i < laps->size(); ++i)
      if (!sameTime(laps->at(i), other.laps->at(i))) return false;
    return true;
  }
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RunnerLaps. Times are printed in seconds, which makes a failed comparison readable.
void PrintTo(const RunnerLaps& value, std::ostream* out) {
  *out << value.result.toStdString() << " " << value.recordTime * 86400 << "s laps ";
  if (!value.laps) *out << "none";
  else
    for (double lap : *value.laps) *out << lap * 86400 << "s ";
}

// An unknown competitor gives a marker text instead of a null access, so a polling wait can go on
// and a failed comparison names the cause.
RunnerLaps LapsOf(const OrvikClient2::clsClientSystem& node, int startNumber) {
  const OrvikClient2::clsRunnerData* runner = node.DataSystemObject()->MainDataObject()->RunnerData(
      QStringLiteral("RUNNER_%1").arg(startNumber));
  if (runner == nullptr) return {std::nullopt, QStringLiteral("(no runner)"), 0.0};
  return {runner->ManualLapData(), runner->SecondaryResult(), runner->SecondaryRecordTime()};
}

// The sample event with one more competitor, start number 1204, copied into
// a folder of the test; a root on it listening on a port of its own.
struct ImportNetwork {
  ImportNetwork() : root(QStringLiteral("ROOT"), true) {
    folder = parent.path() + QStringLiteral("/Day1");
    QDir().mkpath(folder);
  }
  // The extra competitor is appended before the root opens the folder, so that the root reads 1204
  // together with the sample's own start list. Returns false at the first step that fails, and the
  // caller has to assert it.
  bool Open() {
    if (TestSupport::CopyDemoEvent(folder).isEmpty()) return false;
    QFile startList(folder + QStringLiteral("/Startlist.dat"));
    if (!startList.open(QIODevice::Append)) return false;
    const QString line = QStringLiteral("1204,M21E,Runner Extra,Test OLC,10:30:00,8001204,,,M\r\n");
    // Written as raw UTF-16 in the byte order of the computer, two bytes for each code unit,
    // without a byte order mark because the text continues an existing file.
    startList.write(reinterpret_cast<const char*>(line.utf16()), line.size() * 2);
    startList.close();
    return root.OpenRoot(folder, port);
  }
  QStringList Host() const { return {QStringLiteral("/a:127.0.0.1:%1").arg(port)}; }
  OrvikClient2::clsChangesData& Journal() {
    return *root.clientSystem.DataSystemObject()->ChangesDataObject();
  }

  // Declared first and so destroyed last: the root is gone before its event folder is deleted.
  QTemporaryDir parent;
  QString folder;
  // Chosen once at construction, so Open, Host and the nodes that join all use the same number.
  qint32 port = LauncherTest::FreePort();
  ImportNode root;
};

class ImportWindowTest : public ::testing::Test {
 protected:
  // A window that is already deleted has left a null pointer here, and deleting null does nothing.
  // Deferred deletions are run now, while the clock, the prompt and the temporary home that
  // windows may use still exist.
  void TearDown() override {
    for (const QPointer<frmImportMain>& window : windows) delete window.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // The window is recorded before it is shown, so TearDown deletes it even when the test stops
  // early.
  frmImportMain* Open(const QStringList& arguments) {
    auto* window = new frmImportMain(arguments, clock);
    windows.emplace_back(window);
    window->ShowAndInit();
    return window;
  }
  // EXPECT is used because ASSERT cannot return from a function with a result. A failed join is
  // therefore reported, but the test goes on with a window that is offline.
  frmImportMain* Join(ImportNetwork& network) {
    frmImportMain* window = Open(network.Host());
    EXPECT_TRUE(WaitFor([&] { return IsConnected(*window); }));
    return window;
  }
  static bool IsConnected(const frmImportMain& window) {
    return window.ClientSystemObject()->NetworkStatus() == OrvikNetworkStatus::onsConnect;
  }
  // The widgets are looked up by object name and the result is used unchecked, so renaming one in
  // the window breaks these helpers with a null access.
  static QString Mode(const frmImportMain& window) {
    return window.findChild<QLabel*>(QStringLiteral("lblMode"))->text();
  }
  static QPushButton* Button(const frmImportMain& window, const char* name) {
    return window.findChild<QPushButton*>(QLatin1String(name));
  }
  static QLineEdit* FileBox(const frmImportMain& window) {
    return window.findChild<QLineEdit*>(QStringLiteral("txtLapFile"));
  }
  // Names the file and presses Start.
  static void Start(frmImportMain& window, const QString& path) {
    FileBox(window)->setText(path);
    // A click on a disabled button does nothing. Start is disabled while the window is offline or
    // working, which is why the tests press Stop before they name another file.
    Button(window, "cmdStart")->click();
  }
  static QList<OrvikClient2::clsOperationItem> LogOf(const ImportNode& node) {
    return node.clientSystem.OperationDataObject()->LogList();
  }
  QString Path(const QString& name) const { return files.filePath(name); }
  static bool Save(Telvane2::clsTelvane2& library, const QString& path, int type) {
    return library.FileControl().SaveLapFile(path, type);
  }

  TemporaryHome home;
  InstalledTexts texts;
  LauncherTest::RecordingNetworkWindows networkWindows;
  LauncherTest::RecordingClientWindows clientWindows;
  // Declared before the scope that installs it, so it outlives that scope when the fixture is
  // destroyed.
  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt scopedPrompt{prompt};
  Platform::TestClock clock{QDateTime(QDate(2026, 4, 19), QTime(12, 0))};
  QTemporaryDir files;
  std::vector<QPointer<frmImportMain>> windows;
};

// What the network holds of a competitor before the import, and what a
// second node holds after it.
struct CompareCase {
  const char* name;
  int startNumber;
  // No value here, like an empty resultBefore, means that nothing is recorded for the competitor
  // before the import.
  std::optional<QList<double>> manualLapsBefore;
  QString resultBefore;
  double recordTimeBefore;
  LapRecord record;
  // Whether the import has to name this competitor in its log line.
  bool sends;
  RunnerLaps after;
};

TEST_F(ImportWindowTest, SendsTheLapsAndResultsThatDifferAsOneBatchWithOneLogLine) {
  // As a DNF record these laps give a record time of 0:12:30, which is 5:00 plus 7:30; the -1 of
  // the last leg is not added.
  const QList<double> threeLaps{LapHms(0, 5, 0), LapHms(0, 7, 30), -1.0};
  // The cases cover a competitor with nothing recorded, one equal to the file, a DNF whose time
  // comes from its laps, a DNF with no positive lap and so a time of -1, and a record without
  // legs. That last one has to clear the manual laps of 105 while its result, already DNF with -1,
  // stays as it is.
  const QList<CompareCase> cases = {
      {"start number 1204", 1204, std::nullopt, QString(), 0.0,
       {1204, QStringLiteral("0:25:00"), {LapHms(0, 10, 0), LapHms(0, 15, 0)}}, true,
       {QList<double>{LapHms(0, 10, 0), LapHms(0, 15, 0)}, QStringLiteral("OK"), LapHms(0, 25, 0)}},
      {"equal to the network", 102, QList<double>{LapHms(0, 30, 0), LapHms(0, 32, 3)}, QStringLiteral("OK"),
       LapHms(1, 2, 3), {102, QStringLiteral("1:02:03"), {LapHms(0, 30, 0), LapHms(0, 32, 3)}}, false,
       {QList<double>{LapHms(0, 30, 0), LapHms(0, 32, 3)}, QStringLiteral("OK"), LapHms(1, 2, 3)}},
      {"DNF with laps", 103, std::nullopt, QStringLiteral("OK"), LapHms(0, 40, 0),
       {103, QStringLiteral("DNF"), threeLaps}, true,
       {threeLaps, QStringLiteral("DNF"), LapHms(0, 12, 30)}},
      {"DNF without a positive lap", 104, std::nullopt, QStringLiteral("MP"), -1.0,
       {104, QStringLiteral("DNF"), {0.0, -1.0}}, true,
       {QList<double>{0.0, -1.0}, QStringLiteral("DNF"), -1.0}},
      {"no legs against manual laps", 105, QList<double>{LapHms(0, 4, 0)}, QStringLiteral("DNF"), -1.0,
       {105, QStringLiteral("DNF"), {}}, true, {std::nullopt, QStringLiteral("DNF"), -1.0}},
  };
  ImportNetwork network;
  ASSERT_TRUE(network.Open());
  for (const CompareCase& c : cases) {
    const QString id = QStringLiteral("RUNNER_%1").arg(c.startNumber);
    if (c.manualLapsBefore) network.Journal().AddRunnerLapEdit(id, *c.manualLapsBefore);
    if (!c.resultBefore.isEmpty())
      network.Journal().AddGotSecondaryTime(id, c.resultBefore, c.recordTimeBefore, 0, -1.0, 0);
  }
  // The earlier state leaves the root before the second node joins, so it cannot be counted among
  // the batches of the import.
  network.Journal().FlashStock();
  ImportNode other(QStringLiteral("OTHER"), false);
  ASSERT_TRUE(other.Join(network.port));
  frmImportMain* window = Join(network);
  // The import compares the file with what its own node holds. Started before the earlier laps
  // have arrived, it could find other differences and send a different number of records.
  ASSERT_TRUE(WaitFor([&] {
    return LapsOf(*window->ClientSystemObject(), 105).laps.has_value() &&
           LapsOf(other.clientSystem, 105).laps.has_value();
  }));

  // No competitor has start number 9999, so this record must show up neither in the batch nor in
  // the log line.
  QList<LapRecord> records{{9999, QStringLiteral("0:30:00"), {LapHms(0, 30, 0)}}};
  for (const CompareCase& c : cases) records << c.record;
  const QString path = Path(QStringLiteral("race.lxm"));
  ASSERT_TRUE(Save(*LapModel(records), path, Telvane2::TV_FILETYPE_TELVANE2));
  const qsizetype logBefore = LogOf(other).size();
  // The batches of change records the second node receives.
  QList<QStringList> batches;
  QObject::connect(
      other.clientSystem.NetworkSystemObject()->SyncDataObject(QStringLiteral("CHANGES")),
      &OrvikClient2::clsSyncData::GotAdditionalData, window,
      [&](const QStringList& lines) { batches << lines; });
  Start(*window, path);
  // The new log line is the sign that the import has arrived. The batch and the values are checked
  // right after it without another wait, so the changes must not arrive later than the line.
  ASSERT_TRUE(WaitFor([&] { return LogOf(other).size() > logBefore; }));
  ASSERT_EQ(batches.size(), 1);
  // Two records for each of 1204, 103 and 104; the lap edit alone for 105.
  EXPECT_EQ(batches[0].size(), 7);
  // Includes 102, which was not sent and has to keep its values.
  for (const CompareCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LapsOf(other.clientSystem, c.startNumber), c.after);
  }
  EXPECT_TRUE(Mode(*window).startsWith(QStringLiteral("Lap file imported (12:00:00)")))
      << Mode(*window).toStdString();

  // One line names every competitor the import changed, and nothing else.
  const QList<OrvikClient2::clsOperationItem> log = LogOf(other);
  ASSERT_EQ(log.size(), logBefore + 1);
  QStringList sent;
  for (const CompareCase& c : cases)
    if (c.sends) sent << QStringLiteral("RUNNER_%1").arg(c.startNumber);
  // Both lists are sorted, so the order in which the import names the competitors is not tested.
  QStringList logged = log.back().ObjectIdList;
  logged.sort();
  sent.sort();
  EXPECT_EQ(logged, sent);
  EXPECT_EQ(log.back().Description, QStringLiteral("Laps and results read from the lap file"));
  EXPECT_EQ(log.back().LogType, OrvikClient2::ooltOther);

  // The same records again (a touched file) find nothing to send: no line.
  Button(*window, "cmdStop")->click();
  Button(*window, "cmdStart")->click();
  EXPECT_TRUE(Mode(*window).startsWith(QStringLiteral("Lap file imported"))) << Mode(*window).toStdString();
  QCoreApplication::processEvents();
  // A line that must not come cannot be waited for. A marker edit is sent after the second import
  // instead, and the log is counted once the other node shows it.
  network.Journal().AddRunnerMemoEdit(QStringLiteral("RUNNER_101"), QStringLiteral("marker"));
  network.Journal().FlashStock();
  ASSERT_TRUE(WaitFor([&] {
    return other.clientSystem.DataSystemObject()->MainDataObject()->RunnerData(
               QStringLiteral("RUNNER_101"))->Memo() == QStringLiteral("marker");
  }));
  EXPECT_EQ(LogOf(other).size(), logBefore + 1);
}

// Every readable form, detected by the library from the file alone.
TEST_F(ImportWindowTest, ImportsEveryReadableFormAndWatchesTheFile) {
  ImportNetwork network;
  ASSERT_TRUE(network.Open());
  ImportNode other(QStringLiteral("OTHER"), false);
  ASSERT_TRUE(other.Join(network.port));
  frmImportMain* window = Join(network);
  const QString fixtures = qEnvironmentVariable("ORVIK_FIXTURES") + QStringLiteral("/lapanalysis/");

  struct Form {
    const char* name;
    QString path;
    // 0: copied from the fixture; else saved by the library in this type.
    int saveType;
  };
  const QList<Form> forms = {
      {"SPORTident text", fixtures + QStringLiteral("results-si.txt"), 0},
      {"own XML", Path(QStringLiteral("a.lxm")), Telvane2::TV_FILETYPE_TELVANE2},
      {"text lap file", Path(QStringLiteral("b.lap")), Telvane2::TV_FILETYPE_TELVANE1},
      {"lzh archive", Path(QStringLiteral("c.lzh")), Telvane2::TV_FILETYPE_TELVANE2},
  };
  int step = 0;
  for (const Form& form : forms) {
    SCOPED_TRACE(form.name);
    ++step;
    if (form.saveType != 0) {
      // The step number makes each saved form differ: the own XML, step 2, has the result 0:20:02
      // and a first lap of 8:02. Laps left from the form before can then not satisfy the wait
      // below.
      ASSERT_TRUE(Save(*LapModel({{101, QStringLiteral("0:20:0%1").arg(step),
                                   {LapHms(0, 8, step), LapHms(0, 12, 0)}}}),
                       form.path, form.saveType));
    }
    // What the library itself reads for start number 101.
    auto expected = Telvane2::clsTelvane2::Create();
    // The expected laps come from reading the file again with the library, so the saved forms and
    // the fixture are checked in the same way.
    ASSERT_TRUE(expected->FileControl().LoadLapFile(form.path));
    std::shared_ptr<Telvane2::clsLapData> record;
    for (int c = 1; c <= expected->ClassCount() && !record; ++c)
      for (int r = 1; r <= expected->ClassData(c)->LapCount(); ++r)
        if (expected->ClassData(c)->LapData(r)->ID == 101) record = expected->ClassData(c)->LapData(r);
    // On failure the text of the file is printed, which shows whether start number 101 was in it
    // at all.
    ASSERT_TRUE(record) << Common::CbasGeneral::ReadTextLines(form.path).value_or(QStringList()).join(u'|').toStdString();
    QList<double> laps;
    for (int leg = 1; leg <= record->LegCount(); ++leg) laps << record->Lap(leg);

    if (window->IsWorking()) Button(*window, "cmdStop")->click();
    Start(*window, form.path);
    EXPECT_TRUE(Mode(*window).startsWith(QStringLiteral("Lap file imported"))) << Mode(*window).toStdString();
    // The laps are compared exactly here, without the tolerance of RunnerLaps: what the library
    // read must reach the other node unaltered.
    EXPECT_TRUE(WaitFor([&] { return LapsOf(other.clientSystem, 101).laps == laps; }));
  }

  // The OE split-times text carries no start numbers: read, nothing matches.
  Button(*window, "cmdStop")->click();
  const qsizetype logBefore = LogOf(other).size();
  Start(*window, fixtures + QStringLiteral("splits-oe.txt"));
  EXPECT_EQ(Mode(*window), QStringLiteral("Lap file imported (12:00:00)"));

  // Watching a file of our own: unchanged, not read again; touched (same
  // size, new time), read again.
  Button(*window, "cmdStop")->click();
  const QString watched = Path(QStringLiteral("watched.lxm"));
  ASSERT_TRUE(Save(*LapModel({{102, QStringLiteral("0:30:00"), {LapHms(0, 30, 0)}}}), watched,
                   Telvane2::TV_FILETYPE_TELVANE2));
  Start(*window, watched);
  EXPECT_EQ(Mode(*window), QStringLiteral("Lap file imported (12:00:00)"));
  // One interval is 5 s, so the clock now stands at 12:00:05. A second read would have put that
  // time in the state line.
  clock.Advance(frmImportMain::kCheckIntervalMs);
  EXPECT_EQ(Mode(*window), QStringLiteral("Lap file imported (12:00:00)")) << "unchanged";
  QFile touched(watched);
  ASSERT_TRUE(touched.open(QIODevice::ReadWrite));
  // File times follow the real clock, not the test clock. A minute ahead differs from the save
  // just made even where the file system keeps coarse times.
  ASSERT_TRUE(touched.setFileTime(QDateTime::currentDateTime().addSecs(60),
                                  QFileDevice::FileModificationTime));
  touched.close();
  clock.Advance(frmImportMain::kCheckIntervalMs);
  EXPECT_EQ(Mode(*window), QStringLiteral("Lap file imported (12:00:10)")) << "touched";

  // Stop and Start read it at once.
  Button(*window, "cmdStop")->click();
  EXPECT_EQ(Mode(*window), QStringLiteral("Not working."));
  // Moving the clock while stopped gives the next read a time of its own, 12:00:15, so the state
  // line cannot be mistaken for an earlier one.
  clock.Advance(frmImportMain::kCheckIntervalMs);
  Button(*window, "cmdStart")->click();
  EXPECT_EQ(Mode(*window), QStringLiteral("Lap file imported (12:00:15)"));

  // A file that does not load says so and is tried at every tick until it does.
  QFile broken(watched);
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
  broken.write("<?xml version=\"1.0\"?>\r\n<broken");
  broken.close();
  clock.Advance(frmImportMain::kCheckIntervalMs);
  EXPECT_EQ(Mode(*window), QStringLiteral("The lap file could not be read (12:00:20)"));
  // The file has not changed since the failed read, yet the time moves on to 12:00:25: a failure
  // must not mark the file as read, or a file caught half-written could be passed over.
  clock.Advance(frmImportMain::kCheckIntervalMs);
  EXPECT_EQ(Mode(*window), QStringLiteral("The lap file could not be read (12:00:25)"));
  ASSERT_TRUE(Save(*LapModel({{102, QStringLiteral("0:31:00"), {LapHms(0, 31, 0)}}}), watched,
                   Telvane2::TV_FILETYPE_TELVANE2));
  clock.Advance(frmImportMain::kCheckIntervalMs);
  EXPECT_EQ(Mode(*window), QStringLiteral("Lap file imported (12:00:30)"));
  // A time as result text becomes the result OK with that time as record time, here 0:31:00 or
  // 1860 s, accepted within half a second.
  EXPECT_TRUE(WaitFor([&] { return LapsOf(other.clientSystem, 102).result == u"OK" &&
                                   std::fabs(LapsOf(other.clientSystem, 102).recordTime -
                                             LapHms(0, 31, 0)) < kLapSecond / 2; }));
  EXPECT_GT(LogOf(other).size(), logBefore);

  // A disconnection stops the watch; a change after it is not read.
  window->DisconnectAction()->trigger();
  ASSERT_TRUE(WaitFor([&] { return !IsConnected(*window); }));
  EXPECT_FALSE(window->IsWorking());
  EXPECT_EQ(Mode(*window), Common::basCommonFunction::GetResourceText("RES_MESSAGE_OFFLINE"));
  EXPECT_FALSE(Button(*window, "cmdStart")->isEnabled());
  // Saved after the disconnection, so a watch still running would have a changed file to find in
  // the three intervals that follow.
  ASSERT_TRUE(Save(*LapModel({{102, QStringLiteral("0:32:00"), {LapHms(0, 32, 0)}}}), watched,
                   Telvane2::TV_FILETYPE_TELVANE2));
  clock.Advance(3 * frmImportMain::kCheckIntervalMs);
  EXPECT_EQ(Mode(*window), Common::basCommonFunction::GetResourceText("RES_MESSAGE_OFFLINE"));
}

// Values from the file reach every node: a record with a value no node
// should take is skipped and named, the others still count.
TEST_F(ImportWindowTest, RecordsWithUnusableValuesAreSkippedAndNamed) {
  ImportNetwork network;
  ASSERT_TRUE(network.Open());
  const OrvikClient2::clsMainData& main =
      *network.root.clientSystem.DataSystemObject()->MainDataObject();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Only 101 is usable. 102 has a lap that is not a number, 103 one of 20 days and 104 one of -3,
  // whereas the -1 of a leg without a time is accepted. 105 and 106 start out valid and are spoilt
  // below.
  auto library = LapModel({
      {101, QStringLiteral("0:20:00"), {LapHms(0, 20, 0)}},
      {102, QStringLiteral("DNF"), {nan}},
      {103, QStringLiteral("DNF"), {20.0}},
      {104, QStringLiteral("DNF"), {-3.0}},
      {105, QStringLiteral("0:20:00"), {LapHms(0, 20, 0)}},
      {106, QStringLiteral("0:20:00"), {LapHms(0, 20, 0)}},
  });
  auto* classData = library->ClassData(1).get();
  // Changes travel as lines of text, so a line break inside a result could turn its rest into a
  // record of its own. The index is the position in the class, counted from 1: the fifth record is
  // start number 105.
  classData->LapData(5)->SetResult(QStringLiteral("DNF\r\nRUNNER_1,MAIN"));
  // Only the leg count is raised, to 201; the single lap stays valid, so the count alone has to
  // get the record refused.
  classData->LapData(6)->SetLegCount(201);
  const LapFileComparison comparison = LapFileImport::Compare(*library, main);
  ASSERT_EQ(comparison.updates.size(), 1);
  EXPECT_EQ(comparison.updates[0].objectId, QStringLiteral("RUNNER_101"));
  EXPECT_EQ(comparison.refusedIds,
            (QStringList{"RUNNER_102", "RUNNER_103", "RUNNER_104", "RUNNER_105", "RUNNER_106"}));

  // Shown on the state line after the import.
  ImportNode other(QStringLiteral("OTHER"), false);
  frmImportMain* window = Join(network);
  const QString path = Path(QStringLiteral("unsafe.lxm"));
  // The same kind of result, this time saved to a file and read back by the window, to show that
  // the check also holds for what the library loads.
  ASSERT_TRUE(Save(*LapModel({{101, QStringLiteral("0:20:00"), {LapHms(0, 20, 0)}},
                              {102, QStringLiteral("DNF\nRUNNER_1,MAIN"), {LapHms(0, 9, 0)}}}),
                   path, Telvane2::TV_FILETYPE_TELVANE2));
  Start(*window, path);
  EXPECT_EQ(Mode(*window), QStringLiteral("Lap file imported (12:00:00) - 1 record(s) with "
                                          "unusable values skipped: RUNNER_102"));
}

// A record the journal refuses part-way leaves nothing stocked for the next
// flush to carry.
TEST_F(ImportWindowTest, AFailedSendLeavesNothingStocked) {
  ImportNetwork network;
  ASSERT_TRUE(network.Open());
  LapFileComparison comparison;
  // The order matters: the first update is valid and can already be stocked when the second one,
  // with its unusable result text, makes Send throw.
  comparison.updates = {
      {QStringLiteral("RUNNER_101"), QList<double>{LapHms(0, 5, 0)}, QStringLiteral("OK"), LapHms(0, 5, 0)},
      {QStringLiteral("RUNNER_102"), std::nullopt, QStringLiteral("DNF/ov2wd/x"), -1.0}};
  OrvikClient2::clsClientSystem& system = network.root.clientSystem;
  EXPECT_ANY_THROW(LapFileImport::Send(comparison, *system.DataSystemObject()->ChangesDataObject(),
                                       *system.OperationDataObject()));
  // False is expected from a flush that finds nothing stocked. True would mean that the edit of
  // RUNNER_101 had been left behind.
  EXPECT_FALSE(system.DataSystemObject()->ChangesDataObject()->FlashStock());
  const qsizetype logBefore = system.OperationDataObject()->LogList().size();
  // Log lines have a stock of their own, so it is flushed separately, and the count must stay the
  // same once the events have run.
  system.OperationDataObject()->FlashStock();
  QCoreApplication::processEvents();
  EXPECT_EQ(system.OperationDataObject()->LogList().size(), logBefore);
}

// The copy the library reads is made in a private folder: a link planted
// under the name the copy would once have had in the shared folder is
// neither written through nor read.
TEST_F(ImportWindowTest, TheCopyIsMadeInAPrivateFolder) {
  auto library = LapModel({{101, QStringLiteral("0:20:00"), {LapHms(0, 20, 0)}}});
  const QString path = Path(QStringLiteral("race.lxm"));
  ASSERT_TRUE(Save(*library, path, Telvane2::TV_FILETYPE_TELVANE2));
  const QDateTime now(QDate(2026, 4, 19), QTime(12, 0));
  const QString shared = Common::basCommonFunction::GetAppTempFolder();
  QDir().mkpath(shared);
  // The name is the time handed to LoadCopy, 2026-04-19 12:00:00, written as digits, with the
  // suffix of the lap file.
  const QString planted = shared + QStringLiteral("/20260419120000.lxm");
  const QString victim = Path(QStringLiteral("victim.txt"));
  {
    // The inner scope closes the file, so its text is on disk before LoadCopy runs.
    QFile file(victim);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("keep");
  }
  // A link left by a run that stopped early would make QFile::link fail, because it does not
  // replace an existing file.
  QFile::remove(planted);
  ASSERT_TRUE(QFile::link(victim, planted));
  QString error;
  const auto loaded = LapFileImport::LoadCopy(path, now, &error);
  ASSERT_TRUE(loaded) << error.toStdString();
  // Start number 101 shows that the lap file itself was read and not the text behind the link.
  EXPECT_EQ(loaded->ClassData(1)->LapData(1)->ID, 101);
  QFile file(victim);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), QByteArray("keep"));
  // The shared folder is not part of the test's temporary folder, so the link has to be removed by
  // hand.
  QFile::remove(planted);

  // A missing file gives an empty result, not an exception.
  EXPECT_FALSE(LapFileImport::LoadCopy(Path(QStringLiteral("missing.lxm")), now, &error));
}

TEST_F(ImportWindowTest, ControlStatesFromOfflineToWorkingWithScreenshots) {
  // The factory makes the window from its name alone. The cast gives null for a missing object as
  // well as for one of another class, so one assertion covers both.
  QPointer<QWidget> made =
      OrvikClientCtrl2::ControlFactory::Create(QStringLiteral("OrvikControl2.frmImportMain"));
  ASSERT_TRUE(qobject_cast<frmImportMain*>(made.data()));
  delete made.data();

  ImportNetwork network;
  ASSERT_TRUE(network.Open());
  // Opened without a host, the window stays offline: a file can already be named, but Start waits
  // for a connection.
  frmImportMain* offline = Open({QStringLiteral("/n")});
  EXPECT_EQ(offline->windowTitle(), QStringLiteral("Lap-file import - Orvik 2"));
  EXPECT_EQ(Mode(*offline), Common::basCommonFunction::GetResourceText("RES_MESSAGE_OFFLINE"));
  EXPECT_FALSE(Button(*offline, "cmdStart")->isEnabled());
  EXPECT_TRUE(FileBox(*offline)->isEnabled());
  SaveWindowScreenshot(*offline, QStringLiteral("frmImportMain-offline"));

  // Opened as the launcher opens its mode.
  QStringList arguments{QStringLiteral("/pgmd:import")};
  arguments << network.Host();
  QPointer<frmImportMain> window =
      qobject_cast<frmImportMain*>(OpenModeWindow(arguments, QString()));
  ASSERT_TRUE(window);
  // This window did not come from Open, so it is added by hand for TearDown to delete.
  windows.emplace_back(window);
  ASSERT_TRUE(WaitFor([&] { return IsConnected(*window); }));
  EXPECT_EQ(Mode(*window), QStringLiteral("Choose the lap file."));
  EXPECT_FALSE(Button(*window, "cmdStart")->isEnabled());
  SaveWindowScreenshot(*window, QStringLiteral("frmImportMain-nofile"));

  // The file dialog names a file that need not exist yet.
  const QString path = Path(QStringLiteral("later.lxm"));
  // The answer has to be queued before the click, because the scripted prompt replies while the
  // click is still being handled.
  prompt.QueueFiles({path});
  Button(*window, "cmdRefer")->click();
  EXPECT_EQ(FileBox(*window)->text(), path);
  EXPECT_EQ(Mode(*window), QStringLiteral("Not working."));
  EXPECT_TRUE(Button(*window, "cmdStart")->isEnabled());
  EXPECT_FALSE(Button(*window, "cmdStop")->isEnabled());
  SaveWindowScreenshot(*window, QStringLiteral("frmImportMain-ready"));

  // A file that does not exist yet is not an error, unlike one that fails to load: the window goes
  // to work and waits for it. The path box and the file button are locked meanwhile, so the
  // watched path cannot change until Stop.
  Button(*window, "cmdStart")->click();
  EXPECT_EQ(Mode(*window), QStringLiteral("Working.")) << "no file yet: nothing read";
  EXPECT_FALSE(Button(*window, "cmdStart")->isEnabled());
  EXPECT_TRUE(Button(*window, "cmdStop")->isEnabled());
  EXPECT_FALSE(FileBox(*window)->isEnabled());
  EXPECT_FALSE(Button(*window, "cmdRefer")->isEnabled());
  SaveWindowScreenshot(*window, QStringLiteral("frmImportMain-working"));
}

}  // namespace
}  // namespace OrvikMenu2
