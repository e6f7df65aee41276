/*
 * Edits a runner's categories as a column of editable combo boxes that is rebuilt for each runner.
 * The base window drives the overrides: FindObject looks the runner up, FillFields sizes and fills
 * the column, ReadyToWrite checks the typed names, and OkWriter packs them for the log and the
 * journal. NewCategoryList is the one place where the boxes become the list that is sent.
 */
#include "controls/setup/frmRunnerCategoryEdit.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "client/data/clsMainData.h"
#include "client/entities/clsCategoryData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "client/journal/clsOperationData.h"
#include "common/CbasWinAPI.h"
#include "common/ContentWidth.h"
#include "common/DelimiterTokens.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionWindows.h"
#include "common/frmTwips.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/TwipsPlace.h"
#include "platform/SoundPlayer.h"
#include "platform/TrimSpaces.h"

namespace OrvikClientCtrl2 {

namespace {

constexpr int kCategoryEditWidth = 4560;
constexpr int kCategoryBoxTop = 720;
constexpr int kCategoryBoxStep = 420;
constexpr int kCategoryShownAtLeast = 6;

}  // namespace

frmRunnerCategoryEdit::frmRunnerCategoryEdit(QWidget* parent)
    : frmLockedEditWindow(parent, "RES_WINDOW_TITLE_EDIT_CATEGORY", kCategoryEditWidth, 3960) {
  Placed(WaitLabel(), 120, 120, kCategoryEditWidth - 240, 720);
  EditArea()->raise();
  lblMessage_ = LockedEditArea::NewLabel(
      Common::basCommonFunction::GetResourceText("RES_MESSAGE_EDIT_CATEGORY"), EditArea(),
      "lblMessage");
  lblMessage_->setWordWrap(true);
  Placed(lblMessage_, 120, 120, kCategoryEditWidth - 240, 480);
  CloseOnUnlockAnswer();
  OkButton()->setDefault(true);
  OkButton()->setAutoDefault(true);
  // Gives the window its boxes and size before a runner is known, so Box(0) exists from the start.
  LayOut(kCategoryShownAtLeast);
}

// The old boxes are deleted at once, so a pointer got earlier from Box() is dead after this call.
// The count must be at least 1, because the tab order uses last(). With six boxes the buttons
// start at 720 + 6 * 420 + 120 = 3360 and the height is 3360 + 375 + 240 = 3975.
void frmRunnerCategoryEdit::LayOut(int count) {
  qDeleteAll(cboCategory_);
  cboCategory_.clear();
  for (int index = 0; index < count; ++index) {
    auto* box = new QComboBox(EditArea());
    box->setObjectName(QStringLiteral("cboCategory%1").arg(index));
    box->setEditable(true);
    // Keeps Enter from adding the typed text to the drop-down list.
    box->setInsertPolicy(QComboBox::NoInsert);
    Placed(box, 120, kCategoryBoxTop + index * kCategoryBoxStep, kCategoryEditWidth - 240, 330);
    // A child added to a parent that is already visible stays hidden until it is shown.
    box->show();
    cboCategory_ << box;
  }
  for (int index = 1; index < count; ++index)
    QWidget::setTabOrder(cboCategory_[index - 1], cboCategory_[index]);
  const int buttonsTop = kCategoryBoxTop + count * kCategoryBoxStep + 120;
  PlaceFitted(OkButton(), kCategoryEditWidth - 2910, buttonsTop, 1335, 375);
  PlaceFitted(CancelButton(), kCategoryEditWidth - 1455, buttonsTop, 1335, 375);
  const int height = buttonsTop + 375 + 240;
  Placed(EditArea(), 0, 0, kCategoryEditWidth, height);
  setFixedSize(Common::frmTwips::ToPixels(kCategoryEditWidth), Common::frmTwips::ToPixels(height));
  QWidget::setTabOrder(cboCategory_.last(), OkButton());
  QWidget::setTabOrder(OkButton(), CancelButton());
  Common::basCommonFunction::ApplyFontToControls(this);
}

bool frmRunnerCategoryEdit::FindObject(OrvikClient2::clsClientSystem& clientSystem,
                                       const QString& objectId) {
  return runner_.Find(clientSystem, objectId);
}

void frmRunnerCategoryEdit::FillFields() {
  const OrvikClient2::clsRunnerData& runner = *runner_.Runner();
  const int held = runner.CategoryDataCount();
  // Two held categories give six boxes; six give seven, so one box is free in either case.
  LayOut(std::max(kCategoryShownAtLeast, held + 1));
  // The blank first item lets a category be removed by choosing it, since empty boxes are not
  // sent.
  QStringList names{QString()};
  for (const auto& category : *runner_.MainData()->CategoryDataTable())
    names << category->CategoryName();
  for (int index = 0; index < BoxCount(); ++index) {
    QComboBox* box = Box(index);
    box->addItems(names);
    // Categories count from 1 and boxes from 0. The text is set after addItems, because filling an
    // empty combo box selects its first item and would overwrite the text. A held name that the
    // table lacks is still shown.
    box->setEditText(index < held ? runner.CategoryName(index + 1) : QString());
  }
}

void frmRunnerCategoryEdit::ClearFields() {
  runner_.Clear();
}

QWidget* frmRunnerCategoryEdit::FirstInput() const {
  return Box(0);
}

// Names keep the order of the boxes, and a name entered twice is sent twice.
QStringList frmRunnerCategoryEdit::NewCategoryList() const {
  QStringList list;
  for (const QComboBox* box : cboCategory_) {
    const QString name = Platform::TrimSpaces(box->currentText());
    if (!name.isEmpty()) list << name;
  }
  return list;
}

// A name that could split the record beeps and keeps the focus in its box.
bool frmRunnerCategoryEdit::ReadyToWrite() {
  // Checks the same trimmed text that NewCategoryList sends, and stops at the first box that
  // fails.
  for (QComboBox* box : cboCategory_) {
    if (!Common::DelimiterTokens::CouldSplitCommaEscapedField(
            Platform::TrimSpaces(box->currentText())))
      continue;
    Common::CbasWinAPI::Beep(Platform::SoundPlayer::kDefaultBeep);
    Common::basCommonFunction::SafeSetFocus(box);
    return false;
  }
  return true;
}

// The id and the list are copied into the journal writer, so later changes to the boxes do not
// affect it. The log writer keeps only the runner's pointer, so the runner must still exist when
// it runs. Without a runner both writers do nothing.
clsLockedEdit::Writer frmRunnerCategoryEdit::OkWriter() {
  const OrvikClient2::clsRunnerData* runner = runner_.Runner();
  if (runner == nullptr)
    return {[](OrvikClient2::clsOperationData&) {}, [](OrvikClient2::clsChangesData&) {}};
  const QString objectId = runner_.ObjectId();
  const QStringList list = NewCategoryList();
  return {[runner](OrvikClient2::clsOperationData& log) { log.AddChangeCategoryLog(*runner); },
          [objectId, list](OrvikClient2::clsChangesData& journal) {
            journal.AddRunnerCategoryEdit(objectId, list);
          }};
}

ORVIK_REGISTER_CONTROL(frmRunnerCategoryEdit)

}  // namespace OrvikClientCtrl2
