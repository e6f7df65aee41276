#include "launcher/frmMenu.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "client/system/clsClientSystem.h"
#include "common/ContentWidth.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionTextForms.h"
#include "common/frmTwips.h"
#include "launcher/ProgramCommandLines.h"
#include "platform/Clock.h"
#include "platform/Prompt.h"
#include "widgets/ctlFloatButton.h"

namespace OrvikMenu2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;
using OrvikClientCtrl2::ctlFloatButton;

constexpr int kButtonTop = 1080;
constexpr int kButtonHeight = 900;
constexpr int kButtonGap = 60;

QPixmap Logo() {
  QPixmap logo(ToPixels(5040), ToPixels(900));
  logo.fill(QColor(48, 64, 112));
  QPainter painter(&logo);
  painter.setPen(Qt::white);
  QFont font = painter.font();
  font.setPointSize(20);
  font.setBold(true);
  painter.setFont(font);
  painter.drawText(logo.rect().adjusted(ToPixels(240), 0, 0, 0), Qt::AlignVCenter,
                   QStringLiteral("Orvik 2"));
  return logo;
}

}  // namespace

frmMenu::frmMenu(const QStringList& launcherArguments, const QString& programFolder,
                 QWidget* parent)
    : QWidget(parent, Qt::Window),
      launcherArguments_(launcherArguments),
      programFolder_(programFolder),
      image1_(new QLabel(this)),
      lblApplication_(new QLabel(this)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(ToPixels(5280), ToPixels(kButtonTop + 6 * (kButtonHeight + kButtonGap) + 300));
  image1_->setObjectName(QStringLiteral("Image1"));
  image1_->setPixmap(Logo());
  image1_->setGeometry(ToPixels(120), ToPixels(120), ToPixels(5040), ToPixels(900));
  image1_->installEventFilter(this);
  for (int index = 0; index < kMenuEntryCount; ++index) {
    auto* button = new ctlFloatButton(this);
    button->setObjectName(QStringLiteral("cmdMenu%1").arg(index));
    button->setGeometry(ToPixels(120), ToPixels(kButtonTop + index * (kButtonHeight + kButtonGap)),
                        ToPixels(5040), ToPixels(kButtonHeight));
    button->setStyle(ctlFloatButton::fbsIconBox);
    connect(button, &ctlFloatButton::Click, this, [this, index] { StartEntry(index); });
    cmdMenu_[index] = button;
  }
  lblApplication_->setObjectName(QStringLiteral("lblApplication"));
  lblApplication_->setAlignment(Qt::AlignRight);
  lblApplication_->setGeometry(ToPixels(120), height() - ToPixels(270), ToPixels(5040),
                               ToPixels(210));
  Common::ContentWidth::FitText(lblApplication_);

  Common::basCommonFunction::ApplyFontToControls(this);
  for (ctlFloatButton* button : cmdMenu_) {
    for (int line = 0; line < 2; ++line) {
      QFont font = line == 0 ? button->Font1() : button->Font2();
      Common::basCommonFunction::ApplyCommonFont(font, 1, line == 0, false);
      if (line == 0) {
        button->setFont1(font);
        button->setFontOnMouse1(font);
      } else {
        button->setFont2(font);
        button->setFontOnMouse2(font);
      }
    }
  }
  SetTexts();
  lblApplication_->setText(Common::basCommonFunction::GetVersionText());
  Common::ContentWidth::Refit(lblApplication_);
  RecordLaunch();
}

void frmMenu::SetTexts() {
  setWindowTitle(GetResourceText(QStringLiteral("RES_MENU_TITLE")) + QStringLiteral(" - Orvik 2"));
  for (int index = 0; index < kMenuEntryCount; ++index) {
    const MenuEntry& entry = MenuEntryAt(index);
    cmdMenu_[index]->setCaption1(GetResourceText(QString::fromLatin1(entry.titleKey)));
    cmdMenu_[index]->setCaption2(GetResourceText(QString::fromLatin1(entry.descriptionKey), true));
  }
}

// A client system of its own, for this step alone: the first-run check, and
// the day of this start for the set-up's notice.
void frmMenu::RecordLaunch() {
  auto* clientSystem = new OrvikClient2::clsClientSystem(this);
  clientSystem->Init(this, QStringLiteral("Menu"), true, false, false, false, false, false, false,
                     false);
  clientSystem->CheckVersionUp();
  clientSystem->ConfigDataObject()->setValue(
      QStringLiteral("MENU"), QStringLiteral("LAST_LAUNCH_DATE"),
      Platform::Clock::Current().CurrentDateTime().toString(QStringLiteral("yyyy/MM/dd")));
}

void frmMenu::StartEntry(int index) {
  const std::optional<ProgramStart> start =
      MenuCommandLine(index, programFolder_, launcherArguments_);
  if (!start) return;
  if (!StartProgram(*start)) {
    Platform::Prompt::Message message;
    message.text = GetResourceText(QStringLiteral("RES_MENU_CANNOT_EXECUTE")) +
                   QStringLiteral("\r\n") + start->program;
    message.title = QStringLiteral("Orvik 2");
    message.icon = Platform::Prompt::Icon::Critical;
    Platform::Prompt::Current().ShowMessage(message);
    return;
  }
  if (MenuEntryAt(index).closesMenu) close();
}

void frmMenu::ReloadResourceOnLogoClick() {
  if (launcherArguments_.join(QLatin1Char(' ')) != u"/d") return;
  Common::basCommonFunction::LoadUserResourceTexts();
  SetTexts();
}

bool frmMenu::eventFilter(QObject* watched, QEvent* event) {
  if (watched == image1_ && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
    ReloadResourceOnLogoClick();
  return QWidget::eventFilter(watched, event);
}

}  // namespace OrvikMenu2
