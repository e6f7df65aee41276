#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <memory>

#include "client/journal/clsLocalNameData.h"
#include "client/journal/clsLocalSystem.h"
#include "platform/CodePage.h"
#include "support/TemporaryHome.h"

namespace NameDatabaseTest {

using OrvikClient2::clsLocalNameData;

inline void WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
  file.write(bytes);
}

inline QByteArray Utf16Bytes(const QString& text) {
  return QByteArrayLiteral("\xFF\xFE") +
         QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

// A private home with the local settings, the database folder of the
// default setting and no wait before each file.
class NameDatabaseFixture : public ::testing::Test {
 protected:
  NameDatabaseFixture() {
    local.ConfigDataObject()->setValue(QStringLiteral("ORIENTEER_DATABASE"),
                                       QStringLiteral("FILE_WAIT_MSEC"), QStringLiteral("0"));
    folder = home.Documents() + QStringLiteral("/Orvik2/Orienteer");
    QDir().mkpath(folder);
  }

  // A fresh database of this computer, searched, with its events written
  // into `events` as "Name(arguments)".
  std::unique_ptr<clsLocalNameData> Search() {
    events.clear();
    auto database = std::make_unique<clsLocalNameData>();
    database->SetLocalSystemObject(local);
    Record(*database);
    database->SearchNameData();
    return database;
  }
  void Record(clsLocalNameData& database) {
    QObject::connect(&database, &clsLocalNameData::StartSearch, [this] { events << "StartSearch"; });
    QObject::connect(&database, &clsLocalNameData::StartLoad,
                     [this](const QString& file) { events << "StartLoad(" + file + ")"; });
    QObject::connect(&database, &clsLocalNameData::ProgressLoad,
                     [this](const QString& file, int percent) {
                       events << QStringLiteral("ProgressLoad(%1,%2)").arg(file).arg(percent);
                     });
    QObject::connect(&database, &clsLocalNameData::ProgressLoadCache, [this](int phase, int size) {
      events << QStringLiteral("Cache(%1/%2)").arg(phase).arg(size);
    });
    QObject::connect(&database, &clsLocalNameData::FinishLoad,
                     [this](const QString& file) { events << "FinishLoad(" + file + ")"; });
    QObject::connect(&database, &clsLocalNameData::FinishSearch, [this] { events << "FinishSearch"; });
  }
  QString PathOf(const QString& name) const { return folder + u'/' + name; }
  void WriteCsv(const QString& name, const QString& text) { WriteBytes(PathOf(name), Utf16Bytes(text)); }

  TemporaryHome home;
  OrvikClient2::clsLocalSystem local;
  QString folder;
  QStringList events;
};

}  // namespace NameDatabaseTest
