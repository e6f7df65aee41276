/*
 * Each opener creates its window by class name, gives it its data through a member called by name,
 * and only then shows it modeless. A window whose data call throws is therefore deleted before it
 * was ever seen, and the exception goes on to the caller. Only the card selection window is reused
 * while open; the other two openers make a new window on each successful call.
 */
#include "controls/shell/CardDialogOpeners.h"

#include <QVariant>
#include <QWidget>

#include "client/cards/clsCardData.h"
#include "client/data/clsDataSystem.h"
#include "client/system/clsClientSystem.h"
#include "common/WindowPlace.h"
#include "common/basCommonFunctionWindows.h"
#include "common/frmTwips.h"
#include "controls/shell/OpenWindowList.h"
#include "controls/shell/WindowMember.h"

namespace OrvikClientCtrl2::CardDialogOpeners {

namespace {

const QString kCardSelectClass = QStringLiteral("frmRunnerCardSelect");
const QString kCardModeChangeClass = QStringLiteral("frmCardModeChange");
const QString kCardSupportClass = QStringLiteral("frmRunnerCardSupport");

// A new window of the class given its data by `member`, or nothing at all
// when that fails; shown owned by `owner`'s window (by the main window
// without one).
QWidget* CreateShown(OrvikClient2::clsClientSystem* clientSystem, const QString& className,
                     const QString& member, const QVariantList& arguments, QWidget* owner) {
  QWidget* window = OpenWindowList::Create(className);
  try {
    WindowMember::Call(window, className, member, arguments);
  } catch (...) {
    delete window;
    throw;
  }
  // `owner` may be a control inside a window, so its top-level window is taken as the owning one.
  QWidget* ownerWindow = owner ? owner->window() : clientSystem->MainFormObject();
  Common::basCommonFunction::ShowFormModeless(ownerWindow, window);
  return window;
}

}  // namespace

QWidget* OpenCardSelectWindow(OrvikClient2::clsClientSystem* clientSystem, QWidget* opener) {
  // Looked up before the client system is tested, so an open window comes forward even when
  // `clientSystem` is null.
  if (QWidget* open = OpenWindowList::First(kCardSelectClass)) {
    OpenWindowList::BringForward(open);
    return nullptr;
  }
  if (clientSystem == nullptr) return nullptr;
  QWidget* window = OpenWindowList::Create(kCardSelectClass);
  try {
    WindowMember::Call(window, kCardSelectClass, QStringLiteral("DataSet"),
                       {QVariant::fromValue(clientSystem)});
  } catch (...) {
    delete window;
    throw;
  }
  QWidget* owner = opener ? opener->window() : nullptr;
  // The window is placed before it is shown, so it does not jump. Without an opener it is not
  // moved and is shown with a null owner; the main window does not step in here as it does in
  // CreateShown.
  if (owner)
    Common::WindowPlace::MoveFrameTo(
        window, owner->pos() + QPoint(Common::frmTwips::ToPixels(1800),
                                      Common::frmTwips::ToPixels(1650)));
  Common::basCommonFunction::ShowFormModeless(owner, window);
  return window;
}

QWidget* OpenCardModeChangeWindow(OrvikClient2::clsClientSystem* clientSystem,
                                  const QString& cardObjectId, QWidget* owner) {
  OrvikClient2::clsDataSystem* dataSystem = clientSystem ? clientSystem->DataSystemObject() : nullptr;
  const auto* cards = dataSystem ? dynamic_cast<OrvikClient2::clsCardData*>(
                                       dataSystem->DataObject(OrvikClient2::DataObjectRole::Card))
                                 : nullptr;
  // A null client system, no data system, a data object that is not clsCardData and an identity
  // without a card all end here, before any window is created.
  if (cards == nullptr || !cards->CardItem(cardObjectId)) return nullptr;
  return CreateShown(clientSystem, kCardModeChangeClass, QStringLiteral("DataSetByCard"),
                     {QVariant::fromValue(clientSystem), cardObjectId}, owner);
}

QWidget* OpenRunnerCardSupportWindow(OrvikClient2::clsClientSystem* clientSystem,
                                     const QString& runnerObjectId, QWidget* owner) {
  if (clientSystem == nullptr) return nullptr;
  return CreateShown(clientSystem, kCardSupportClass, QStringLiteral("DataSet"),
                     {QVariant::fromValue(clientSystem), runnerObjectId}, owner);
}

}  // namespace OrvikClientCtrl2::CardDialogOpeners
