/*
 * Edits a competitor's class and course through two combos and a pair of options. FillFields shows
 * the present state, the click handlers keep the course combo in step with the class, and OkWriter
 * compares the choice with the runner and returns functions that write just the differences.
 * OkWriter also notes whether the cards need a new check; AfterUnlock acts on that note when the
 * frame reports ClickOk.
 */
#include "controls/edit/frmRunnerClassEdit.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "client/data/clsMainData.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsCourseData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "client/journal/clsOperationData.h"
#include "client/system/clsClientSystem.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "controls/shell/CardDialogOpeners.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/ctlClassCombo.h"
#include "controls/shell/ctlCourseCombo.h"
#include "platform/Prompt.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;

const QString kRunnerClassEditRoutine = QStringLiteral("frmRunnerClassEdit");
constexpr int kClassEditWidth = 5400;
constexpr int kClassEditValueLeft = 1680;

// No class gives an empty id, so a competitor without a class compares as unchanged when the empty
// entry stays chosen. The overload for courses works the same way.
QString IdOf(const OrvikClient2::clsClassData* classData) {
  return classData ? classData->ObjectId() : QString();
}

QString IdOf(const OrvikClient2::clsCourseData* course) {
  return course ? course->ObjectId() : QString();
}

}  // namespace

frmRunnerClassEdit::frmRunnerClassEdit(QWidget* parent)
    : frmLockedEditWindow(parent, "RES_WINDOW_CHANGE_CLASS_AND_COURSE", kClassEditWidth, 2520) {
  Placed(WaitLabel(), 120, 120, kClassEditWidth - 240, 720);
  Placed(EditArea(), 0, 0, kClassEditWidth, 2520);
  EditArea()->raise();
  QWidget* area = EditArea();
  lblRunnerName1_ =
      LockedEditArea::NewRunnerNameRow(area, kClassEditValueLeft, kClassEditWidth - 1800);
  PlaceFitted(LockedEditArea::NewLabel(GetResourceText("RES_CLIENT_CONTROL_CLASS"), area,
                                       "lblClassCaption"),
              120, 540, 1500, 255);
  cboClass_ = Placed(new ctlClassCombo(area), kClassEditValueLeft, 495, 2400, 330);
  cboClass_->setObjectName(QStringLiteral("cboClass"));
  PlaceFitted(LockedEditArea::NewLabel(GetResourceText("RES_CLIENT_COURSE"), area,
                                       "lblCourseCaption"),
              120, 960, 1500, 255);
  optClass_ = new QRadioButton(GetResourceText("RES_LABEL_USE_CLASS_DEFAULT_COURSE"), area);
  optClass_->setObjectName(QStringLiteral("optCourse0"));
  PlaceFitted(optClass_, kClassEditValueLeft, 945, 3000, 285);
  optOwn_ = new QRadioButton(area);
  optOwn_->setObjectName(QStringLiteral("optCourse1"));
  Placed(optOwn_, kClassEditValueLeft, 1365, 300, 285);
  // The ids match the index of CourseOption: 0 for the class's course, 1 for the competitor's own.
  auto* options = new QButtonGroup(this);
  options->addButton(optClass_, 0);
  options->addButton(optOwn_, 1);
  cboCourse_ = Placed(new ctlCourseCombo(area), kClassEditValueLeft + 360, 1335, 2400, 330);
  cboCourse_->setObjectName(QStringLiteral("cboCourse"));
  // Places the buttons from the right edge: OK spans 2490 to 3825 and Cancel 3945 to 5280, which
  // leaves 120 twips between them and 120 to the window's edge at 5400.
  PlaceFitted(OkButton(), kClassEditWidth - 2910, 1920, 1335, 375);
  PlaceFitted(CancelButton(), kClassEditWidth - 1455, 1920, 1335, 375);
  Common::basCommonFunction::ApplyFontToControls(this);
  // AfterUnlock depends on this: the support window it opens can get the lock only once this
  // edit's lock is free.
  CloseOnUnlockAnswer();

  // QRadioButton emits clicked for the operator's clicks but not for setChecked, so FillFields can
  // set the options without starting the handler.
  for (QRadioButton* option : {optClass_, optOwn_})
    connect(option, &QRadioButton::clicked, this, [this] {
      Common::RunEventHandler(kRunnerClassEditRoutine, [this] { OnOptionClicked(); });
    });
  connect(cboClass_, &ctlClassCombo::Click, this, [this] {
    Common::RunEventHandler(kRunnerClassEditRoutine, [this] { OnClassClicked(); });
  });
  connect(&Frame(), &clsLockedEdit::ClickOk, this, [this] {
    Common::RunEventHandler(kRunnerClassEditRoutine, [this] { AfterUnlock(); });
  });
}

// Prepares the combos as well as finding the runner: they need the empty entry and the client
// system before FillFields can select a class and a course in them, and a competitor may have
// neither.
bool frmRunnerClassEdit::FindObject(OrvikClient2::clsClientSystem& clientSystem,
                                    const QString& objectId) {
  cboClass_->setAddEmpty(true);
  cboCourse_->setAddEmpty(true);
  cboClass_->setClientSystemObject(&clientSystem);
  cboCourse_->setClientSystemObject(&clientSystem);
  return runner_.Find(clientSystem, objectId);
}

void frmRunnerClassEdit::FillFields() {
  const OrvikClient2::clsRunnerData& runner = *runner_.Runner();
  LockedEditArea::ShowRunnerName(lblRunnerName1_, runner.RunnerName1());
  cboClass_->setClassData(runner.ClassData());
  cboCourse_->setCourseData(runner.CourseData());
  // The option follows SpecificCourseData, the competitor's own course, while the combo shows
  // CourseData in both cases. The combo is open to input only for an own course.
  const bool own = runner.SpecificCourseData() != nullptr;
  optClass_->setChecked(!own);
  optOwn_->setChecked(own);
  cboCourse_->setEnabled(own);
}

void frmRunnerClassEdit::ClearFields() {
  runner_.Clear();
}

// No field takes the focus when the edit shows.
QWidget* frmRunnerClassEdit::FirstInput() const {
  return nullptr;
}

// Going back to the class's course shows that course in the combo at once, and OkWriter later
// reads it from there. If no class is chosen, or the class has no course, the combo keeps its
// entry.
void frmRunnerClassEdit::OnOptionClicked() {
  if (Filling()) return;
  cboCourse_->setEnabled(optOwn_->isChecked());
  const OrvikClient2::clsClassData* chosen = cboClass_->ClassData();
  if (optClass_->isChecked() && chosen != nullptr && chosen->CourseData() != nullptr)
    cboCourse_->setCourseData(chosen->CourseData());
}

// A new class brings its course along only while the class's course is selected; a course of the
// competitor's own survives the change of class.
void frmRunnerClassEdit::OnClassClicked() {
  if (Filling()) return;
  const OrvikClient2::clsClassData* chosen = cboClass_->ClassData();
  if (optClass_->isChecked() && chosen != nullptr && chosen->CourseData() != nullptr)
    cboCourse_->setCourseData(chosen->CourseData());
}

clsLockedEdit::Writer frmRunnerClassEdit::OkWriter() {
  const OrvikClient2::clsRunnerData* runner = runner_.Runner();
  if (runner == nullptr)
    return {[](OrvikClient2::clsOperationData&) {}, [](OrvikClient2::clsChangesData&) {}};
  const QString objectId = runner_.ObjectId();
  OrvikClient2::clsClassData* newClass = cboClass_->ClassData();
  OrvikClient2::clsCourseData* newCourse = cboCourse_->CourseData();
  // Compares ids, with the runner still in its old state, as nothing is written before the
  // returned functions run.
  const bool classChanged = IdOf(newClass) != IdOf(runner->ClassData());
  const bool courseChanged = IdOf(newCourse) != IdOf(runner->CourseData());
  const bool ownCourse = optOwn_->isChecked();
  const bool hadOwnCourse = runner->SpecificCourseData() != nullptr;
  // Read cards were checked against the old course, so a new check is due only if at least one
  // card is there and the course differs. A change of class that keeps the same course asks for
  // none.
  recheckRequired_ = runner->CardObjectIdCount() >= 1 && courseChanged;
  recheckClientSystem_ = Frame().ClientSystem();
  recheckRunnerId_ = objectId;
  // The log names the course the competitor ends up with, while the journal holds only a course of
  // the competitor's own. Moving from a class with course 1 to a class with course 2 under the
  // class option logs both changes, but journals just the class, since the course follows from it.
  return {[runner, newClass, newCourse, classChanged, courseChanged](
              OrvikClient2::clsOperationData& log) {
            if (classChanged) log.AddChangeClassLog(*runner, newClass);
            if (courseChanged) log.AddChangeCourseLog(*runner, newCourse);
          },
          [objectId, newClass, newCourse, classChanged, courseChanged, ownCourse,
           hadOwnCourse](OrvikClient2::clsChangesData& journal) {
            if (classChanged) journal.AddRunnerClassEdit(objectId, newClass);
            // Back to the class's course: the own course is removed.
            if (!ownCourse && hadOwnCourse) journal.AddRunnerCourseEdit(objectId, nullptr);
            if (ownCourse && courseChanged) journal.AddRunnerCourseEdit(objectId, newCourse);
          }};
}

// Does nothing if no new check is due, or if the client system has been deleted since OK, which
// leaves the QPointer null. The notice comes first, so the operator knows why the support window
// opens.
void frmRunnerClassEdit::AfterUnlock() {
  if (!recheckRequired_ || !recheckClientSystem_) return;
  Platform::Prompt::Message notice;
  notice.text = GetResourceText("RES_MESSAGE_RECHECK_REQUIRED");
  notice.title = windowTitle();
  notice.icon = Platform::Prompt::Icon::Information;
  Platform::Prompt::Current().ShowMessage(notice);
  // The competitor is free again: the support window takes its own lock.
  CardDialogOpeners::OpenRunnerCardSupportWindow(recheckClientSystem_, recheckRunnerId_, nullptr);
}

ORVIK_REGISTER_CONTROL(frmRunnerClassEdit)

}  // namespace OrvikClientCtrl2
