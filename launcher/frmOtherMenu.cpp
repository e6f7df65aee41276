#include "launcher/frmOtherMenu.h"

#include <QListWidget>
#include <QPushButton>

#include "client/system/clsCommandLine.h"
#include "common/CbasGeneralFiles.h"
#include "common/ContentWidth.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "platform/Prompt.h"

namespace OrvikMenu2 {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;

frmOtherMenu::frmOtherMenu(const QStringList& launcherArguments, const QString& programFolder,
                           QWidget* parent)
    : QWidget(parent, Qt::Window),
      programFolder_(programFolder),
      lstOther_(new QListWidget(this)),
      cmdOpen_(new QPushButton(this)),
      cmdClose_(new QPushButton(this)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(ToPixels(4800), ToPixels(4200));
  lstOther_->setObjectName(QStringLiteral("lstOther"));
  lstOther_->setGeometry(ToPixels(120), ToPixels(120), ToPixels(4560), ToPixels(3360));
  cmdOpen_->setObjectName(QStringLiteral("cmdOpen"));
  cmdOpen_->setGeometry(ToPixels(1920), ToPixels(3600), ToPixels(1320), ToPixels(420));
  cmdOpen_->setDefault(true);
  cmdClose_->setObjectName(QStringLiteral("cmdClose"));
  cmdClose_->setGeometry(ToPixels(3360), ToPixels(3600), ToPixels(1320), ToPixels(420));
  Common::basCommonFunction::ApplyFontToControls(this);
  setWindowTitle(GetResourceText(QStringLiteral("RES_MENU_OTHER")));
  cmdOpen_->setText(GetResourceText(QStringLiteral("RES_BUTTON_RUN")));
  cmdClose_->setText(GetResourceText(QStringLiteral("RES_BUTTON_CLOSE")));
  Common::ContentWidth::FitTexts(this);

  OrvikClient2::clsCommandLine commandLine;
  commandLine.DataSet(nullptr, launcherArguments);
  if (commandLine.AutoConnect()) autoConnectHost_ = commandLine.AutoConnectHost();

  for (const OtherProgramEntry& entry : OtherProgramEntries()) {
    if (!Common::CbasGeneral::FileExists(
            ProgramPath(programFolder_, QString::fromLatin1(entry.programName))))
      continue;
    lstOther_->addItem(GetResourceText(QString::fromLatin1(entry.textKey)));
    listed_ << entry;
  }
  connect(cmdOpen_, &QPushButton::clicked, this, &frmOtherMenu::OpenSelected);
  connect(lstOther_, &QListWidget::itemDoubleClicked, this, &frmOtherMenu::OpenSelected);
  connect(cmdClose_, &QPushButton::clicked, this, &QWidget::close);
}

void frmOtherMenu::OpenSelected() {
  const int row = lstOther_->currentRow();
  if (row < 0 || row >= listed_.size() || lstOther_->selectedItems().isEmpty()) return;
  if (!StartProgram(OtherProgramCommandLine(listed_[row], programFolder_, autoConnectHost_))) {
    Platform::Prompt::Message message;
    message.text = GetResourceText(QStringLiteral("RES_MENU_CANNOT_EXECUTE"));
    message.title = QStringLiteral("Orvik 2");
    message.icon = Platform::Prompt::Icon::Critical;
    Platform::Prompt::Current().ShowMessage(message);
    return;
  }
  close();
}

}  // namespace OrvikMenu2
