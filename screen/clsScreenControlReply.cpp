/*
 * Listens on the client's network link and turns requests from screens into signals for the
 * controller. setClientSystemObject makes the connections; after that OnDataRequested sorts each
 * request by its target name, decodes the option text and emits the matching signal.
 */
#include "screen/clsScreenControlReply.h"

#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/system/clsClientSystem.h"
#include "screen/basScreenConst.h"

namespace OrvikScreen2 {

clsScreenControlReply::clsScreenControlReply(QObject* parent) : QObject(parent) {}

clsScreenControlReply::~clsScreenControlReply() {
  for (const auto& connection : linkConnections_) disconnect(connection);
}

void clsScreenControlReply::setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem) {
  // Dropping the old connections first keeps a repeated call from delivering each notice twice.
  for (const auto& connection : linkConnections_) disconnect(connection);
  linkConnections_.clear();
  clientSystem_ = clientSystem;
  OrvikClient2::clsNetworkSystem* network =
      clientSystem != nullptr ? clientSystem->NetworkSystemObject() : nullptr;
  OrvikClient2::clsNetworkData* link = network != nullptr ? network->NetworkDataObject() : nullptr;
  // Without a network link the object stays idle until this method is called again with one.
  if (link == nullptr) return;
  linkConnections_ << connect(link, &OrvikClient2::clsNetworkData::DataRequested, this,
                              &clsScreenControlReply::OnDataRequested);
  // The handler appends to the caller's list, so functions announced by other listeners stay in
  // it.
  linkConnections_ << connect(link, &OrvikClient2::clsNetworkData::ReplyFunctionInvestigated, this,
                              [](QStringList& functions) {
                                functions << basScreenConst::kControlReplyFunction;
                              });
}

// Only the page request touches the answer; the two notices and unknown targets leave it as it
// came.
void clsScreenControlReply::OnDataRequested(const QString& target, const QString& option,
                                            const QString& fromNode, QString& answer) {
  if (target == QLatin1String("ScreenModeChanged")) {
    const clsScreenStatus::CommaForm form = clsScreenStatus::DecodeCommaForm(option, false);
    emit ModeChangedReceived(fromNode, form.ScreenMode, form.ControlAddress, form.SelectedClassIdList);
  } else if (target == QLatin1String("ScreenModeChanged2")) {
    // A fresh status for each notice keeps values of an earlier one from showing through.
    clsScreenStatus status;
    status.Decode(option);
    emit ModeChangedReceived2(fromNode, status);
  } else if (target == QLatin1String("ScreenNextContents")) {
    // No page of this controller's own: the screen shows its no-data page.
    answer.clear();
  }
}

}  // namespace OrvikScreen2
