#pragma once

#include <QDir>
#include <QStringList>
#include <cmath>
#include <ostream>
#include <QFile>
#include <QTemporaryDir>

#include "lapanalysis/common/basTelvaneCommonSettings.h"
#include "lapanalysis/model/clsClassData.h"
#include "lapanalysis/model/clsCourseData.h"
#include "lapanalysis/model/clsLapData.h"
#include "lapanalysis/model/clsTelvane2.h"

// Test failures show texts as texts.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

namespace TelvaneTest {

// A library folder for the life of a test: the settings file and the
// language texts the library ships (English unless told), and this thread's
// settings loaded from there on the next use.
class LibraryFolder {
 public:
  explicit LibraryFolder(const QByteArray& iniText = QByteArray("LANGUAGE=en\r\n"), bool withTexts = true) {
    if (!iniText.isNull()) Write(QStringLiteral("Telvane2.ini"), iniText);
    if (withTexts) {
      for (const char* name : {"Telvane2Res-en.txt", "Telvane2Res-ja.txt"})
        QFile::copy(ShippedFolder() + QLatin1Char('/') + QLatin1String(name), Path(QLatin1String(name)));
    }
    Telvane2::basTelvaneCommon::SetLibraryFolder(dir_.path());
  }
  ~LibraryFolder() { Telvane2::basTelvaneCommon::SetLibraryFolder(QString()); }
  LibraryFolder(const LibraryFolder&) = delete;
  LibraryFolder& operator=(const LibraryFolder&) = delete;

  static QString ShippedFolder() {
    return qEnvironmentVariable("ORVIK_SOURCE_DIR") + QStringLiteral("/lapanalysis/resources");
  }
  QString Path(const QString& name) const { return dir_.filePath(name); }
  QString Folder() const { return dir_.path(); }
  void Write(const QString& name, const QByteArray& bytes) const {
    QFile file(Path(name));
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
  }

 private:
  QTemporaryDir dir_;
};

inline constexpr double kSecond = 1.0 / 86400.0;

inline double Hms(int h, int m, int s) {
  return (h * 3600 + m * 60 + s) * kSecond;
}

inline QString FixturePath(const QString& name) {
  return qEnvironmentVariable("ORVIK_FIXTURES") + QStringLiteral("/lapanalysis/") + name;
}

// Every value the model holds, one line each, for comparing two models.
// Without `withFullFields` the fields only a full save keeps are left out.
// The runners of a class are listed in name order: sorting by result after a
// load turns the order of runners with equal results round.
inline QStringList DumpModel(Telvane2::clsTelvane2& root, bool withFullFields = true) {
  QStringList lines;
  const auto number = [](double value) { return QString::number(value, 'g', 12); };
  const Telvane2::clsEventData& event = root.EventData();
  lines << QStringLiteral("event|%1|%2|%3|%4|%5|%6")
               .arg(event.EventName, number(event.EventDate.Value()), event.Terrain, event.Memo, event.FileName,
                    event.OfficialSite);
  const Telvane2::clsMetaData& meta = root.MetaData();
  lines << QStringLiteral("meta|%1|%2|%3|%4|%5|%6")
               .arg(meta.CreateApplication, number(meta.CreateDate), meta.CreateUserName,
                    meta.LastUpdateApplication, number(meta.LastUpdateDate), meta.LastUpdateUserName);
  for (int c = 1; c <= root.ClassCount(); ++c) {
    Telvane2::clsClassData& cls = *root.ClassData(c);
    lines << QStringLiteral("class|%1|%2|%3|%4|%5|%6|%7")
                 .arg(cls.ClassName(), cls.FileName())
                 .arg(cls.ControlCount)
                 .arg(cls.CourseNum)
                 .arg(cls.Length)
                 .arg(cls.Climb)
                 .arg(cls.CutOffRank);
    QStringList runners;
    for (int r = 1; r <= cls.LapCount(); ++r) {
      Telvane2::clsLapData& runner = *cls.LapData(r);
      QString line = QStringLiteral("runner|%1|%2|%3|%4|%5|%6|%7|%8|%9")
                         .arg(runner.RunnerName, runner.ClubName, runner.Rank, QString::number(runner.ID),
                              QString::number(runner.Ecard), number(runner.StartTime.Value()), runner.Seed,
                              runner.Sex, runner.CompetitorId);
      line += QLatin1Char('|') + runner.Result() + QLatin1Char('|') + runner.ClassName();
      if (withFullFields) line += QLatin1Char('|') + runner.RankFix + QLatin1Char('|') + runner.Age;
      const int legs = runner.LegCount();
      for (int leg = 1; leg <= legs; ++leg) line += QLatin1Char('|') + number(std::round(runner.Lap(leg) * 86400.0 * 1000.0));
      runners << line;
    }
    runners.sort();
    lines << runners;
  }
  for (int c = 1; c <= root.CourseCount(); ++c) {
    const Telvane2::clsCourseData& course = *root.CourseData(c);
    QString line = QStringLiteral("course|%1|%2").arg(course.CourseIndex()).arg(course.ControlCount());
    for (int p = 1; p <= course.ControlCount(); ++p) line += QLatin1Char('|') + QString::number(course.ControlNum(p));
    lines << line;
  }
  return lines;
}

}  // namespace TelvaneTest
