#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <map>

#include "client/data/clsManagerCourse.h"
#include "client/journal/clsLocalSystem.h"
#include "client/network/clsConfigData.h"
#include "client/system/clsClientSystem.h"
#include "common/frmTwips.h"
#include "eventmanager/entries/ExtraEntrySettings.h"
#include "eventmanager/entries/ctlExtraEntry.h"
#include "eventmanager/entries/frmExtraEntry.h"
#include "eventmanager/entries/frmExtraEntrySetting.h"
#include "tests/eventmanager/entries/EntryPagesTestSupport.h"

namespace OrvikEventManager2::EntryPagesTest {

using Field = ctlExtraEntry::Lists;
using Item = ExtraEntrySettings::Item;

// A small orienteer file: two namesakes in two clubs, a club of three, and
// people under competitor ids (written with a dash).
inline const char kExtraEntryOrienteers[] =
    "Name\tName2\tClub\tClub2\tSex\tCard\tPhone\tCompetitorId\r\n"
    "Anna Berg\tBerg Anna\tNorth OK\tNorth\tF\t1001\t070-1\tSE-1\r\n"
    "Anna Berg\t\tLund OK\tLund\tF\t1002\t\tSE-1\r\n"
    "ANDERS  berg\tBerg Anders\tNorth OK\tNorth\tM\t2001\t\tSE-2\r\n"
    "\xEF\xBC\xA1\xEF\xBD\x8E\xEF\xBD\x8E\xEF\xBD\x89\xEF\xBD\x8B\xEF\xBD\x81 Ek\tEk Annika\tNorth OK\t\tF\t3001\t\tSE-3\r\n"
    "Bo Alm\tAlm Bo\tHill OK\tHill\tM\t4001\t\t\r\n";

// The event manager's main window on the sample event with the late-entry
// windows opened through the entry list page, the settings in the
// document's per-user store and the name database in the private home.
class ExtraEntryFixture : public EntryPagesFixture {
 protected:
  void SetUp() override {
    EntryPagesFixture::SetUp();
    if (HasFatalFailure()) return;
    LocalSystem().ConfigDataObject()->setValue(QStringLiteral("ORIENTEER_DATABASE"),
                                               QStringLiteral("FILE_WAIT_MSEC"), QStringLiteral("0"));
    window->ShowPanel(kEntryListPage);
  }
  void TearDown() override {
    for (QWidget* open : QApplication::topLevelWidgets())
      if (qobject_cast<frmExtraEntry*>(open) != nullptr) open->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EntryPagesFixture::TearDown();
  }
  OrvikClient2::clsLocalSystem& LocalSystem() const {
    return *Document().ClientSystemObject()->LocalSystemObject();
  }
  OrvikClient2::clsConfigData& Store() const { return *ExtraEntrySettings::StoreOf(&Document()); }
  void SetItem(Item item, const QString& value) const {
    Store().setValue(QStringLiteral("EVENT_MANAGER"), ExtraEntrySettings::ItemName(item), value);
  }
  void SetFields(std::initializer_list<std::pair<Item, bool>> fields) const {
    for (const auto& [item, on] : fields) SetItem(item, on ? QStringLiteral("1") : QStringLiteral("0"));
  }
  void SetAllFields(bool on) const {
    for (int item = 0; item < ExtraEntrySettings::kFieldItemCount; ++item)
      SetItem(static_cast<Item>(item), on ? QStringLiteral("1") : QStringLiteral("0"));
  }
  QString DatabaseFolder() const { return home.Documents() + QStringLiteral("/Orvik2/Orienteer"); }
  // A UTF-16 file, so that full-width text reads as it stands.
  static void WriteOrienteerFile(const QString& path, const char* utf8) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    const QString text = QString::fromUtf8(utf8);
    file.write(QByteArrayLiteral("\xFF\xFE") +
               QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2));
  }
  void LoadOrienteers(const char* utf8 = kExtraEntryOrienteers) {
    QDir().mkpath(DatabaseFolder());
    WriteOrienteerFile(DatabaseFolder() + QStringLiteral("/desk.csv"), utf8);
    LocalSystem().ReloadLocalNameData();
  }

  // The window as the entry list page's button opens it.
  frmExtraEntry* Open() {
    EntryPage().AddEntryButton()->click();
    return frmExtraEntry::OpenWindow();
  }
  // The window, its form opened for the next automatic number.
  ctlExtraEntry* OpenForm() {
    frmExtraEntry* opened = Open();
    if (opened == nullptr) return nullptr;
    opened->OkButton()->click();
    return opened->EntryForm()->isVisible() ? opened->EntryForm() : nullptr;
  }
  static QStringList Items(const QListWidget* list) {
    QStringList items;
    for (int row = 0; row < list->count(); ++row) items << list->item(row)->text();
    return items;
  }
  static int Left(const QWidget* control) { return control->x() * Common::frmTwips::kTwipsPerPixel; }
  static int Width(const QWidget* control) { return control->width() * Common::frmTwips::kTwipsPerPixel; }
  QString CourseName(int position) const { return Document().CourseTable().Item(position)->CourseName(); }
};

}  // namespace OrvikEventManager2::EntryPagesTest
