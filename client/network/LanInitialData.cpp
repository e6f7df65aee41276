#include "client/network/LanInitialData.h"

#include <QStringList>

#include "client/network/OptionalDataBlocks.h"
#include "client/network/WholeNumberField.h"
#include "client/network/clsFileData.h"
#include "client/network/clsFolderData.h"
#include "common/DelimiterTokens.h"

namespace OrvikClient2::LanInitialData {

namespace {

namespace Tokens = Common::DelimiterTokens;

const QString kAnswerSyncDataVersion = QStringLiteral("AnswerSyncDataVersion");
const QString kAnswerInitData = QStringLiteral("AnswerInitData");
const QString kAnswerIncrementalInitData = QStringLiteral("AnswerIncrementalInitData");
const QString kAnswerInitDataComplete = QStringLiteral("AnswerInitDataComplete");

void AppendWhole(Messages& messages, const clsFileData& entry) {
  messages.append(
      {kAnswerSyncDataVersion, entry.DataName(), QStringList(QString::number(entry.Version()))});
  messages.append({kAnswerInitData, entry.DataName(), entry.JoinedDataPieces()});
}

}  // namespace

int ReadNumber(const QString& text) {
  return ReadLongField(text).value_or(0);
}

QString DataList(const clsFolderData& folder) {
  QStringList fields;
  for (const clsFileData* entry : folder.FileCollection())
    fields << entry->DataName() << QString::number(entry->Version())
           << QString::number(entry->JoinedLineCount());
  return fields.join(Tokens::kRequestDelimiter);
}

QString OptionalDataList(const clsFolderData& folder) {
  const OptionalDataBlocks* options = folder.OptionsDataObject();
  if (!options) return QString();
  QStringList fields;
  for (const QString& name : options->DataNameList())
    if (folder.HasFile(name)) fields << name << options->DataFileName(name);
  return fields.join(Tokens::kRequestDelimiter);
}

Messages FullLoad(const clsFolderData& folder) {
  Messages messages;
  for (const clsFileData* entry : folder.FileCollection()) AppendWhole(messages, *entry);
  messages.append({kAnswerInitDataComplete, QString(), QStringList()});
  return messages;
}

Messages IncrementalLoad(const clsFolderData& folder, const QString& dataList) {
  const QStringList fields = dataList.split(Tokens::kRequestDelimiter);
  Messages messages;
  for (const clsFileData* entry : folder.FileCollection()) {
    int version = 0;
    int count = 0;
    for (qsizetype index = 0; index + 2 < fields.size(); index += 3) {
      if (fields[index] != entry->DataName()) continue;
      version = ReadNumber(fields[index + 1]);
      count = ReadNumber(fields[index + 2]);
      break;
    }
    if (version == entry->Version())
      messages.append({kAnswerIncrementalInitData, entry->DataName(),
                       QStringList(entry->JoinedDataAfter(count))});
    else
      AppendWhole(messages, *entry);
  }
  messages.append({kAnswerInitDataComplete, QString(), QStringList()});
  return messages;
}

qint64 ByteCount(const Messages& messages) {
  qint64 bytes = 0;
  for (const LoadMessage& message : messages) {
    bytes += 2 * (message.command.size() + message.option.size()) + LanMessageFrame::kOverheadBytes;
    for (const QString& piece : message.data) bytes += 2 * piece.size();
  }
  return bytes;
}

}  // namespace OrvikClient2::LanInitialData
