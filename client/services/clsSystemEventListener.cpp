/*
 * Turns Qt signals into calls on registered receivers, through one list for named notices and
 * another for the card manager's results. The client system's own signals are connected when it is
 * handed over. Those of its data, network and card objects are connected at its first Initialized,
 * and followingData_ keeps that to one time. Both lists go through Deliver, which calls the
 * receivers one after another on the spot, so a slow receiver holds up the signal that caused the
 * notice.
 */
#include "client/services/clsSystemEventListener.h"

#include <exception>

#include "client/cards/clsCardManager.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/data/clsRelayData.h"
#include "client/network/ClientSystemHost.h"
#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/services/clsServiceSystem.h"
#include "common/basCommonFunctionDebugLog.h"

namespace OrvikClient2 {

namespace {

const QString kClientSystem = QStringLiteral("ClientSystem");
const QString kDataSystem = QStringLiteral("DataSystem");

}  // namespace

clsSystemEventListener::clsSystemEventListener(QObject* parent) : QObject(parent) {}

clsSystemEventListener::~clsSystemEventListener() = default;

// A null receiver is dropped here, which lets Deliver dereference each entry without a test. The
// same receiver added twice is called twice for each notice.
void clsSystemEventListener::AddListener(std::shared_ptr<SystemEventReceiver> ListenerObject) {
  if (ListenerObject) listeners_.push_back(std::move(ListenerObject));
}

void clsSystemEventListener::AddCardManagerListener(
    std::shared_ptr<SystemEventReceiver> ListenerObject) {
  if (ListenerObject) cardManagerListeners_.push_back(std::move(ListenerObject));
}

void clsSystemEventListener::SetClientSystemObject(ClientSystemHost& clientSystem) {
  clientSystem_ = &clientSystem;
  // The event name is captured by value because the inner lambda runs long after this function has
  // returned.
  const auto relay = [this](const QString& eventName) {
    return [this, eventName] { SendNotice(kClientSystem, eventName); };
  };
  connect(&clientSystem, &ClientSystemHost::Connecting, this, relay(QStringLiteral("Connecting")));
  connect(&clientSystem, &ClientSystemHost::Connected, this, relay(QStringLiteral("Connected")));
  connect(&clientSystem, &ClientSystemHost::Disconnected, this,
          relay(QStringLiteral("Disconnected")));
  connect(&clientSystem, &ClientSystemHost::ConnectFailed, this,
          relay(QStringLiteral("ConnectFailed")));
  // Initialized gets its own handler instead of a plain relay, since the data objects must be
  // connected before the receivers hear of it.
  connect(&clientSystem, &ClientSystemHost::Initialized, this,
          &clsSystemEventListener::OnClientSystemInitialized);
  connect(&clientSystem, &ClientSystemHost::Terminating, this,
          relay(QStringLiteral("Terminating")));
}

void clsSystemEventListener::OnClientSystemInitialized() {
  // A second Initialized skips the connecting. Connecting again would make each later data notice
  // arrive twice.
  if (!followingData_) {
    followingData_ = true;
    if (clsDataSystem* dataSystem = clientSystem_->DataSystemObject()) {
      const auto notice = [this](const QString& sourceName, const QString& eventName) {
        return [this, sourceName, eventName] { SendNotice(sourceName, eventName); };
      };
      connect(dataSystem, &clsDataSystem::StartInitData, this,
              notice(kDataSystem, QStringLiteral("StartInitData")));
      connect(dataSystem, &clsDataSystem::FinishInitData, this,
              notice(kDataSystem, QStringLiteral("FinishInitData")));
      connect(dataSystem, &clsDataSystem::StartRefreshEvent, this,
              notice(kDataSystem, QStringLiteral("StartRefreshEvent")));
      connect(dataSystem, &clsDataSystem::FinishRefreshEvent, this,
              notice(kDataSystem, QStringLiteral("FinishRefreshEvent")));
      if (clsMainData* mainData = dataSystem->MainDataObject()) {
        connect(mainData, &clsMainData::Initialized, this,
                notice(QStringLiteral("MainData"), QStringLiteral("Initialized")));
        connect(mainData, &clsMainData::Refreshed, this,
                notice(QStringLiteral("MainData"), QStringLiteral("Refreshed")));
      }
      // DataObject is asked by role, and the cast gives nullptr when nothing of this type is
      // there; the relay notices are then left out and the rest still works.
      if (auto* relayData =
              dynamic_cast<clsRelayData*>(dataSystem->DataObject(DataObjectRole::Relay))) {
        connect(relayData, &clsRelayData::Initialized, this,
                notice(QStringLiteral("RelayData"), QStringLiteral("Initialized")));
        connect(relayData, &clsRelayData::Refreshed, this,
                notice(QStringLiteral("RelayData"), QStringLiteral("Refreshed")));
      }
    }
    if (clsNetworkSystem* networkSystem = clientSystem_->NetworkSystemObject()) {
      // The answer travels inside the event name, split by tabs: request 7 answered with "abc"
      // arrives as "DataAnswered", tab, "7", tab, "abc". The answer is appended after arg() has
      // run, so a percent sign in it stays as it is.
      connect(networkSystem->NetworkDataObject(), &clsNetworkData::DataAnswered, this,
              [this](qint32 requestID, const QString& answerValue) {
                SendNotice(QStringLiteral("NetworkData"),
                           QStringLiteral("DataAnswered\t%1\t").arg(requestID) + answerValue);
              });
    }
    const clsServiceSystem* serviceSystem = clientSystem_->ServiceSystemObject();
    // Without a service system there is no card manager either, and the card receivers then hear
    // nothing.
    if (clsCardManager* cardManager = serviceSystem ? serviceSystem->CardManagerObject() : nullptr) {
      connect(cardManager, &clsCardManager::CompetitorCardManaged, this,
              [this](const QString& cardId, const QString& managedResult) {
                // Capturing by reference holds because Deliver calls the lambda before it returns.
                // These results reach only the card manager list and do not pass through Notice.
                Deliver(cardManagerListeners_, [&](SystemEventReceiver& receiver) {
                  receiver.NoticeCompetitorCardManaged(cardId, managedResult);
                });
              });
      connect(cardManager, &clsCardManager::CompetitorCardUserFound, this,
              [this](const QString& cardId, const QString& runnerId) {
                Deliver(cardManagerListeners_, [&](SystemEventReceiver& receiver) {
                  receiver.NoticeCompetitorCardUserFound(cardId, runnerId);
                });
              });
    }
  }
  // Sent last, so that whatever a receiver sets off in the data objects while handling this notice
  // is already relayed. It goes out on repeated Initialized signals too.
  SendNotice(kClientSystem, QStringLiteral("Initialized"));
}

void clsSystemEventListener::SendNotice(const QString& sourceName, const QString& eventName) {
  Deliver(listeners_,
          [&](SystemEventReceiver& receiver) { receiver.Notice(sourceName, eventName); });
}

void clsSystemEventListener::Deliver(
    const std::vector<std::shared_ptr<SystemEventReceiver>>& receivers, const Delivery& delivery) {
  // The count is taken first: a receiver added meanwhile hears the next notice.
  const size_t count = receivers.size();
  for (size_t position = 0; position < count; ++position) {
    // Held by value: the list may grow (and move) while the receiver runs.
    const std::shared_ptr<SystemEventReceiver> receiver = receivers[position];
    // The try block sits inside the loop, so an exception costs only the receiver that threw it
    // and does not travel back into the signal's emitter. Failures of card notices are logged
    // under the SendNotice name as well.
    try {
      delivery(*receiver);
    } catch (const std::exception& error) {
      Common::basCommonFunction::WriteDebugLog(
          QStringLiteral("[Error] clsSystemEventListener.SendNotice ") +
          QString::fromUtf8(error.what()));
    } catch (...) {
      Common::basCommonFunction::WriteDebugLog(
          QStringLiteral("[Error] clsSystemEventListener.SendNotice"));
    }
  }
}

}  // namespace OrvikClient2
