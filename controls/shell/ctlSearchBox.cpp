/*
 * Turns typed text into a search and opens a window for what it finds. A click on the button and
 * Enter in the text box both end in RunSearch, which runs Search inside an event handler guard.
 * Search asks the data system for matches, then either beeps or opens the window and empties the
 * text box. The client system is held by a guarded pointer and its data system is fetched anew for
 * every search, so nothing found earlier is kept between two searches.
 */
#include "controls/shell/ctlSearchBox.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

#include "client/data/clsDataSystem.h"
#include "client/system/clsClientSystem.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionSettings.h"
#include "common/basCommonFunctionWindows.h"
#include "common/frmTwips.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/basClientControlWindows.h"
#include "platform/SoundPlayer.h"

namespace OrvikClientCtrl2 {

using Common::frmTwips::ToPixels;

namespace {

// The narrowest width the box lays itself out in, and the gap between the
// text box and the button.
constexpr int kSearchBoxLayoutWidth = 1200;
constexpr int kSearchBoxButtonWidth = 735;
constexpr int kSearchBoxGap = 60;

}  // namespace

ctlSearchBox::ctlSearchBox(QWidget* parent)
    : BarControl(parent), txtSearch_(new QLineEdit(this)), cmdSearch_(new QPushButton(this)) {
  txtSearch_->setObjectName(QStringLiteral("txtSearch"));
  cmdSearch_->setObjectName(QStringLiteral("cmdSearch"));
  Common::basCommonFunction::ApplyControlFont(txtSearch_, 1, false, false);
  cmdSearch_->setText(Common::basCommonFunction::GetResourceText("RES_CLIENT_CONTROL_SEARCH"));
  // The text box gets 1200 - 735 - 60 = 405 twips and the button starts at 465, which leaves the
  // gap of 60 between them. Starting 30 down with a height of 270 centres the text box on the
  // button's 330.
  txtSearch_->setGeometry(0, ToPixels(30),
                          ToPixels(kSearchBoxLayoutWidth - kSearchBoxButtonWidth - kSearchBoxGap),
                          ToPixels(270));
  cmdSearch_->setGeometry(ToPixels(kSearchBoxLayoutWidth - kSearchBoxButtonWidth), 0,
                          ToPixels(kSearchBoxButtonWidth), ToPixels(330));
  // Has to come before the minimum width is set, which reads the button's fitted width.
  Common::ContentWidth::FitText(cmdSearch_);
  // A caption wider than the design's button widens the narrowest layout with it.
  setMinimumWidth(ToPixels(kSearchBoxLayoutWidth - kSearchBoxButtonWidth) + cmdSearch_->width());
  txtSearch_->setEnabled(false);
  cmdSearch_->setEnabled(false);
  setFocusProxy(txtSearch_);
  connect(cmdSearch_, &QPushButton::clicked, this, &ctlSearchBox::RunSearch);
  // The filter sees the text box's key presses before the text box handles them itself.
  txtSearch_->installEventFilter(this);
}

void ctlSearchBox::setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem) {
  clientSystem_ = clientSystem;
  txtSearch_->setEnabled(true);
  cmdSearch_->setEnabled(true);
}

void ctlSearchBox::RunSearch() {
  Common::RunEventHandler(QStringLiteral("ctlSearchBox.cmdSearch_Click"), [this] { Search(); });
}

// What fails while the found window opens is left behind: the box stays usable.
void ctlSearchBox::Search() {
  const OrvikClient2::clsDataSystem* dataSystem =
      clientSystem_ ? clientSystem_->DataSystemObject() : nullptr;
  // Without a client system or its data system a search ends silently: no beep, and the text
  // stays.
  if (!dataSystem) return;
  const QStringList found =
      dataSystem->SearchResult(Common::basCommonFunction::FromControlText(txtSearch_->text()));
  // Stays null when nothing is found, when opening fails or when the result is no widget; the
  // focus then remains in the text box.
  QWidget* window = nullptr;
  if (found.isEmpty()) {
    Platform::SoundPlayer::Current().Beep(Platform::SoundPlayer::kDefaultBeep);
  } else {
    // A guard of its own, inside the one of RunSearch, lets the clearing and the focus steps below
    // run even after a failure here.
    Common::RunEventHandler(QStringLiteral("ctlSearchBox.ShowObjectWindow"), [&] {
      window = qobject_cast<QWidget*>(
          basClientControl::ShowObjectWindow(clientSystem_, QVariant(found)));
    });
    txtSearch_->clear();
  }
  Common::basCommonFunction::SafeSetFocus(txtSearch_);
  if (window) {
    window->activateWindow();
    Common::basCommonFunction::SafeSetFocus(window);
  }
}

// Enter in the text box searches and goes no further: a dialog hosting the
// box would press its own default button with it.
bool ctlSearchBox::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txtSearch_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      RunSearch();
      return true;
    }
  }
  return BarControl::eventFilter(watched, event);
}

void ctlSearchBox::resizeEvent(QResizeEvent* event) {
  BarControl::resizeEvent(event);
  // The button keeps its width at the right edge and the text box takes the rest: at 2000 twips
  // with a button of 735, the button starts at 1265 and the text box is 1205 wide. The minimum
  // width set at creation keeps that rest at about 405 or more.
  const int buttonLeft = width() - cmdSearch_->width();
  cmdSearch_->move(buttonLeft, 0);
  txtSearch_->resize(buttonLeft - ToPixels(kSearchBoxGap), txtSearch_->height());
}

ORVIK_REGISTER_CONTROL(ctlSearchBox)

}  // namespace OrvikClientCtrl2
