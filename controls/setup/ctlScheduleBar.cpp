/*
 * Builds a bar of fixed width with three job buttons, each with a coloured card behind it, and a
 * settings button kept at the bottom edge. A click on a job button, or a mouse release on its
 * card, goes to RunSchedule, which picks the window by index and does nothing until a client
 * system is set. The bar is the event filter of its own children, so a button that moves or grows
 * takes its card along. One index stands for one job across the arrays here, so their orders must
 * agree.
 */
#include "controls/setup/ctlScheduleBar.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <algorithm>

#include "client/system/clsClientSystem.h"
#include "common/EventHandlerGuard.h"
#include "common/FlowDown.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/basClientControlWindows.h"
#include "widgets/ctlFloatButton.h"

namespace OrvikClientCtrl2 {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;

namespace {

const QString kRoutine = QStringLiteral("ctlScheduleBar");

// Caption keys of the three schedule buttons and of the settings button.
constexpr const char* kCaptions[][2] = {
    {"RES_SCHEDULE_OPEN_ENTRY_1", "RES_SCHEDULE_OPEN_ENTRY_2"},
    {"RES_SCHEDULE_RESULT_LIST_1", "RES_SCHEDULE_RESULT_LIST_2"},
    {"RES_SCHEDULE_ABSENT_REGISTER_1", "RES_SCHEDULE_ABSENT_REGISTER_2"},
    {"RES_SCHEDULE_SETTING_1", "RES_SCHEDULE_SETTING_2"},
};

// The coloured card behind a schedule button, one colour per job.
QPixmap CardPicture(const QColor& color, int height) {
  QPixmap image(ToPixels(ctlScheduleBar::kButtonWidth), height);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(color.darker(130));
  painter.setBrush(color);
  // The inset of half a pixel keeps the outline inside the pixmap instead of cut off at its edge.
  painter.drawRoundedRect(QRectF(image.rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
  return image;
}

// The sheet drawn on every button above its two caption lines.
QPixmap SheetIcon() {
  QPixmap image(24, 28);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setPen(QColor(0x40, 0x40, 0x40));
  painter.setBrush(Qt::white);
  painter.drawRect(2, 1, 19, 25);
  for (int y = 7; y < 24; y += 5) painter.drawLine(6, y, 17, y);
  return image;
}

}  // namespace

ctlScheduleBar::ctlScheduleBar(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("ctlScheduleBar"));
  for (int i = 0; i < kScheduleCount; ++i) {
    auto* picture = Placed(new QLabel(this), kButtonLeft, kButtonTops[i] - kPictureAbove,
                           kButtonWidth, kPictureHeight);
    picture->setObjectName(QStringLiteral("imgSchedule%1").arg(i));
    picture->installEventFilter(this);
    // It follows its button, which the flow moves and grows.
    Common::FlowDown::PlaceApart(picture);
    imgSchedule_[i] = picture;
    auto* button = Placed(new ctlFloatButton(this), kButtonLeft, kButtonTops[i], kButtonWidth,
                          kButtonHeight);
    button->setObjectName(QStringLiteral("cmdSchedule%1").arg(i));
    button->installEventFilter(this);
    button->setStyle(ctlFloatButton::fbsIconRectangleButton);
    button->setPicture(SheetIcon());
    button->raise();
    cmdSchedule_[i] = button;
    // Needs both array entries set above. Size changes the button made before it was stored did
    // not match in eventFilter, so the card's place is worked out here.
    PlaceCard(i);
    connect(button, &ctlFloatButton::Click, this, [this, i] { RunSchedule(i); });
  }
  // The top of 0 is provisional; PlaceSettingButton computes the real one once the bar or the
  // button is resized.
  cmdSetting_ = Placed(new ctlFloatButton(this), kButtonLeft, 0, kButtonWidth, kButtonHeight);
  cmdSetting_->setObjectName(QStringLiteral("cmdSetting"));
  // The bar keeps it on its bottom edge itself.
  Common::FlowDown::PlaceApart(cmdSetting_);
  cmdSetting_->installEventFilter(this);
  cmdSetting_->setStyle(ctlFloatButton::fbsIconRectangleButton);
  Common::basCommonFunction::ApplyFontToControls(this);
  SetCaptions();
  resize(ToPixels(kWidth), height());
}

void ctlScheduleBar::setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem) {
  clientSystem_ = clientSystem;
}

// The loop runs one past the schedule buttons: index kScheduleCount, the fourth caption pair,
// belongs to the settings button, which must therefore exist before this is called.
void ctlScheduleBar::SetCaptions() {
  for (int i = 0; i <= kScheduleCount; ++i) {
    ctlFloatButton* button = i < kScheduleCount ? cmdSchedule_[i] : cmdSetting_;
    button->setCaption1(GetResourceText(kCaptions[i][0]));
    button->setCaption2(GetResourceText(kCaptions[i][1]));
  }
}

void ctlScheduleBar::RunSchedule(int index) {
  Common::RunEventHandler(kRoutine, [this, index] {
    if (!clientSystem_) return;
    switch (index) {
      case 0:
        basClientControl::ShowOpenEntryInputWindow(clientSystem_);
        break;
      case 1:
        basClientControl::ShowPrintExportWindow(clientSystem_, QString(), QStringLiteral("result-list"));
        break;
      case 2:
        basClientControl::ShowRunnerDnsInputWindow(clientSystem_);
        break;
    }
  });
}

bool ctlScheduleBar::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease) {
    for (int i = 0; i < kScheduleCount; ++i)
      if (watched == imgSchedule_[i]) RunSchedule(i);
  }
  if (event->type() == QEvent::Resize || event->type() == QEvent::Move) {
    for (int i = 0; i < kScheduleCount; ++i)
      if (watched == cmdSchedule_[i]) PlaceCard(i);
    // Only Resize counts here: PlaceSettingButton moves the button, and the Move event this raises
    // must not lead back to it.
    if (watched == cmdSetting_ && event->type() == QEvent::Resize) PlaceSettingButton();
  }
  return QWidget::eventFilter(watched, event);
}

// The card shows above and below its button by as much as the design has it,
// however high the button grew for its picture and captions.
void ctlScheduleBar::PlaceCard(int index) {
  static const QColor kColors[kScheduleCount] = {QColor(0x9C, 0xC8, 0x6E), QColor(0x6E, 0xA8, 0xDC),
                                                 QColor(0xE0, 0xA8, 0x60)};
  const QRect button = cmdSchedule_[index]->geometry();
  const int above = ToPixels(kPictureAbove);
  // The card is 120 twips taller than its button, half of that above it. At 15 twips to a pixel, a
  // button of 77 pixels gets a card of 85, starting 4 pixels higher; one grown to 90 pixels gets
  // 98.
  const int height = button.height() + ToPixels(kPictureHeight) - ToPixels(kButtonHeight);
  QLabel* card = imgSchedule_[index];
  if (card->geometry() == QRect(button.x(), button.y() - above, button.width(), height)) return;
  card->setGeometry(button.x(), button.y() - above, button.width(), height);
  card->setPixmap(CardPicture(kColors[index], height));
}

// As far above the bottom edge as the design has it, or as its height needs.
void ctlScheduleBar::PlaceSettingButton() {
  // The gap below a button of design height: 1290 - 1155 = 135 twips, or 9 pixels at 15 twips
  // each. In a bar 600 pixels high, a button of 77 pixels lands at 600 - 86 = 514 and one grown to
  // 90 pixels at 600 - 99 = 501, so the gap is kept.
  const int margin = ToPixels(kSettingAboveBottom) - ToPixels(kButtonHeight);
  cmdSetting_->move(cmdSetting_->x(), height() - std::max(ToPixels(kSettingAboveBottom),
                                                          cmdSetting_->height() + margin));
}

// The width stays; only the settings button follows the bottom edge.
void ctlScheduleBar::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // On a visible bar the resize() below sends another resize event before it returns. The flag
  // ends that inner call early, and the outer one then places the settings button by the final
  // size.
  if (resizing_) return;
  resizing_ = true;
  if (width() != ToPixels(kWidth)) resize(ToPixels(kWidth), height());
  PlaceSettingButton();
  resizing_ = false;
}

}  // namespace OrvikClientCtrl2
