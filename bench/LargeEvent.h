#pragma once
// A large generated event shared by the benchmarks: 20,000 competitors in 300
// classes on 100 courses, written as table files into a temporary folder and
// loaded into a main data bound to channels over those files.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <functional>
#include <map>
#include <memory>

#include "client/data/basTableFile.h"
#include "client/data/clsEventData.h"
#include "client/data/clsMainData.h"
#include "client/network/clsFileData.h"
#include "client/network/clsSyncData.h"

namespace LargeEvent {

using namespace OrvikClient2;


constexpr int kRunners = 20000;
constexpr int kClasses = 300;
constexpr int kCourses = 100;
constexpr int kControls = 12;
constexpr int kClubs = 500;

inline void WriteTable(const QDir& dir, const char* name, const QStringList& lines) {
  QFile file(dir.filePath(QString::fromLatin1(name)));
  file.open(QIODevice::WriteOnly);
  file.write((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
}

// The event's five table files, `runners` competitors spread over `clubs` clubs.
inline void WriteEvent(const QDir& dir, int clubs = kClubs, int runners = kRunners) {
  WriteTable(dir, "Intermediate.dat",
             {QStringLiteral("Point Name,Control"), QStringLiteral("Radio 1,150"),
              QStringLiteral("Radio 2,160")});
  QStringList courses{QStringLiteral("Course,Length,Climb,Controls,S")};
  for (int c = 1; c <= kControls; ++c) courses[0] += QStringLiteral(",%1").arg(c);
  courses[0] += QStringLiteral(",F");
  for (int course = 1; course <= kCourses; ++course) {
    QString line = QStringLiteral("C%1,%2,%3,%4,").arg(course).arg(2000 + 50 * course).arg(course).arg(kControls);
    for (int c = 1; c <= kControls; ++c) line += QStringLiteral(",%1").arg(31 + (course + c) % 60);
    courses << line + QStringLiteral(",F");
  }
  WriteTable(dir, "Course.dat", courses);
  QStringList classes{QStringLiteral("Class,Course,Intermediate:1,Prize")};
  for (int k = 1; k <= kClasses; ++k)
    classes << QStringLiteral("K%1,C%2,Radio 1,3").arg(k).arg((k - 1) % kCourses + 1);
  WriteTable(dir, "Class.dat", classes);
  QStringList lines{
      QStringLiteral("Start Number,Class,Name,Club,Start Time,Card Number,Name2,Country")};
  for (int n = 1; n <= runners; ++n) {
    const int minute = n % 300;
    lines << QStringLiteral("%1,K%2,Runner %1,Club %3,%4:%5:00,%6,Läufer %1,NOR")
                 .arg(n)
                 .arg((n - 1) % kClasses + 1)
                 .arg(n % clubs)
                 .arg(9 + minute / 60)
                 .arg(minute % 60, 2, 10, QLatin1Char('0'))
                 .arg(1000000 + n);
  }
  WriteTable(dir, "Startlist.dat", lines);
  WriteTable(dir, "Openlist.dat", {QStringLiteral("Start Number,Class,Name,Card Number")});
}

// The large event's journal: lines of change records.
constexpr int kJournalLines = 300000;
inline const QString kJournalFileName = QStringLiteral("Changes.dat");

// Line `line` of the journal, sent at `sentAt`: a finish time, a phone
// number edit or a name edit, in turn, spread over every competitor.
inline QString JournalRecord(int line, const QString& sentAt = QStringLiteral("2026/12/17 09:05:03")) {
  // In 64 bits: the product passes the int range past line 271,000.
  const int runner = static_cast<int>(static_cast<qint64>(line) * 7919 % kRunners) + 1;
  const QString prefix = sentAt + QStringLiteral(",K%1,MAIN,").arg(line);
  switch (line % 3) {
    case 0:
      return prefix + QStringLiteral("GOT_PRIMARY_TIME,RUNNER_%1,OK,0:%2:00,0,11:%2:00,0")
                          .arg(runner)
                          .arg(20 + line % 40);
    case 1:
      return prefix +
             QStringLiteral("RUNNER_PHONE_NUMBER_EDIT,RUNNER_%1,+47 %2").arg(runner).arg(line);
    default:
      return prefix + QStringLiteral("RUNNER_NAME_EDIT,RUNNER_%1,Runner %1,,Club %2,,NOR,,0,")
                          .arg(runner)
                          .arg(line % 500);
  }
}

// The journal file as the root writes it into `dir`: UTF-16 with its
// byte-order mark, CR LF after every line of `record`.
inline void WriteJournal(const QDir& dir, const std::function<QString(int line)>& record) {
  QString text;
  for (int i = 0; i < kJournalLines; ++i) text += record(i) + QStringLiteral("\r\n");
  QFile file(dir.filePath(kJournalFileName));
  file.open(QIODevice::WriteOnly);
  file.write(QByteArrayLiteral("\xFF\xFE") + QStringEncoder(QStringEncoder::Utf16LE)(text));
}

inline long PeakMemoryKb() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  const QString text = QString::fromLatin1(status.readAll());
  const auto match = QRegularExpression(QStringLiteral("VmHWM:\\s*(\\d+)")).match(text);
  return match.hasMatch() ? match.captured(1).toLong() : 0;
}

// A main data bound to channels whose lines are read from the folder.
class LoadedEvent {
 public:
  explicit LoadedEvent(const QDir& dir) {
    eventData.Init();
    main.SetEventDataObject(&eventData);
    const std::pair<const char*, const char*> tables[] = {{"INTERMEDIATE", "Intermediate.dat"},
                                                          {"COURSE", "Course.dat"},
                                                          {"CLASS", "Class.dat"},
                                                          {"STARTLIST", "Startlist.dat"},
                                                          {"OPENLIST", "Openlist.dat"}};
    for (const auto& [name, file] : tables) {
      auto& fileData = files_[name];
      fileData = std::make_unique<clsFileData>();
      fileData->setDataName(QString::fromLatin1(name));
      fileData->SetInitData(
          basTableFile::ReadTableFile(dir.filePath(QString::fromLatin1(file))).value_or(QStringList()));
      auto& channel = channels_[name];
      channel = std::make_unique<clsSyncData>();
      channel->SetFileDataObject(fileData.get());
    }
    main.SetIntermediateSyncDataObject(channels_["INTERMEDIATE"].get());
    main.SetCourseSyncDataObject(channels_["COURSE"].get());
    main.SetClassSyncDataObject(channels_["CLASS"].get());
    main.SetStartListSyncDataObject(channels_["STARTLIST"].get());
    main.SetOpenListSyncDataObject(channels_["OPENLIST"].get());
    main.Init();
    main.LoadInitData();
  }
  clsEventData eventData;
  clsMainData main;

 private:
  std::map<std::string, std::unique_ptr<clsFileData>> files_;
  std::map<std::string, std::unique_ptr<clsSyncData>> channels_;
};

inline QTemporaryDir& EventFolder() {
  static QTemporaryDir folder;
  static const bool written = (WriteEvent(QDir(folder.path())), true);
  (void)written;
  return folder;
}

// A folder of the large event with its settings file, as the event manager opens it.
inline const QString& ManagerEventFolder() {
  static QTemporaryDir folder;
  static const bool written = [] {
    const QDir dir(folder.path());
    WriteEvent(dir);
    WriteTable(dir, "Event.dat",
               {QStringLiteral("EVENT_NAME_1 = Large"), QStringLiteral("EVENT_DATE = 2026/06/01")});
    return true;
  }();
  (void)written;
  static const QString path = folder.path();
  return path;
}

}  // namespace LargeEvent
