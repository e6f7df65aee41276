/*
 * Builds and runs the edit window for a score class, whose values lie in two places: the class
 * record handed to DataSet and the score record the document looks up by class name. DataSet fills
 * the boxes from both and remembers every filled text. Enter, leaving a box and OK all go through
 * CheckBox, which rewrites an accepted text or refuses it. Confirm first settles the class name,
 * since the score record is found by it, then writes both records, notifies the document and
 * closes the window.
 */
#include "eventmanager/classes/frmManagerScClassEdit.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "client/data/clsManagerClass.h"
#include "common/CbasGeneralText.h"
#include "common/CbasGeneralTime.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionWindows.h"
#include "common/frmTwips.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/TwipsPlace.h"
#include "eventmanager/classes/EditBoxWatcher.h"
#include "eventmanager/classes/ManagerBoxRules.h"
#include "eventmanager/classes/ManagerNames.h"
#include "eventmanager/classes/ScorePenaltyLine.h"
#include "eventmanager/classes/YesNoOptions.h"
#include "eventmanager/document/clsManagerScClass.h"
#include "eventmanager/document/clsSingleEventManager.h"
#include "eventmanager/imports/basScorePointFile.h"
#include "platform/NumberText.h"

namespace OrvikEventManager2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using OrvikClientCtrl2::Placed;
namespace Rules = ManagerBoxRules;

const QString kScoreEditRoutine = QStringLiteral("frmManagerScClassEdit");
const QString kScoreEditTimeFormat = Common::CbasGeneral::kTimePatternH;
constexpr int kScoreEditLabelLeft = 240;
constexpr int kScoreEditLabelWidth = 1920;
constexpr int kScoreEditInputLeft = 2220;
constexpr int kScoreEditRowTop = 240;
constexpr int kScoreEditRowStep = 390;
constexpr int kScoreEditBoxHeight = 300;
constexpr int kScoreEditWidth = 8640;
constexpr int kScoreEditHeight = 4500;

// Row 3 starts at 240 + 3 * 390 = 1410 twips.
int ScoreEditRowTop(int row) { return kScoreEditRowTop + row * kScoreEditRowStep; }

// The rows of the boxes of `txtData`: the row, the caption key and the width.
struct ScoreBoxRow {
  int index;
  int row;
  const char* labelKey;
  int width;
};
// Rows 3 and 6 are missing on purpose of the layout: the constructor puts the penalty sentence and
// the start options there.
const ScoreBoxRow kScoreBoxRows[] = {
    {frmManagerScClassEdit::kName, 0, "RES_CLIENT_CONTROL_CLASS_NAME", 3000},
    {frmManagerScClassEdit::kPrizeCount, 1, "RES_WINDOW_PRIZE_COUNT", 900},
    {frmManagerScClassEdit::kCompetitionTime, 2, "RES_LABEL_SCORE_COMPETITION_TIME", 1200},
    {frmManagerScClassEdit::kMaximumTime, 4, "RES_LABEL_SCORE_MAXIMUM_TIME", 1200},
    {frmManagerScClassEdit::kFinishLimit, 5, "RES_LABEL_SCORE_FINISH_LIMIT_HOUR", 1200},
    {frmManagerScClassEdit::kFinishCodes, 7, "RES_PANCHING_FINISH", 1800},
    {frmManagerScClassEdit::kFileName, 8, "RES_FILE_NAME", 2400},
};
constexpr int kScoreEditPenaltyRow = 3;
constexpr int kScoreEditStartRow = 6;
constexpr int kScoreEditPenaltyBoxWidth = 700;

// The penalty's values, each empty when 0.
QString ScoreEditSecondsShown(int32_t seconds) { return seconds == 0 ? QString() : QString::number(seconds); }
QString ScoreEditPointsShown(float points) { return points == 0 ? QString() : basScorePointFile::PointText(points); }

}  // namespace

// The order matters: widgets first, then fonts, then the steps that measure text, and the tab
// order once the penalty line has returned its boxes.
frmManagerScClassEdit::frmManagerScClassEdit(QWidget* parent) : QWidget(parent, Qt::Dialog) {
  setObjectName(QStringLiteral("frmManagerScClassEdit"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
  setWindowTitle(GetResourceText("RES_WINDOW_CHANGE_CLASS_SETTING"));
  // Stands in for the panel until DataSet has a document and a record to show.
  lblWait_ = Placed(new QLabel(QStringLiteral("Please wait ..."), this), 240, 240, 3000, 300);
  pnlEdit_ = Placed(new QWidget(this), 0, 0, kScoreEditWidth, kScoreEditHeight);
  pnlEdit_->setObjectName(QStringLiteral("pnlEdit"));
  pnlEdit_->setAutoFillBackground(true);
  pnlEdit_->hide();

  watcher_ = new EditBoxWatcher(
      this, kScoreEditRoutine, [this] { return loading_; },
      [this](QLineEdit* box) {
        // The focus goes to the next widget of the tab order, so the chain set below also decides
        // where Enter leads. A refused box keeps it.
        if (CheckBox(box)) focusNextChild();
      },
      [this](QLineEdit* box) { return CheckBox(box); });
  const auto label = [this](const char* key, int row) {
    return Placed(new QLabel(GetResourceText(key), pnlEdit_), kScoreEditLabelLeft, ScoreEditRowTop(row) + 30,
                  kScoreEditLabelWidth, 255);
  };
  for (const ScoreBoxRow& place : kScoreBoxRows) {
    label(place.labelKey, place.row)->setObjectName(QStringLiteral("lblData%1").arg(place.index));
    QLineEdit* box = Placed(new QLineEdit(pnlEdit_), kScoreEditInputLeft, ScoreEditRowTop(place.row), place.width,
                            kScoreEditBoxHeight);
    box->setObjectName(QStringLiteral("txtData%1").arg(place.index));
    txtData_[place.index] = box;
  }
  for (int index : {kPrizeCount, kCompetitionTime, kMaximumTime, kFinishLimit})
    txtData_[index]->setAlignment(Qt::AlignRight);
  label("RES_LABEL_LATE_PENALTY_SETTING", kScoreEditPenaltyRow)->setObjectName(QStringLiteral("lblPenalty"));
  // Both penalty boxes and the three caption pieces are made without a place;
  // ScorePenaltyLine::LayOut positions them between the words of the sentence.
  txtSecond_ = new QLineEdit(pnlEdit_);
  txtSecond_->setObjectName(QStringLiteral("txtSecond"));
  txtPoint_ = new QLineEdit(pnlEdit_);
  txtPoint_->setObjectName(QStringLiteral("txtPoint"));
  std::array<QLabel*, 3> pieces{};
  for (int index = 0; index < 3; ++index) {
    pieces[index] = new QLabel(pnlEdit_);
    pieces[index]->setObjectName(QStringLiteral("lblCaption%1").arg(index));
  }
  optStart_ = new YesNoOptions(pnlEdit_, "RES_LIFT_UP_START", kScoreEditInputLeft - kScoreEditLabelLeft, 4800);
  optStart_->setObjectName(QStringLiteral("optStart"));
  optStart_->move(Common::frmTwips::ToPixels(kScoreEditLabelLeft), Common::frmTwips::ToPixels(ScoreEditRowTop(kScoreEditStartRow)));
  auto* hint = Placed(new QLabel(GetResourceText("RES_MESSAGE_SI_FINISH_STATION"), pnlEdit_),
                      kScoreEditInputLeft + 1890, ScoreEditRowTop(7) + 30, 4320, 255);
  hint->setObjectName(QStringLiteral("lblSIMessage"));
  cmdOK_ = Placed(new QPushButton(GetResourceText("RES_CLIENT_CONTROL_OK"), pnlEdit_), 5820, ScoreEditRowTop(9) + 120,
                  1200, 375);
  cmdOK_->setObjectName(QStringLiteral("cmdOK"));
  cmdCancel_ = Placed(new QPushButton(GetResourceText("RES_CLIENT_CONTROL_CANCEL"), pnlEdit_), 7140,
                      ScoreEditRowTop(9) + 120, 1200, 375);
  cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
  watcher_->setCancelButton(cmdCancel_);
  // Has to precede FitText and LayOut, which size things by their text: a font changed afterwards
  // would no longer match the widths.
  for (QWidget* control : findChildren<QWidget*>())
    Common::basCommonFunction::ApplyControlFont(control, 1, false, false);
  for (QPushButton* button : {cmdOK_, cmdCancel_}) {
    button->setAutoDefault(false);
    Common::ContentWidth::FitText(button);
  }
  // The sentence's pieces take the width of their text in the dialog's font.
  const std::array<QLineEdit*, 2> line = ScorePenaltyLine::LayOut(
      GetResourceText("RES_CAPTION_SCORE_DEDUCTION_BODY"), pieces, txtSecond_, txtPoint_,
      kScoreEditInputLeft, ScoreEditRowTop(kScoreEditPenaltyRow), kScoreEditPenaltyBoxWidth);
  for (QLineEdit* box : {txtSecond_, txtPoint_}) box->setAlignment(Qt::AlignRight);
  // txtData_ can have slots without a row in kScoreBoxRows; these hold no box to watch.
  for (QLineEdit* box : txtData_)
    if (box != nullptr) watcher_->Watch(box);
  watcher_->Watch(txtSecond_);
  watcher_->Watch(txtPoint_);
  // line holds the two penalty boxes in the order LayOut returned them, so Tab follows the
  // sentence instead of assuming that seconds come before points.
  QWidget* chain[] = {txtData_[kName],        txtData_[kPrizeCount],  txtData_[kCompetitionTime],
                      line[0],                line[1],                txtData_[kMaximumTime],
                      txtData_[kFinishLimit], optStart_->Option(0),   optStart_->Option(1),
                      txtData_[kFinishCodes], txtData_[kFileName],    cmdOK_,
                      cmdCancel_};
  for (size_t i = 1; i < std::size(chain); ++i) setTabOrder(chain[i - 1], chain[i]);
  setFixedSize(Common::frmTwips::ToPixels(kScoreEditWidth), Common::frmTwips::ToPixels(kScoreEditHeight));

  connect(cmdOK_, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(kScoreEditRoutine + QStringLiteral(".cmdOK_Click"), [this] { Confirm(); });
  });
  connect(cmdCancel_, &QPushButton::clicked, this, &QWidget::close);
}

// The boxes lose the focus while the window goes; the watcher must not ask
// a window that is no longer one.
frmManagerScClassEdit::~frmManagerScClassEdit() {
  delete watcher_;
  ReleaseDocument();
}

// Lets go of an earlier record first. With a null document or record it stops there: the panel is
// not shown and Confirm returns false.
void frmManagerScClassEdit::DataSet(clsSingleEventManager* aSingleEventManager,
                                    std::shared_ptr<OrvikClient2::clsManagerClass> aClassData) {
  ReleaseDocument();
  document_ = aSingleEventManager;
  record_ = std::move(aClassData);
  if (!document_ || !record_) return;
  // The checks stay mute while the boxes are filled, so a stored value is neither refused nor
  // rewritten by being shown.
  loading_ = true;
  const OrvikClient2::clsManagerClass& record = *record_;
  txtData_[kName]->setText(record.ClassName());
  txtData_[kPrizeCount]->setText(QString::number(record.PrizeCount()));
  txtData_[kFinishLimit]->setText(record.FinishTimeLimitToString(kScoreEditTimeFormat, QString()));
  txtData_[kFileName]->setText(record.FileName());
  // false asks only for an existing score record, so merely opening the window adds none. Without
  // one the score boxes are not filled and the start option is set to No.
  if (const clsManagerScClass* score = document_->ScoreClassData(record.ClassName(), false)) {
    txtData_[kCompetitionTime]->setText(score->StandardTimeToString(kScoreEditTimeFormat, QString()));
    txtData_[kMaximumTime]->setText(score->MaximumTimeToString(kScoreEditTimeFormat, QString()));
    txtData_[kFinishCodes]->setText(score->PunchingFinishCodeToString(QStringLiteral("/")));
    txtSecond_->setText(ScoreEditSecondsShown(score->StandardDeductionRate()));
    txtPoint_->setText(ScoreEditPointsShown(score->StandardDeductionPoint()));
    optStart_->Choose(score->IsLiftUpStart());
  } else {
    optStart_->Choose(false);
  }
  // Read back from the boxes after the last setText, so that Confirm compares like with like. The
  // search by type includes the two penalty boxes, which are not in txtData_.
  filledTexts_.clear();
  for (QLineEdit* box : findChildren<QLineEdit*>()) filledTexts_.insert(box, box->text());
  loading_ = false;
  lblWait_->hide();
  pnlEdit_->show();
}

// Returns the text the box should show, or nothing when it is refused; it changes no widget
// itself.
std::optional<QString> frmManagerScClassEdit::Accepted(const QLineEdit* box) const {
  const QString text = box->text();
  if (box == txtSecond_ || box == txtPoint_ || box == txtData_[kPrizeCount])
    return Rules::WholeNumberText(text, 0);
  if (box == txtData_[kCompetitionTime] || box == txtData_[kMaximumTime]) return Rules::LimitTimeText(text);
  if (box == txtData_[kFinishLimit]) return Rules::TimeText(text);
  // The file name becomes part of output paths on every node.
  if (box == txtData_[kFileName] && !ManagerNames::IsAllowedFileName(text.trimmed())) return std::nullopt;
  // Class name and finish codes arrive here with any text; whether the name is usable is settled
  // by TakeClassName in Confirm. A file name comes back untrimmed, as Confirm does the trimming.
  return text;
}

// False in every case, so callers can return its result directly.
bool frmManagerScClassEdit::Refuse(QWidget* focus) {
  Rules::RefusalBeep();
  Common::basCommonFunction::SafeSetFocus(focus);
  return false;
}

// Used on Enter, on leaving a box and by Confirm. While loading_ is set it passes everything.
bool frmManagerScClassEdit::CheckBox(QLineEdit* box) {
  if (loading_) return true;
  const std::optional<QString> accepted = Accepted(box);
  if (!accepted) return Refuse(box);
  if (*accepted != box->text()) {
    // Marks the rewriting as the program's own, so the watcher, which asks for this flag, does not
    // take it for user input.
    loading_ = true;
    box->setText(*accepted);
    loading_ = false;
  }
  return true;
}

// Returns false with both records' values unwritten when a box or the name is refused; the setters
// start only after the last possible refusal.
bool frmManagerScClassEdit::Confirm() {
  if (!document_ || !record_) return false;
  // A box left as it was filled keeps its value (a penalty of 0.5 points
  // set for all classes is not rounded away).
  for (QLineEdit* box : findChildren<QLineEdit*>())
    if (box->text() != filledTexts_.value(box) && !CheckBox(box)) return false;
  const QString name = txtData_[kName]->text().trimmed();
  const QString fileName = txtData_[kFileName]->text().trimmed();
  // Gets both tables and the record itself, and runs before any setter, so a clash leaves the
  // record's fields as they were. The clash kind picks the box that receives the focus.
  const ManagerNames::ClassClash clash = ManagerNames::TakeClassName(
      document_->ClassTable(), document_->ScoreClassTable(), record_.get(), name, fileName);
  if (clash != ManagerNames::ClassClash::None)
    return Refuse(txtData_[clash == ManagerNames::ClassClash::Name ? kName : kFileName]);
  OrvikClient2::clsManagerClass& record = *record_;
  record.setClassName(name);
  record.setFinishTimeLimit(Rules::LimitOf(txtData_[kFinishLimit]->text()));
  record.setPrizeCount(Rules::WholeNumberOf(txtData_[kPrizeCount]->text()));
  record.setFileName(fileName);
  // Looks the score record up under the new name, so it has to follow TakeClassName. Unlike
  // DataSet it passes true and uses the result without a null test: a class that had no score
  // record needs one now.
  clsManagerScClass* score = document_->ScoreClassData(name, true);
  score->setStandardDeductionRate(Rules::WholeNumberOf(txtSecond_->text()));
  // The points are read as a general number, not with WholeNumberOf like the seconds, so an
  // untouched 0.5 is stored as 0.5.
  score->setStandardDeductionPoint(
      static_cast<float>(Common::CbasGeneral::VariantToNumber(QVariant(txtPoint_->text()))));
  score->setPunchingFinishCodeToString(txtData_[kFinishCodes]->text());
  score->setStandardTime(Rules::LimitOf(txtData_[kCompetitionTime]->text()));
  score->setMaximumTime(Rules::LimitOf(txtData_[kMaximumTime]->text()));
  score->setIsLiftUpStart(optStart_->IsYes());
  // Needs document_, which close() clears through closeEvent, and comes after the setters so that
  // listeners read the new values.
  document_->NoticeClassDataChanged();
  close();
  return true;
}

// Both buttons end here, and the record is released before Qt gets to delete the window.
void frmManagerScClassEdit::closeEvent(QCloseEvent* event) {
  ReleaseDocument();
  QWidget::closeEvent(event);
}

// Gives up this window's share of the record and can be repeated: DataSet, closeEvent and the
// destructor all call it.
void frmManagerScClassEdit::ReleaseDocument() {
  document_ = nullptr;
  record_.reset();
}

ORVIK_REGISTER_CONTROL(frmManagerScClassEdit)

}  // namespace OrvikEventManager2
