#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/system/ClientSystemTestSupport.h"
#include "client/system/clsClientSystem.h"
#include "eventmanager/document/clsSingleEventManager.h"
#include "platform/ScriptedPrompt.h"
#include "platform/TestClock.h"
#include "support/DemoEventCopy.h"
#include "support/InstalledTexts.h"
#include "support/TemporaryHome.h"
#include "support/TemporaryTempFolder.h"

namespace OrvikEventManager2::Testing {

// A plain client system that opens a folder as its root, as any program of
// the event network reads it: the reference for what a save left behind.
struct FolderReader {
  explicit FolderReader(const QString& folder) {
    clientSystem.Init(nullptr, QStringLiteral("Main"), false, true, false, false, false, false,
                      false, false);
    clientSystem.Connect(folder);
  }
  ~FolderReader() { clientSystem.Disconnect(); }
  bool IsOpen() const {
    return clientSystem.NetworkStatus() == OrvikClient2::OrvikNetworkStatus::onsConnect;
  }
  OrvikClient2::clsMainData& Main() { return *clientSystem.DataSystemObject()->MainDataObject(); }

  OrvikClient2::clsClientSystem clientSystem;
};

// The arguments of each raising of a document event that carries a result.
struct ResultLog {
  ResultLog(clsSingleEventManager& document, void (clsSingleEventManager::*signal)(bool)) {
    QObject::connect(&document, signal, [this](bool value) { values.append(value); });
  }
  QList<bool> values;
};

// How often an argument-free document event was raised.
struct EventCount {
  EventCount(clsSingleEventManager& document, void (clsSingleEventManager::*signal)()) {
    QObject::connect(&document, signal, [this] { ++count; });
  }
  int count = 0;
};

// The document on a fresh copy of the sample event, under a temporary home
// and temporary folder, with scripted prompts and a test clock.
class SingleEventTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eventFolder = parent.filePath(QStringLiteral("Demo"));
    ASSERT_TRUE(QDir().mkpath(eventFolder));
    ASSERT_FALSE(TestSupport::CopyDemoCourseEvent(eventFolder).isEmpty());
    document.DataSet(eventFolder, &window, nullptr);
  }
  void TearDown() override { document.PrepareTerminate(); }

  QString EventFile(const QString& name) const { return eventFolder + u'/' + name; }
  QByteArray EventBytes(const QString& name) const {
    QFile file(EventFile(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  QStringList BackupNames() const {
    return QDir(eventFolder + QStringLiteral("/Old")).entryList(QDir::Files, QDir::Name);
  }
  // The document opened on its work copy and loaded.
  void OpenOnWorkCopy() {
    ASSERT_TRUE(document.setUseTempFolder(true));
    ASSERT_TRUE(document.LoadData());
  }

  TemporaryHome home;
  TemporaryTempFolder temp;
  InstalledTexts texts;
  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt promptScope{prompt};
  Platform::TestClock clock{QDateTime(QDate(2026, 5, 9), QTime(14, 30, 5))};
  Platform::ScopedClock clockScope{clock};
  OrvikClient2::ClientSystemTest::RecordingClientWindows windows;
  QTemporaryDir parent;
  QString eventFolder;
  QWidget window;
  clsSingleEventManager document;
};

}  // namespace OrvikEventManager2::Testing
