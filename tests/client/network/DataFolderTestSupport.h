#pragma once

#include <QDir>
#include <QFile>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "client/network/OptionalDataBlocks.h"
#include "client/network/clsFileData.h"
#include "client/network/clsFolderData.h"

namespace DataFolderTest {

using OrvikClient2::OrvikEncodeType;

// The event's channels as the network system registers them (a subset that
// covers every kind: text tables, the journal, an XML file, a log that is
// never read and a channel without a file).
inline void RegisterEventTable(OrvikClient2::clsFolderData& folder) {
  struct Row {
    const char* dataName;
    const char* fileName;
    bool isLoad;
    bool isXml;
  };
  const Row rows[] = {
      {"OPTIONS", "Options.dat", true, false},      {"EVENT", "Event.dat", true, false},
      {"COURSE", "Course.dat", true, false},        {"CLASS", "Class.dat", true, false},
      {"MULTI-DAY", "MultiDay.dat", true, true},    {"CHANGES", "Changes.dat", true, false},
      {"NETWORK-LOG", "Network.log", false, false}, {"LOCK", "", false, false}};
  for (const Row& row : rows)
    folder.AddFile(QString::fromLatin1(row.dataName), QString::fromLatin1(row.fileName), row.isLoad,
                   OrvikEncodeType::oecUnicode, row.isXml);
  folder.FileData(QStringLiteral("NETWORK-LOG"))->setIsFixed(true);
  folder.FileData(QStringLiteral("LOCK"))->setIsFixed(true);
}

// The path of `name` inside the data folder fixtures.
inline QString FixturePath(const QString& name) {
  return qEnvironmentVariable("ORVIK_FIXTURES", QStringLiteral("fixtures")) +
         QStringLiteral("/datafolder/") + name;
}

// Copies the fixture folder `name` into `target` (created) and returns it.
inline QString CopyFixture(const QString& name, const QString& target) {
  const QDir source(FixturePath(name));
  QDir().mkpath(target);
  for (const QString& file : source.entryList(QDir::Files))
    QFile::copy(source.filePath(file), target + QLatin1Char('/') + file);
  return target;
}

inline QByteArray ReadBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QByteArray Utf16File(const QStringList& lines) {
  QString text;
  for (const QString& line : lines) text += line + QStringLiteral("\r\n");
  return QByteArray("\xff\xfe", 2) +
         QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

// The options data as far as the folder needs it: "NAME = file" lines of the
// options channel.
class FakeOptions : public OrvikClient2::OptionalDataBlocks {
 public:
  explicit FakeOptions(OrvikClient2::clsFolderData& folder) : folder_(folder) {}

  void LoadInitData() override {
    names_.clear();
    files_.clear();
    for (const QString& line : folder_.InitData(QStringLiteral("OPTIONS"))) {
      const qsizetype equals = line.indexOf(QLatin1Char('='));
      if (equals < 0) continue;
      const QString name = line.left(equals).trimmed().toUpper();
      if (files_.contains(name)) continue;
      names_.append(name);
      files_.insert(name, line.mid(equals + 1).trimmed());
    }
  }
  QStringList DataNameList() const override { return names_; }
  QString DataFileName(const QString& dataName) const override {
    return files_.value(dataName.toUpper());
  }

 private:
  OrvikClient2::clsFolderData& folder_;
  QStringList names_;
  QHash<QString, QString> files_;
};

}  // namespace DataFolderTest
