#pragma once

// GLib names a struct member "signals", which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <gio/gio.h>
#include <libgcab.h>
#pragma pop_macro("signals")

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>

#include "client/journal/clsLocalNameData.h"
#include "client/journal/clsLocalSystem.h"
#include "client/network/clsNetworkSystem.h"
#include "client/styles/clsStyleData.h"
#include "client/system/clsClientSystem.h"
#include "launcher/LauncherTestSupport.h"
#include "platform/ScriptedPrompt.h"
#include "support/InstalledTexts.h"
#include "support/TemporaryHome.h"
#include "support/TemporaryTempFolder.h"

namespace OrvikMenu2::OptionPackageFixtures {

// One member of a package: its name as the archive stores it, and its bytes.
struct Member {
  QByteArray name;
  QByteArray content;
};

// Writes a cabinet of the members, in their order, with the distribution's
// cabinet library, which stores every name as it is given.
inline bool WriteCabinet(const QString& path, const QList<Member>& members) {
  GError* error = nullptr;
  GCabCabinet* cabinet = gcab_cabinet_new();
  GCabFolder* folder = gcab_folder_new(GCAB_COMPRESSION_MSZIP);
  bool written = true;
  for (const Member& member : members) {
    GBytes* bytes = g_bytes_new(member.content.constData(), member.content.size());
    GCabFile* file = gcab_file_new_with_bytes(member.name.constData(), bytes);
    written = gcab_folder_add_file(folder, file, FALSE, nullptr, &error) && written;
    g_object_unref(file);
    g_bytes_unref(bytes);
  }
  written = written && gcab_cabinet_add_folder(cabinet, folder, &error);
  GFile* target = g_file_new_for_path(QFile::encodeName(path).constData());
  GFileOutputStream* output =
      g_file_replace(target, nullptr, FALSE, G_FILE_CREATE_NONE, nullptr, &error);
  if (output != nullptr) {
    written = written && gcab_cabinet_write_simple(cabinet, G_OUTPUT_STREAM(output), nullptr,
                                                   nullptr, nullptr, &error);
    written = g_output_stream_close(G_OUTPUT_STREAM(output), nullptr, nullptr) && written;
    g_object_unref(output);
  } else {
    written = false;
  }
  if (error != nullptr) ADD_FAILURE() << path.toStdString() << ": " << error->message;
  g_clear_error(&error);
  g_object_unref(target);
  g_object_unref(folder);
  g_object_unref(cabinet);
  return written;
}

// A package description of one option in the given format version.
inline QByteArray MetaXml(const QString& type, const QString& name, const QString& id,
                          const QString& version,
                          const QString& formatVersion = QStringLiteral("2.29")) {
  return QStringLiteral(
             "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<orvik version=\"%1\">\n"
             "  <option>\n    <type>%2</type>\n    <name>%3</name>\n    <id>%4</id>\n"
             "    <version>%5</version>\n  </option>\n</orvik>\n")
      .arg(formatVersion, type, name, id, version)
      .toUtf8();
}

inline QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

inline bool WriteAll(const QString& path, const QByteArray& content) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
         file.write(content) == content.size();
}

// The entries of a folder, subfolders with their entries below them, as
// paths relative to it, sorted.
inline QStringList Tree(const QString& folder) {
  QStringList entries;
  const QDir root(folder);
  for (const QFileInfo& entry : root.entryInfoList(
           QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
    entries << entry.fileName();
    if (entry.isDir() && !entry.isSymLink())
      for (const QString& below : Tree(entry.filePath()))
        entries << entry.fileName() + QLatin1Char('/') + below;
  }
  return entries;
}

// A home, a temporary folder and the English texts of their own, scripted
// prompts, and the first-run set-up recorded instead of shown.
class OptionInstallTestBase : public ::testing::Test {
 protected:
  void TearDown() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  QString Package(const QString& name, const QList<Member>& members) {
    const QString path = packages_.filePath(name);
    EXPECT_TRUE(WriteCabinet(path, members)) << name.toStdString();
    return path;
  }
  QString DatabaseFolder(OrvikClient2::clsClientSystem& system) const {
    return system.LocalSystemObject()->LocalNameDataObject()->DatabaseFolder();
  }
  QString StyleFolder(OrvikClient2::clsClientSystem& system) const {
    return system.LocalSystemObject()->StyleDataObject()->StyleFolder();
  }
  QString EventFolder(OrvikClient2::clsClientSystem& system) const {
    return system.NetworkSystemObject()->DefaultDataFolder();
  }

  TemporaryHome home_;
  TemporaryTempFolder temp_;
  InstalledTexts texts_;
  Platform::ScriptedPrompt prompt_;
  Platform::ScopedPrompt promptScope_{prompt_};
  LauncherTest::RecordingClientWindows clientWindows_;
  QTemporaryDir packageFolder_;
  QDir packages_{packageFolder_.path()};
};

}  // namespace OrvikMenu2::OptionPackageFixtures
