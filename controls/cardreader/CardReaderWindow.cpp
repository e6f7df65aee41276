/*
 * Hosts one card reader panel under a menu bar and keeps the window exactly as large as the two
 * need. The constructor builds the menus and the panel from a Kind record; DataSet or
 * DataSetForCheckOnly then binds a client system and hands it to the panel. Menu clicks and the
 * panel's size changes come back as signals and run through RunEventHandler under a routine name
 * made from the class name. The client system and its personal data are held in guarded pointers,
 * which turn null when those objects are destroyed.
 */
#include "controls/cardreader/CardReaderWindow.h"

#include <QMenu>
#include <QMenuBar>
#include <memory>

#include "client/data/clsDataSystem.h"
#include "client/entities/clsPersonalData.h"
#include "client/system/clsClientSystem.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionWindows.h"
#include "common/frmTwips.h"
#include "controls/cardreader/ctlCardReader.h"
#include "controls/cardreader/frmEmitOtherSetting.h"
#include "controls/cardreader/frmEmitSoundSetting.h"
#include "controls/shell/basClientControlWindows.h"

namespace OrvikClientCtrl2 {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;

namespace {

// The panel's margin inside the window (twips).
constexpr int kPanelMargin = 60;
// Stored value of the show-list item that means hidden; any other value counts as shown.
const QString kHidden = QStringLiteral("hide");

}  // namespace

// Each click opens a further dialog.
template <class Dialog>
void CardReaderWindow::OpenSettingsDialog() {
  // The unique_ptr deletes the dialog if DataSet throws. Once released into ShowFormModeless, it
  // is no longer deleted by this code.
  auto dialog = std::make_unique<Dialog>();
  dialog->DataSet(clientSystem_);
  Common::basCommonFunction::ShowFormModeless(
      clientSystem_ ? clientSystem_->MainFormObject() : nullptr, dialog.release());
}

// The Kind record is copied, but its members are plain character pointers, so the strings behind
// them must outlive the window. The panel is a child of picClient_, which therefore has to be
// declared before it.
CardReaderWindow::CardReaderWindow(QWidget* parent, const Kind& kind)
    : QWidget(parent, Qt::Window),
      kind_(kind),
      menuBar_(new QMenuBar(this)),
      picClient_(new QWidget(this)),
      pnlReader_(new ctlCardReader(picClient_)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QString::fromLatin1(kind_.className));
  pnlReader_->setObjectName(QStringLiteral("pnlReader"));
  Common::basCommonFunction::ApplyFontToControls(this);
  setWindowTitle(GetResourceText(kind_.captionKey));

  // Adds one menu item and connects its click to the handler. The connection keeps the routine
  // pointer itself and reads it at each click, so it must be a string that lives as long as the
  // window, such as a literal.
  const auto action = [this](QMenu* menu, const char* key, const char* name, const char* routine,
                             auto handler) {
    QAction* item = menu->addAction(GetResourceText(key));
    item->setObjectName(QString::fromLatin1(name));
    connect(item, &QAction::triggered, this, [this, routine, handler] {
      Common::RunEventHandler(RoutineName(routine), handler);
    });
    return item;
  };
  QMenu* mnuView = menuBar_->addMenu(GetResourceText("RES_MENU_EMIT_250_VIEW"));
  mnuView->setObjectName(QStringLiteral("mnuView"));
  mnuViewCardList_ = action(mnuView, "RES_MENU_EMIT_250_VIEW_CARD_LIST", "mnuViewCardList",
                            "mnuViewCardList_Click", [this] {
                              basClientControl::ShowCompetitorCardListWindow(clientSystem_);
                            });
  QMenu* mnuOption = menuBar_->addMenu(GetResourceText("RES_MENU_EMIT_250_OPTION"));
  mnuOption->setObjectName(QStringLiteral("mnuOption"));
  const auto addShowList = [&] {
    mnuViewInfo_ = action(mnuOption, "RES_MENU_EMIT_250_VIEW_LIST", "mnuViewInfo",
                          "mnuViewInfo_Click", [this] { ToggleShowList(); });
    mnuViewInfo_->setCheckable(true);
  };
  const auto addSound = [&] {
    mnuOptionSound_ = action(mnuOption, "RES_MENU_EMIT_250_OPTION_SOUND", "mnuOptionSound",
                             "mnuOptionSound_Click",
                             [this] { OpenSettingsDialog<frmEmitSoundSetting>(); });
  };
  // The two branches add the items in the order they appear: sound, other options, separator, show
  // list with emitMenus; show list, separator, sound without it. In the second case
  // mnuOptionOther_ stays null.
  if (kind_.emitMenus) {
    addSound();
    mnuOptionOther_ = action(mnuOption, "RES_MENU_EMIT_250_OPTION_OTHER", "mnuOptionOther",
                             "mnuOptionOther_Click",
                             [this] { OpenSettingsDialog<frmEmitOtherSetting>(); });
    mnuOption->addSeparator()->setObjectName(QStringLiteral("mnuOptionDummy"));
    addShowList();
  } else {
    addShowList();
    mnuOption->addSeparator()->setObjectName(QStringLiteral("mnuOptionDummy"));
    addSound();
  }

  connect(pnlReader_, &ctlCardReader::Resized, this, [this] {
    Common::RunEventHandler(RoutineName("pnlReader_Resized"), [this] { FitToPanel(); });
  });
  FitToPanel();
}

QString CardReaderWindow::RoutineName(const char* routine) const {
  return QString::fromLatin1(kind_.className) + u'.' + QString::fromLatin1(routine);
}

// The old client system is disconnected first, so that its termination can no longer close a
// window that now serves another one. Personal data is cleared before the null check, so nothing
// of the old system remains when none is given. It also stays null when the data object has a
// different type.
void CardReaderWindow::Bind(OrvikClient2::clsClientSystem* clientSystem) {
  if (clientSystem_) disconnect(clientSystem_, nullptr, this, nullptr);
  clientSystem_ = clientSystem;
  personalData_ = nullptr;
  if (!clientSystem_) return;
  // The window goes with the client system.
  connect(clientSystem_, &OrvikClient2::clsClientSystem::Terminating, this, &QWidget::close);
  if (OrvikClient2::clsDataSystem* dataSystem = clientSystem_->DataSystemObject())
    personalData_ = dynamic_cast<OrvikClient2::clsPersonalData*>(
        dataSystem->DataObject(OrvikClient2::DataObjectRole::Personal));
}

// Without personal data the item is left unchecked. The panel gets the client system even when it
// is null, and the window is fitted again afterwards because the panel may have a new size.
void CardReaderWindow::DataSet(OrvikClient2::clsClientSystem* ClientSystemObject) {
  Bind(ClientSystemObject);
  busy_ = true;
  mnuViewInfo_->setChecked(personalData_ &&
                           personalData_->ItemValue(QString::fromLatin1(kind_.showListItem),
                                                    QString()) == kHidden);
  busy_ = false;
  pnlReader_->DataSet(ClientSystemObject, kind_.readingUnitType);
  FitToPanel();
}

void CardReaderWindow::DataSetForCheckOnly(OrvikClient2::clsClientSystem* ClientSystemObject) {
  Bind(ClientSystemObject);
  // Set before the panel's DataSet, so that the flag is already in place when the panel receives
  // its data.
  pnlReader_->setCheckOnlyFlag(true);
  pnlReader_->DataSet(ClientSystemObject, kind_.readingUnitType);
  FitToPanel();
}

// The panel is moved but never resized here; its own size drives everything else. The margin is 4
// pixels at the left, right and bottom and none at the top: a panel of 300 by 200 gives an inner
// area of 308 by 204, with the menu's height added above it.
void CardReaderWindow::FitToPanel() {
  busy_ = true;
  const int menuHeight = menuBar_->sizeHint().height();
  const QSize inner(pnlReader_->width() + ToPixels(2 * kPanelMargin),
                    pnlReader_->height() + ToPixels(kPanelMargin));
  menuBar_->setGeometry(0, 0, inner.width(), menuHeight);
  picClient_->setGeometry(0, menuHeight, inner.width(), inner.height());
  pnlReader_->move(ToPixels(kPanelMargin), 0);
  setFixedSize(inner.width(), menuHeight + inner.height());
  busy_ = false;
}

// Qt has already flipped a checkable action when it reports the click, so flipping it once more
// restores the earlier mark. The stored item changes from "hide" to "show", and from anything else
// to "hide"; without personal data nothing is stored.
void CardReaderWindow::ToggleShowList() {
  // The mark keeps the state the window opened with; the panel follows the item.
  mnuViewInfo_->setChecked(!mnuViewInfo_->isChecked());
  if (busy_ || !personalData_) return;
  const QString item = QString::fromLatin1(kind_.showListItem);
  const bool hidden = personalData_->ItemValue(item, QString()) == kHidden;
  personalData_->setItemValue(item, QString(), hidden ? QStringLiteral("show") : kHidden);
}

}  // namespace OrvikClientCtrl2
