/*
 * Shows the punches of one card and asks how they are to become the controls of a course. DataSet
 * fills the window from the calling course window, and Confirm hands the answers back to that
 * window through SetControlByCard; nothing is written here. The filling_ flag marks changes made
 * by the code, so that the handlers react only to the user. Closing drops the parent and the card,
 * which is why Confirm copies what it needs beforehand.
 */
#include "eventmanager/classes/frmSettingByCard.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "client/base/clsPhysicalCardData.h"
#include "client/data/clsManagerCourse.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionWindows.h"
#include "common/frmTwips.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/TwipsPlace.h"
#include "eventmanager/classes/CourseControlText.h"
#include "eventmanager/classes/EditBoxWatcher.h"
#include "eventmanager/classes/ManagerBoxRules.h"
#include "eventmanager/classes/YesNoOptions.h"
#include "eventmanager/classes/frmCourseControl.h"
#include "platform/NumberText.h"

namespace OrvikEventManager2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using OrvikClientCtrl2::Placed;

const QString kSettingByCardRoutine = QStringLiteral("frmSettingByCard");
constexpr int kSettingByCardWidth = 6600;
constexpr int kSettingByCardHeight = 3900;

// The finish unit's code appears as "F", any other code as its number.
QString PunchText(int32_t code) {
  return code == OrvikClient2::clsManagerCourse::kFinishUnit ? QStringLiteral("F") : QString::number(code);
}

}  // namespace

frmSettingByCard::frmSettingByCard(QWidget* owner) : QWidget(owner, Qt::Dialog) {
  setObjectName(QStringLiteral("frmSettingByCard"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
  setWindowTitle(GetResourceText("RES_WINDOW_SETTING_BY_CARD"));
  lblCard_ = Placed(new QLabel(this), 240, 180, 6120, 660);
  lblCard_->setObjectName(QStringLiteral("lblCard"));
  lblCard_->setWordWrap(true);
  lblCard_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Placed(new QLabel(GetResourceText("RES_CLIENT_COURSE"), this), 240, 990, 1700, 255)
      ->setObjectName(QStringLiteral("lblCourse"));
  cboCourse_ = Placed(new QComboBox(this), 2040, 930, 2400, 315);
  cboCourse_->setObjectName(QStringLiteral("cboCourse"));
  Placed(new QLabel(GetResourceText("RES_IN_CREATING_CARD"), this), 240, 1410, 1700, 255)
      ->setObjectName(QStringLiteral("lblLast"));
  auto* lastGroup = new QButtonGroup(this);
  for (int i = 0; i < 2; ++i) {
    optLast_[i] = Placed(new QRadioButton(this), 2040, 1380 + 330 * i, 4320, 315);
    optLast_[i]->setObjectName(QStringLiteral("optLast%1").arg(i));
    lastGroup->addButton(optLast_[i], i);
    // A switch of the choice fires this for both buttons, which is harmless because ShowFinishLine
    // only reads the state.
    connect(optLast_[i], &QRadioButton::toggled, this, [this] {
      if (!filling_) ShowFinishLine();
    });
  }
  optStart_ = new YesNoOptions(this, "RES_LIFT_UP_START", 1800, 4000);
  optStart_->setObjectName(QStringLiteral("optStart"));
  optStart_->move(Common::frmTwips::ToPixels(240), Common::frmTwips::ToPixels(2130));
  // The finish options and their code box share one container, so ShowFinishLine can show or hide
  // them together.
  picFinish_ = Placed(new QWidget(this), 240, 2550, 6120, 330);
  picFinish_->setObjectName(QStringLiteral("picFinish"));
  optFinish_ = new YesNoOptions(picFinish_, "RES_PANCHING_FINISH", 1800, 3600);
  optFinish_->setObjectName(QStringLiteral("optFinish"));
  txtFinish_ = Placed(new QLineEdit(picFinish_), 3720, 0, 2280, 300);
  txtFinish_->setObjectName(QStringLiteral("txtFinish"));
  // Enter in the box acts as OK. The button is created further down, but the handler reads cmdOK_
  // only when it runs.
  watcher_ = new EditBoxWatcher(
      this, kSettingByCardRoutine, [this] { return filling_; }, [this](QLineEdit*) { cmdOK_->click(); },
      [this](QLineEdit*) { return FinishBoxAccepted(); });
  watcher_->Watch(txtFinish_);
  // Typing a code implies a punching finish, so the option follows. Emptying the box leaves the
  // choice as it is.
  connect(txtFinish_, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (!filling_ && !text.isEmpty()) optFinish_->Choose(true);
  });
  cmdOK_ = Placed(new QPushButton(GetResourceText("RES_CLIENT_CONTROL_OK"), this), 3900, 3300, 1200, 375);
  cmdOK_->setObjectName(QStringLiteral("cmdOK"));
  cmdCancel_ = Placed(new QPushButton(GetResourceText("RES_CLIENT_CONTROL_CANCEL"), this), 5160, 3300, 1200, 375);
  cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
  watcher_->setCancelButton(cmdCancel_);
  Common::basCommonFunction::ApplyFontToControls(this);
  Common::ContentWidth::FitTexts(this);
  setFixedSize(Common::frmTwips::ToPixels(kSettingByCardWidth), Common::frmTwips::ToPixels(kSettingByCardHeight));
  connect(cmdOK_, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(kSettingByCardRoutine + QStringLiteral(".cmdOK_Click"), [this] { Confirm(); });
  });
  connect(cmdCancel_, &QPushButton::clicked, this, &QWidget::close);
}

// The finish box goes after this window's members: it must not reach them.
frmSettingByCard::~frmSettingByCard() { delete watcher_; }

void frmSettingByCard::DataSet(frmCourseControl* ParentObject, const CourseTableType& CourseTable,
                               std::shared_ptr<OrvikClient2::clsPhysicalCardData> PhysicalCardData,
                               int CourseIndex, bool CardSettingLastDataFlag, bool CardSettingStart,
                               const QString& CardSettingPunchingFinish) {
  // Without the flag, setting txtFinish_ would choose the punching finish by itself.
  filling_ = true;
  parent_ = ParentObject;
  card_ = std::move(PhysicalCardData);
  QStringList punches;
  // The punches count from 1, and without a card the list stays empty.
  const int count = card_ ? card_->PunchCountWithoutStartAndReader() : 0;
  for (int i = 1; i <= count; ++i) punches << PunchText(card_->ControlCodeWithoutStart(i));
  lblCard_->setText(punches.join(QStringLiteral(", ")));
  // Both captions name the last punch in place of $1, or nothing if there are no punches.
  const QString last = punches.isEmpty() ? QString() : punches.last();
  optLast_[0]->setText(GetResourceText("RES_PUNCH_TO_FINISH").replace(QStringLiteral("$1"), last));
  optLast_[1]->setText(GetResourceText("RES_PUNCH_TO_LAST").replace(QStringLiteral("$1"), last));
  // The captions have changed since the constructor fitted them, so their widths are worked out
  // again.
  for (QRadioButton* option : optLast_) Common::ContentWidth::Refit(option);
  optLast_[CardSettingLastDataFlag ? 0 : 1]->setChecked(true);
  // Needed as a direct call, because the toggled handler is silent while filling_ is set.
  ShowFinishLine();
  optStart_->Choose(CardSettingStart);
  optFinish_->Choose(!CardSettingPunchingFinish.isEmpty());
  txtFinish_->setText(CardSettingPunchingFinish);
  QStringList courses;
  for (const auto& course : CourseTable) courses << course->CourseName();
  cboCourse_->clear();
  cboCourse_->addItems(courses);
  // CourseIndex counts from 1 and the combo box from 0. An index of 0 becomes -1, which selects
  // nothing, and Confirm turns that back into 0 and hands nothing over.
  cboCourse_->setCurrentIndex(CourseIndex - 1);
  filling_ = false;
}

void frmSettingByCard::ShowFinishLine() { picFinish_->setVisible(optLast_[1]->isChecked()); }

// Accepts spaces as separators and rewrites them: "101 102" becomes "101/102", while the numeric
// test sees "101102". A text of separators alone has no digits left and empties the box. A refused
// text is left as typed.
bool frmSettingByCard::FinishBoxAccepted() {
  if (filling_) return true;
  const QString typed = txtFinish_->text();
  if (typed.isEmpty()) return true;
  QString codes = typed;
  codes.replace(u' ', u'/');
  QString digits = codes;
  digits.remove(u'/');
  if (!digits.isEmpty() && (!Platform::NumberText::IsNumeric(digits) || !CourseControlText::Codes(codes, false)))
    return false;
  // Keeps the rewriting from counting as typing, which would switch a chosen "no" back to "yes".
  filling_ = true;
  txtFinish_->setText(digits.isEmpty() ? QString() : codes);
  filling_ = false;
  return true;
}

bool frmSettingByCard::CheckFinishBox() {
  if (FinishBoxAccepted()) return true;
  ManagerBoxRules::RefusalBeep();
  Common::basCommonFunction::SafeSetFocus(txtFinish_);
  return false;
}

bool frmSettingByCard::Confirm() {
  // The box is handed back as it stands ("F" of the remembered finish
  // included), but never a text the course cannot take as its finish codes.
  const QString typed = txtFinish_->text();
  // The text matters only with the punching finish chosen; otherwise it is dropped below, so it
  // cannot hold up OK.
  if (optFinish_->IsYes() && !typed.isEmpty() && !CourseControlText::PlainCodeText(typed, true)) {
    ManagerBoxRules::RefusalBeep();
    Common::basCommonFunction::SafeSetFocus(txtFinish_);
    return false;
  }
  // These copies must be made before close(), since closeEvent clears parent_ and card_. The
  // QPointer also turns null if the course window is destroyed in the meantime.
  const QPointer<frmCourseControl> parent = parent_;
  const std::shared_ptr<OrvikClient2::clsPhysicalCardData> card = card_;
  const int courseIndex = cboCourse_->currentIndex() + 1;
  const bool lastIsFinish = optLast_[0]->isChecked();
  const bool liftUpStart = optStart_->IsYes();
  const QString finish = optFinish_->IsYes() ? txtFinish_->text() : QString();
  close();
  // Runs after this window has closed. If the parent, the card or a selected course is missing,
  // the window closes without handing anything over.
  if (parent && card && courseIndex >= 1)
    parent->SetControlByCard(card, courseIndex, lastIsFinish, liftUpStart, finish);
  return true;
}

// Gets the keys that the focused control did not use up, so Enter confirms from there too, by the
// same path as a click on OK.
void frmSettingByCard::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    cmdOK_->click();
    return;
  }
  QWidget::keyPressEvent(event);
}

// Runs for Cancel as well as for OK and gives up this window's share of the card at once, without
// waiting for the window to be deleted.
void frmSettingByCard::closeEvent(QCloseEvent* event) {
  parent_ = nullptr;
  card_.reset();
  QWidget::closeEvent(event);
}

ORVIK_REGISTER_CONTROL(frmSettingByCard)

}  // namespace OrvikEventManager2
