#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QObject>
#include <QTimer>
#include <QUrl>
#include <functional>

#include "client/system/ClientSystemTestSupport.h"
#include "launcher/LauncherTestSupport.h"
#include "platform/ScriptedPrompt.h"
#include "support/DemoEventCopy.h"
#include "support/EventLoopWait.h"
#include "support/InstalledTexts.h"
#include "support/TemporaryHome.h"
#include "support/TemporaryTempFolder.h"
#include "support/Utf16Text.h"

namespace OrvikEventManager2::EventManagerTest {

using OrvikMenu2::LauncherTest::WriteDataFile;
using TestSupport::WaitFor;

// Calls `act` with the modal window of type T once it shows, from the event
// loop that the window's own loop runs.
template <class T>
void WhenModalShows(std::function<void(T&)> act) {
  auto* poll = new QTimer;
  poll->setInterval(10);
  QObject::connect(poll, &QTimer::timeout, [poll, act] {
    auto* window = qobject_cast<T*>(QApplication::activeModalWidget());
    if (window == nullptr) return;
    poll->stop();
    poll->deleteLater();
    act(*window);
  });
  poll->start();
}

// The texts of a list's entries, in order.
inline QStringList ListTexts(const QComboBox& list) {
  QStringList texts;
  for (int i = 0; i < list.count(); ++i) texts << list.itemText(i);
  return texts;
}

// Notes every local folder the program hands to the desktop services to open,
// in place of the file browser, while it lives.
class RecordingFolderOpener : public QObject {
  Q_OBJECT

 public:
  RecordingFolderOpener() {
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "Open");
  }
  ~RecordingFolderOpener() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

  QStringList opened;

 public slots:
  void Open(const QUrl& url) { opened << url.toLocalFile(); }
};

// The lines of an event folder's file, whatever its encoding.
inline QStringList EventFileLines(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QByteArray bytes = file.readAll();
  QString text = bytes.startsWith("\xff\xfe") ? TestSupport::Utf16LeTextAfterMark(bytes)
                                              : QString::fromUtf8(bytes);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return text.split(u'\n', Qt::SkipEmptyParts);
}

// The value of "KEY = value" in an event folder's file; empty when missing.
inline QString EventFileValue(const QString& path, const QString& key) {
  for (const QString& line : EventFileLines(path)) {
    const qsizetype equals = line.indexOf(u'=');
    if (equals > 0 && line.left(equals).trimmed() == key) return line.mid(equals + 1).trimmed();
  }
  return QString();
}

// A fresh user: home, temporary folder, the installed English texts, scripted
// prompts, the client system's windows only noted and the file browser
// recorded. Its data folder is the documents' "Orvik2/Data".
class EventManagerFixture : public ::testing::Test {
 protected:
  void TearDown() override {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  QString DataFolder() const { return home.Documents() + QStringLiteral("/Orvik2/Data/"); }
  // A copy of the sample event in the data folder under `name`, as a course
  // event (the manager shows a score event's score page in the place of the
  // class and course page).
  QString CopySampleEvent(const QString& name, const QString& parent = QString()) {
    const QString folder = (parent.isEmpty() ? DataFolder() : parent) + name;
    QDir().mkpath(folder);
    EXPECT_FALSE(TestSupport::CopyDemoCourseEvent(folder).isEmpty());
    return folder;
  }

  TemporaryHome home;
  TemporaryTempFolder temp;
  InstalledTexts texts;
  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt promptScope{prompt};
  OrvikClient2::ClientSystemTest::RecordingClientWindows clientWindows;
  RecordingFolderOpener folderOpener;
};

}  // namespace OrvikEventManager2::EventManagerTest
