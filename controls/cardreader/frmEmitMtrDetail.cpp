/*
 * Listens to the Click signal of an MTR manager window and shows the package it carries as a card.
 * OnClick turns the package into card data, has the reading service make lap data from it and
 * passes that to the card view. DataSet must have supplied both the client system and the manager
 * first. Both are held as QPointer, so either may be destroyed before this window.
 */
#include "controls/cardreader/frmEmitMtrDetail.h"

#include "client/base/clsPhysicalCardData.h"
#include "client/entities/clsLapData.h"
#include "client/readers/clsEmitMtrData.h"
#include "client/readers/clsEmitReadingService.h"
#include "client/services/clsServiceSystem.h"
#include "client/system/clsClientSystem.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "controls/cardreader/frmEmitMtrManager.h"
#include "controls/cardviews/ctlCardView.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/OpenWindowList.h"

namespace OrvikClientCtrl2 {

frmEmitMtrDetail::frmEmitMtrDetail(QWidget* parent)
    : QWidget(parent, Qt::Window), viewCard_(new ctlCardView(this)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("frmEmitMtrDetail"));
  viewCard_->setObjectName(QStringLiteral("viewCard"));
  setWindowTitle(Common::basCommonFunction::GetResourceText("RES_WINDOW_CARD_DATA"));
  // Comes before the window takes its size from the card view.
  Common::basCommonFunction::ApplyControlFont(this, 1, false, false);
  // The card view keeps its own size; the window is as large.
  setFixedSize(viewCard_->size());
  OpenWindowList::PlaceCascaded(this, objectName());
}

void frmEmitMtrDetail::DataSet(OrvikClient2::clsClientSystem* ClientSystemObject,
                               frmEmitMtrManager* EmitMtrManagerObject) {
  // Drops the link to the former manager, so that its clicks no longer change the card and the
  // same manager is not connected twice.
  if (manager_) disconnect(manager_, nullptr, this, nullptr);
  clientSystem_ = ClientSystemObject;
  manager_ = EmitMtrManagerObject;
  if (manager_)
    connect(manager_, &frmEmitMtrManager::Click, this,
            [this](std::shared_ptr<OrvikClient2::clsEmitMtrData> package) {
              Common::RunEventHandler(QStringLiteral("frmEmitMtrDetail.mManager_Click"),
                                      [&] { OnClick(std::move(package)); });
            });
}

// A package that makes no valid card leaves the last card shown.
void frmEmitMtrDetail::OnClick(std::shared_ptr<OrvikClient2::clsEmitMtrData> package) {
  if (!package || !clientSystem_) return;
  OrvikClient2::clsServiceSystem* services = clientSystem_->ServiceSystemObject();
  OrvikClient2::clsEmitReadingService* service = services ? services->EmitReadingServiceObject() : nullptr;
  if (!service) return;
  // Needed only during this call; the view is given the lap data, not this object.
  OrvikClient2::clsPhysicalCardData card;
  card.SetEmitMtrData(*package, -1.0);
  if (!card.EmitCardData() || !card.EmitCardData()->IsValid()) return;
  std::shared_ptr<OrvikClient2::clsLapData> lapData = service->LapData(card.EmitCardData());
  if (!lapData) return;
  viewCard_->DataSetByLapData(clientSystem_, std::move(lapData));
  // Reached only when every step succeeded, so ShownPackage keeps matching the card in the view. A
  // package refused above leaves both unchanged.
  shown_ = std::move(package);
}

ORVIK_REGISTER_CONTROL(frmEmitMtrDetail)

}  // namespace OrvikClientCtrl2
