#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QStringDecoder>
#include <QStringEncoder>
#include <functional>

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/journal/clsChangesData.h"
#include "client/journal/clsLocalSystem.h"
#include "client/journal/clsOperationData.h"
#include "client/network/clsConfigData.h"
#include "client/network/clsLockData.h"
#include "client/network/clsNetworkSystem.h"
#include "controls/edit/DeskWindowTestSupport.h"
#include "controls/setup/ctlOpenEntryInput.h"
#include "controls/setup/frmOpenEntryInput.h"
#include "controls/shell/OpenWindowList.h"
#include "controls/shell/SampleEventNetwork.h"
#include "controls/shell/ctlRunnerTextBox.h"
#include "tests/controls/cardviews/CompetitorCardNetwork.h"

namespace OrvikClientCtrl2::OpenEntryTest {

using DeskWindowTest::Press;
using DeskWindowTest::Type;
using NetViewsTest::WaitFor;
using State = clsLockedEdit::State;
using EntryList = clsOpenEntrySuggestions::List;

inline const QString kOpenEntryAllFields = QStringLiteral("V1,RUNNER2,CLUB1,CLUB2,AGE,SEX,COMPETITOR_ID");

// Rewrites a UTF-16 table file of the copied event line by line.
inline void RewriteOpenEntryTable(const QString& path,
                                  const std::function<bool(const QString&)>& keep,
                                  const QStringList& added = {}) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QStringDecoder decode(QStringConverter::Utf16);
  QStringList lines = QString(decode(file.readAll())).split(QStringLiteral("\r\n"));
  file.close();
  QStringList kept;
  for (int index = 0; index < lines.size(); ++index)
    if (index == 0 || lines.at(index).isEmpty() || keep(lines.at(index))) kept << lines.at(index);
  if (!kept.isEmpty() && kept.last().isEmpty()) kept.removeLast();
  kept << added << QString();
  QStringEncoder encode(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(encode(kept.join(QStringLiteral("\r\n"))));
}

// The sample event with two classes more: A1 without a course and H21 on
// course A. The desk "desk2" enters competitors through the window its
// dialog launcher opened; the root "hq" holds the locks.
class OpenEntryInputTest : public SampleEventNetworkTest {
 protected:
  void ChangeEvent() override {
    ASSERT_NO_FATAL_FAILURE(RewriteOpenEntryTable(
        folder.path() + QStringLiteral("/Class.dat"), [](const QString&) { return true; },
        {QStringLiteral("A1,,,,3,1:00:00"), QStringLiteral("H21,A,,,3,2:00:00")}));
    // Read cards need the event's card columns.
    OrvikClient2::CardManagerTest::AddBackupCardColumn(folder.path());
  }
  void TearDown() override {
    DeskWindowTest::CloseAll<frmOpenEntryInput>();
    for (QWidget* window : OpenWindowList::Windows(QStringLiteral("frmCompetitorCardInfo")))
      delete window;
    for (const char* name : {"frmOpenEntrySetting", "frmCompetitorIdList", "frmGroupMemberEdit",
                             "frmRunnerMultiDayEdit"})
      for (QWidget* window : OpenWindowList::Windows(QString::fromLatin1(name))) delete window;
  }
  void SetFields(const QString& fieldList) {
    desk.clientSystem.ConfigDataObject()->setValue(QStringLiteral("MAIN_WINDOW"),
                                                   QStringLiteral("DIRECT_ENTRY_FIELD"), fieldList);
  }
  frmOpenEntryInput* Open() {
    return DeskWindowTest::OpenActive<frmOpenEntryInput>(
        [this] { hostB.Dialog().ShowOpenEntryInputWindow(); });
  }
  static OrvikClient2::clsMainData& Main(NetViewsTest::Program& node) {
    return *node.clientSystem.DataSystemObject()->MainDataObject();
  }
  static OrvikClient2::clsChangesData& Journal(NetViewsTest::Program& node) {
    return *node.clientSystem.DataSystemObject()->ChangesDataObject();
  }
  static QWidget* Focused(QWidget* window) { return window->focusWidget(); }
  // Types the number and Enter, then waits until the entry is open.
  static bool OpenNumber(frmOpenEntryInput& window, const QString& number) {
    Type(&window, number);
    Press(&window, Qt::Key_Return);
    return WaitFor([&] { return window.EditPanel()->Frame().CurrentState() != State::Waiting; }) &&
           window.EditPanel()->Frame().CurrentState() == State::Editing;
  }
  // The records the desk sent and still waits to see back.
  QStringList Waiting() {
    QStringList bodies;
    for (const auto& entry : Journal(desk).NetworkWaitList().Entries()) bodies << entry.Body;
    return bodies;
  }
  static int LogLines(NetViewsTest::Program& node) {
    return static_cast<int>(node.clientSystem.OperationDataObject()->LogList().size());
  }
  // Waits until the root has freed the lock and the desk has heard of it.
  bool Freed(const QString& id) {
    return WaitFor([&] {
      return !root.clientSystem.NetworkSystemObject()->LockDataObject()->IsLocked(id) &&
             !desk.clientSystem.NetworkSystemObject()->LockDataObject()->IsLocked(id);
    });
  }
  static QStringList Items(const QListWidget* list) {
    QStringList items;
    for (int row = 0; row < list->count(); ++row) items << list->item(row)->text();
    return items;
  }

  NetViewsTest::RecordedBeeps beeps;
};

// The desk's name database: the fixture file and one of this test's own.
class OpenEntrySuggestionTest : public OpenEntryInputTest {
 protected:
  void SetUp() override {
    OpenEntryInputTest::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(QDir().mkpath(Folder()));
    ASSERT_TRUE(QFile::copy(
        qEnvironmentVariable("ORVIK_FIXTURES") + QStringLiteral("/orienteer/desk.csv"),
        Folder() + QStringLiteral("/desk.csv")));
    desk.clientSystem.LocalSystemObject()->ReloadLocalNameData();
    SetFields(kOpenEntryAllFields);
  }
  QString Folder() const { return home.Documents() + QStringLiteral("/Orvik2/Orienteer"); }
  // The five lists, the card numbers last.
  static QList<QStringList> Lists(const ctlOpenEntryInput& panel) {
    QList<QStringList> lists;
    for (int list = 0; list < clsOpenEntrySuggestions::kListCount; ++list)
      lists << Items(panel.SuggestionList(static_cast<EntryList>(list)));
    return lists;
  }
  static QStringList Sorted(QStringList items) {
    items.sort();
    return items;
  }
};

}  // namespace OrvikClientCtrl2::OpenEntryTest
