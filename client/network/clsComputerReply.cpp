/*
 * Answers one kind of data request raised by the bound network object and adds the name of its
 * reply function when that object gathers such names. The answer travels back through the signal's
 * reference argument, so the slot has to run inside the emit.
 */
#include "client/network/clsComputerReply.h"

#include "client/network/clsNetworkData.h"
#include "common/CbasWinAPI.h"
#include "common/DelimiterTokens.h"

namespace OrvikClient2 {

namespace {

const QString kComputerInfo = QStringLiteral("ComputerInfo");
const QString kReplyFunction = QStringLiteral("REPLY_FUNCTION_COMPUTER_INFO");

}  // namespace

void clsComputerReply::SetNetworkDataObject(clsNetworkData* networkData) {
  // Cutting the old connections first keeps a second call from answering twice; passing null just
  // unbinds.
  for (const QMetaObject::Connection& connection : mConnections) disconnect(connection);
  mConnections.clear();
  mNetworkData = networkData;
  if (networkData == nullptr) return;
  mConnections = {
      connect(networkData, &clsNetworkData::DataRequested, this,
              [this](const QString& targetValue, const QString&, const QString&,
                     QString& answerValue) { OnDataRequested(targetValue, answerValue); }),
      connect(networkData, &clsNetworkData::ReplyFunctionInvestigated, this,
              [](QStringList& functionList) { functionList.append(kReplyFunction); })};
}

void clsComputerReply::OnDataRequested(const QString& targetValue, QString& answerValue) const {
  // Other targets leave answerValue untouched, so an answer another slot has written survives.
  if (targetValue != kComputerInfo) return;
  using namespace Common::CbasWinAPI;
  const QString& line = Common::DelimiterTokens::kLineDelimiter;
  answerValue = GetProcessorText() + line + GetProcessorName() + line + GetOSVersionText();
}

}  // namespace OrvikClient2
