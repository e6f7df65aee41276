#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <vector>

#include "client/data/clsManagerClass.h"
#include "client/entities/clsManagerRunner.h"
#include "common/CbasGeneralTime.h"
#include "controls/shell/ModelGridTable.h"
#include "eventmanager/EventManagerTestSupport.h"
#include "eventmanager/cloud/CloudServiceFake.h"
#include "eventmanager/document/clsSingleEventManager.h"
#include "eventmanager/entries/ctlSingleEventCard.h"
#include "eventmanager/entries/ctlSingleEventRunner.h"
#include "eventmanager/entries/frmEditEntry.h"
#include "eventmanager/startup/clsManagerConfig.h"
#include "eventmanager/window/frmSingleEventEdit.h"

namespace OrvikEventManager2::EntryPagesTest {

using OrvikClient2::clsManagerRunner;
using Platform::Prompt;
using RunnerPointer = std::shared_ptr<clsManagerRunner>;

inline constexpr int kCardPage = 1;
inline constexpr int kEntryListPage = 2;

// A class of a made-up event: its course and the slots of its last draw.
struct PlannedClass {
  QString name;
  QString course;
  QString drawBegin{};  // left out or empty: never drawn
  double interval = 1;
  int size = 0;
};
// An entry of a made-up event; an empty time is no start time.
struct PlannedEntry {
  int number;
  QString className;
  QString time;
  QString name;
  QString club;
  int card = 0;
};

inline double TimeOf(const QString& text) {
  return text.isEmpty() ? Common::CbasGeneral::kNoTime
                        : Common::CbasGeneral::TextToTime(text, false, false, Common::CbasGeneral::kNoTime);
}

// The event manager's main window on a working copy of the sample event,
// its prompts scripted and its beeps counted; the entry pages are the real
// ones on their panels.
class EntryPagesFixture : public EventManagerTest::EventManagerFixture {
 protected:
  void SetUp() override {
    folder = CopySampleEvent(QStringLiteral("Kitayama"));
    window = new frmSingleEventEdit;
    ASSERT_TRUE(window->DataSet(folder, std::make_shared<clsManagerConfig>()));
    window->show();
  }
  void TearDown() override {
    for (QWidget* open : QApplication::topLevelWidgets())
      if (qobject_cast<frmEditEntry*>(open) != nullptr) open->close();
    if (window) {
      prompt.QueueAnswer(Prompt::Answer::No);
      window->close();
      delete window.data();
    }
    EventManagerFixture::TearDown();
  }
  clsSingleEventManager& Document() const { return *window->Document(); }
  ctlSingleEventRunner& EntryPage() const {
    return *window->PageArea(kEntryListPage)->findChild<ctlSingleEventRunner*>();
  }
  ctlSingleEventCard& CardPage() const {
    return *window->PageArea(kCardPage)->findChild<ctlSingleEventCard*>();
  }
  RunnerPointer Entry(int startNumber) const {
    const RunnerPointer* found = Document().RunnerTable().Find(QString::number(startNumber));
    return found ? *found : nullptr;
  }
  std::shared_ptr<OrvikClient2::clsManagerClass> ClassNamed(const QString& name) const {
    const auto* found = Document().ClassTable().Find(name);
    return found ? *found : nullptr;
  }

  // Replaces the event's classes and entries by made-up ones (the courses stay).
  void MakeEvent(const std::vector<PlannedClass>& classes, const std::vector<PlannedEntry>& entries) {
    Document().setRunnerTable(RunnerTableType());
    Document().setClassTable(ClassTableType());
    for (const PlannedClass& planned : classes) {
      Document().CreateNewClass(planned.name);
      auto record = ClassNamed(planned.name);
      record->setCourseName(planned.course);
      record->setStartDrawSlotBegin(planned.drawBegin.isEmpty() ? 0.0 : TimeOf(planned.drawBegin));
      record->setStartDrawSlotInterval(planned.interval);
      record->setStartDrawSlotSize(planned.size);
    }
    for (const PlannedEntry& planned : entries) AddEntry(planned);
  }
  RunnerPointer AddEntry(const PlannedEntry& planned) {
    auto runner = std::make_shared<clsManagerRunner>();
    runner->setStartNumber(planned.number);
    runner->setClassName(planned.className);
    runner->setStartListStartTime(TimeOf(planned.time));
    runner->setRunnerName1(planned.name);
    runner->setClubName1(planned.club);
    runner->setCardNumber(planned.card);
    if (const auto record = ClassNamed(planned.className)) runner->setCourseName(record->CourseName());
    Document().AppendExtraEntry(runner, true);
    return runner;
  }

  // The cells of a grid row joined by "|", as a table of cases writes them.
  static QString Row(const OrvikClientCtrl2::ModelGridTable& table, int row, const QList<int>& columns) {
    QStringList cells;
    for (int column : columns) cells << table.Text(row, column);
    return cells.join(u'|');
  }
  static QStringList Rows(const OrvikClientCtrl2::ModelGridTable& table, const QList<int>& columns) {
    QStringList rows;
    for (int row = 1; row < table.rowCount(); ++row) rows << Row(table, row, columns);
    return rows;
  }
  static void PressEnter(QWidget* widget) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
  }
  // The entry editors open anywhere in the program.
  static QList<frmEditEntry*> OpenEditors() {
    QList<frmEditEntry*> open;
    for (QWidget* each : QApplication::topLevelWidgets())
      if (auto* editor = qobject_cast<frmEditEntry*>(each); editor != nullptr && editor->isVisible())
        open << editor;
    return open;
  }

  CloudTest::RecordedBeeps beeps;
  QString folder;
  QPointer<frmSingleEventEdit> window;
};

}  // namespace OrvikEventManager2::EntryPagesTest
