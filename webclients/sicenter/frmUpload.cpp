#include "webclients/sicenter/frmUpload.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "common/CbasGeneralFiles.h"
#include "common/CbasWinAPI.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionSettings.h"
#include "common/frmTwips.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/WidgetColors.h"
#include "platform/ProcessLauncher.h"
#include "platform/Prompt.h"

namespace OrvikSICenter2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;
using OrvikClientCtrl2::Placed;

const QString kRoutine = QStringLiteral("frmUpload");

}  // namespace

frmUpload::frmUpload(const QString& scriptFolder, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      scriptFolder_(scriptFolder),
      timPoll_(this) {
  setWindowTitle(GetResourceText("RES_WINDOW_TITLE_SI_CENTER_UPLOADER") +
                 QStringLiteral(" - Orvik 2"));
  auto* panel = Placed(new QWidget(this), 60, 60, 7335, 1635);
  panel->setAutoFillBackground(true);
  OrvikClientCtrl2::SetWidgetColor(panel, QPalette::Window, QColor(224, 224, 224));
  Placed(new QLabel(GetResourceText("RES_LABEL_SICENTER_EVENT_ID"), panel), 120, 150, 2340, 255);
  lblEventId_ = Placed(new QLabel(panel), 2520, 150, 4695, 255);
  Placed(new QLabel(GetResourceText("RES_LABEL_SICENTER_TOKEN"), panel), 120, 510, 2340, 255);
  txtAccessToken_ = Placed(new QLineEdit(panel), 2520, 465, 4695, 315);
  lblHelp_ = Placed(new QLabel(GetResourceText("RES_MESSAGE_SICENTER_HELP", true), panel), 120, 900,
                    7095, 675);
  lblHelp_->setWordWrap(true);
  lblHelp_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblInfo_ = Placed(new QLabel(GetResourceText("RES_MESSAGE_SICENTER_UPLOADING"), this), 120, 1845,
                    4200, 255);
  cmdUpload_ = Placed(new QPushButton(GetResourceText("RES_BUTTON_SICENTER_UPLOAD"), this), 4500,
                      1785, 1395, 375);
  cmdCancel_ = Placed(new QPushButton(GetResourceText("RES_BUTTON_SICENTER_CANCEL"), this), 5985,
                      1785, 1395, 375);
  cmdUpload_->setDefault(true);
  cmdCancel_->setAutoDefault(false);
  lblInfo_->hide();
  setFixedSize(ToPixels(7455), ToPixels(2235));
  Common::ContentWidth::FitTexts(this);
  Common::basCommonFunction::ApplyControlFont(this, 1, false, false);
  Common::basCommonFunction::ApplyFontToControls(this);

  txtAccessToken_->installEventFilter(this);
  timPoll_.setInterval(kPollMs);
  connect(&timPoll_, &Platform::Timer::timeout, this,
          [this] { Common::RunEventHandler(kRoutine, [this] { Poll(); }); });
  connect(cmdUpload_, &QPushButton::clicked, this,
          [this] { Common::RunEventHandler(kRoutine, [this] { Upload(); }); });
  // Escape rejects the dialog, which closes it like the cancel button.
  connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::reject);
}

frmUpload::~frmUpload() = default;

bool frmUpload::Initialise(const QStringList& arguments) {
  arguments_ = basSICenter2::ParseArguments(arguments);
  if (!arguments_.IsValid()) {
    ShowMessage(GetResourceText("RES_MESSAGE_SICENTER_ARGS_ERROR"));
    close();
    return false;
  }
  lblEventId_->setText(QString::number(arguments_.eventId));
  txtAccessToken_->setText(basSICenter2::LoadAccessToken());
  txtAccessToken_->setFocus();
  txtAccessToken_->selectAll();
  return true;
}

bool frmUpload::eventFilter(QObject* watched, QEvent* event) {
  // The whole token is selected whenever the box gets the focus.
  if (watched == txtAccessToken_ && event->type() == QEvent::FocusIn)
    QTimer::singleShot(0, txtAccessToken_, &QLineEdit::selectAll);
  return QDialog::eventFilter(watched, event);
}

void frmUpload::ShowMessage(const QString& text) {
  Platform::Prompt::Message message;
  message.text = text;
  // The program is known by its window's title.
  message.title = windowTitle();
  Platform::Prompt::Current().ShowMessage(message);
}

void frmUpload::Upload() {
  if (IsUploading()) return;
  const QString token = basSICenter2::CleanAccessToken(txtAccessToken_->text());
  if (token.isEmpty()) {
    txtAccessToken_->setFocus();
    Common::CbasWinAPI::Beep(0);
    return;
  }
  cmdUpload_->setEnabled(false);
  cmdCancel_->setEnabled(false);
  // Kept whatever the outcome, for the next start.
  basSICenter2::SaveAccessToken(token);

  // A fresh folder of this user's alone for the script's two files.
  const QString userTemp = Common::basCommonFunction::GetAppTempFolder();
  auto work = std::make_unique<QTemporaryDir>(
      (userTemp.isEmpty() ? QDir::tempPath() : userTemp) + QStringLiteral("/sicenter-XXXXXX"));
  lblInfo_->show();
  QCoreApplication::processEvents();
  const QString script = Common::CbasGeneral::AddPathSeparator(scriptFolder_) + basSICenter2::kScriptName;
  const QStringList scriptArguments{arguments_.first,
                                    token,
                                    QString::number(arguments_.eventId),
                                    arguments_.third,
                                    Common::CbasGeneral::AddPathSeparator(work->path()),
                                    basSICenter2::kResultFileName,
                                    basSICenter2::kCheckFileName};
  if (!work->isValid() ||
      !Platform::ProcessLauncher::Current().StartProgram(script, scriptArguments, scriptFolder_)) {
    const QString reason = work->isValid() ? QStringLiteral("Cannot start ") + script
                                           : QStringLiteral("Cannot make a work folder");
    ShowMessage(GetResourceText("RES_MESSAGE_SICENTER_UPLOAD_ERROR") + QStringLiteral("\r\n") +
                reason);
    lblInfo_->hide();
    cmdUpload_->setEnabled(true);
    cmdCancel_->setEnabled(true);
    return;
  }
  work_ = std::move(work);
  polls_ = 0;
  timPoll_.start();
}

void frmUpload::Poll() {
  ++polls_;
  if (polls_ < kPollCount &&
      !QFile::exists(work_->filePath(basSICenter2::kCheckFileName)))
    return;
  timPoll_.stop();
  ReadResult();
}

void frmUpload::ReadResult() {
  const std::optional<QStringList> lines =
      QFile::exists(work_->filePath(basSICenter2::kResultFileName))
          ? Common::CbasGeneral::ReadTextLines(work_->filePath(basSICenter2::kResultFileName))
          : std::nullopt;
  work_.reset();
  basSICenter2::UploadResult result;
  if (!lines) {
    ShowMessage(GetResourceText("RES_MESSAGE_SICENTER_CANNOT_CONNECT"));
  } else {
    result = basSICenter2::ReadUploadResult(*lines);
    if (!result.status || *result.status < 1) {
      result.status.reset();
      ShowMessage(QStringLiteral("Unknown HTTP Status"));
    }
  }
  lblInfo_->hide();
  cmdUpload_->setEnabled(true);
  cmdCancel_->setEnabled(true);
  const QString uploadError = GetResourceText("RES_MESSAGE_SICENTER_UPLOAD_ERROR");
  if (!result.status) {
    ShowMessage(uploadError);
  } else if (*result.status < 400) {
    ShowMessage(GetResourceText("RES_MESSAGE_SICENTER_UPLOAD_COMPLETED"));
    close();
  } else {
    ShowMessage(uploadError + QStringLiteral("\r\nSTATUS = ") + QString::number(*result.status) +
                QStringLiteral("\r\n\r\n") + result.errorText);
  }
}

}  // namespace OrvikSICenter2
