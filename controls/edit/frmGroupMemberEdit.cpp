#include "controls/edit/frmGroupMemberEdit.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionSettings.h"
#include "common/basCommonFunctionWindows.h"
#include "common/frmTwips.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/SelectTextOnFocus.h"
#include "controls/shell/TwipsPlace.h"
#include "platform/TrimSpaces.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;

const QString kGroupMemberEditRoutine = QStringLiteral("frmGroupMemberEdit");
constexpr int kMemberBoxTop = 540;
constexpr int kMemberBoxStep = 360;

}  // namespace

frmGroupMemberEdit::frmGroupMemberEdit(QWidget* parent) : QDialog(parent) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(GetResourceText("RES_WINDOW_TITLE_GROUP_MEMBER"));
  auto* lblName = new QLabel(GetResourceText("RES_CLIENT_CONTROL_RUNNER_NAME"), this);
  lblName->setObjectName(QStringLiteral("lblName"));
  PlaceFitted(lblName, 120, 165, 2160, 255);
  auto* lblMemberName = new QLabel(GetResourceText("RES_CAPTION_ACCOMPANY_PERSON"), this);
  lblMemberName->setObjectName(QStringLiteral("lblMemberName"));
  PlaceFitted(lblMemberName, 120, kMemberBoxTop + 45, 2160, 255);
  for (int index = 0; index <= kMemberBoxes; ++index) {
    auto* box = new QLineEdit(this);
    box->setObjectName(QStringLiteral("txtData%1").arg(index));
    Placed(box, 2400, index == 0 ? 120 : kMemberBoxTop + (index - 1) * kMemberBoxStep, 3000, 330);
    SelectTextOnFocus(box);
    box->installEventFilter(this);
    txtData_.append(box);
  }
  const int buttonTop = kMemberBoxTop + kMemberBoxStep * kMemberBoxes + 120;
  cmdOK_ = new QPushButton(GetResourceText("RES_CLIENT_CONTROL_OK"), this);
  cmdOK_->setObjectName(QStringLiteral("cmdOK"));
  PlaceFitted(cmdOK_, 2640, buttonTop, 1335, 375);
  cmdCancel_ = new QPushButton(GetResourceText("RES_CLIENT_CONTROL_CANCEL"), this);
  cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
  PlaceFitted(cmdCancel_, 4065, buttonTop, 1335, 375);
  Common::basCommonFunction::ApplyFontToControls(this);
  Common::ContentWidth::FitTexts(this);
  setFixedSize(Common::frmTwips::ToPixels(5520), Common::frmTwips::ToPixels(buttonTop + 495));

  connect(cmdOK_, &QPushButton::clicked, this,
          [this] { Common::RunEventHandler(kGroupMemberEditRoutine, [this] { OnOk(); }); });
  connect(cmdCancel_, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(kGroupMemberEditRoutine,
                            [this] { Common::basCommonFunction::SafeUnload(this); });
  });
}

void frmGroupMemberEdit::DataSet(const QString& runnerName, const QStringList& memberList) {
  using Common::basCommonFunction::ToControlText;
  txtData_.first()->setText(ToControlText(runnerName));
  for (int index = 1; index <= kMemberBoxes; ++index)
    txtData_.at(index)->setText(index <= memberList.size() ? ToControlText(memberList.at(index - 1))
                                                           : QString());
}

void frmGroupMemberEdit::OnOk() {
  using Common::basCommonFunction::FromControlText;
  QStringList members;
  for (int index = 1; index <= kMemberBoxes; ++index) {
    const QString name = FromControlText(Platform::TrimSpaces(txtData_.at(index)->text()));
    if (!name.isEmpty()) members.append(name);
  }
  emit Selected(FromControlText(txtData_.first()->text()), members);
  Common::basCommonFunction::SafeUnload(this);
}

// Enter walks the boxes in their order and from the last one to OK; the
// window's default button is not pressed.
bool frmGroupMemberEdit::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    const int index = static_cast<int>(txtData_.indexOf(qobject_cast<QLineEdit*>(watched)));
    if (index >= 0 && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
      Common::basCommonFunction::SafeSetFocus(
          index < kMemberBoxes ? static_cast<QWidget*>(txtData_.at(index + 1)) : cmdOK_);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

ORVIK_REGISTER_CONTROL(frmGroupMemberEdit)

}  // namespace OrvikClientCtrl2
