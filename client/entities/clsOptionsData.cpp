/*
 * Keeps the list of optional data blocks in step with a sync channel. Names stand in a list that
 * keeps their order, and file names in a hash under the case-folded name; adding, removing and
 * reading change both together. A local change updates the two first and then goes out on the
 * channel, while initial data empties them and fills them again from its lines.
 */
#include "client/entities/clsOptionsData.h"

#include "client/network/SignalConnections.h"
#include "client/network/clsFolderData.h"
#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/network/SyncChannels.h"
#include "client/network/clsSyncData.h"
#include "common/CbasGeneralText.h"
#include "common/DelimiterTokens.h"
#include "platform/RuntimeError.h"

namespace OrvikClient2 {

namespace {

const QString kOptionsDataName = QStringLiteral("OPTIONS");

namespace Tokens = Common::DelimiterTokens;

}  // namespace

clsOptionsData::clsOptionsData(QObject* parent) : QObject(parent) {}

clsOptionsData::~clsOptionsData() = default;

clsOptionsData* clsOptionsData::ServeOn(clsNetworkSystem& networkSystem) {
  // The network system is the QObject parent, so it deletes the options.
  auto* options = new clsOptionsData(&networkSystem);
  options->SetSyncDataObject(networkSystem.SyncDataObject(QStringLiteral("OPTIONS")));
  options->Init();
  networkSystem.NetworkDataObject()->FolderDataObject()->SetOptionsDataObject(options);
  return options;
}

void clsOptionsData::AddOptionData(const QString& aDataName, const QString& aFileName) {
  // A listed name returns before the checks, so its file name stays as it was even when another is
  // passed.
  if (fileNames_.contains(aDataName.toCaseFolded())) return;
  if (aDataName.isEmpty() || aDataName.contains(u'=') || Tokens::ContainsDelimiterToken(aDataName) ||
      Tokens::ContainsDelimiterToken(aFileName))
    throw Platform::RuntimeError(
        Platform::ErrorCode::InvalidArgument,
        QStringLiteral("An option data block holds a delimiter or a line break: ") + aDataName);
  dataNames_.append(aDataName);
  fileNames_.insert(aDataName.toCaseFolded(), aFileName);
  // Line looks the file name up in fileNames_, so the entry must be in place first. SCORE with
  // score.dat goes out as "SCORE = score.dat" and the line delimiter.
  if (channel_) channel_->AddData(Line(aDataName) + Tokens::kLineDelimiter);
}

void clsOptionsData::RemoveOptionData(const QString& aDataName) {
  if (!fileNames_.contains(aDataName.toCaseFolded())) return;
  dataNames_.removeIf(
      [&](const QString& name) { return name.toCaseFolded() == aDataName.toCaseFolded(); });
  fileNames_.remove(aDataName.toCaseFolded());
  QStringList lines;
  for (const QString& name : dataNames_) lines.append(Line(name));
  // Unlike a single added line, the joined lines carry no delimiter after the last; removing the
  // only block sends an empty text.
  if (channel_) channel_->RenewData(lines.join(Tokens::kLineDelimiter));
}

void clsOptionsData::SetSyncDataObject(clsSyncData* channel) {
  DisconnectAll(channelConnections_);
  channel_ = channel;
  if (channel == nullptr) return;
  // Only the initial data is read: a change by another node reaches this
  // node with its next initial data.
  channelConnections_ = {
      connect(channel, &clsSyncData::GotInitData, this, [this](const QStringList& lines) {
        // ReadLines only adds names, so without emptying first a dropped block would stay listed
        // and a changed file name would be ignored.
        Init();
        ReadLines(lines);
      })};
}

void clsOptionsData::Init() {
  dataNames_.clear();
  fileNames_.clear();
}

void clsOptionsData::LoadInitData() {
  Init();
  if (channel_) ReadLines(channel_->InitData());
}

QString clsOptionsData::DataFileName(const QString& dataName) const {
  return fileNames_.value(dataName.toCaseFolded());
}

void clsOptionsData::ReadLines(const QStringList& lines) {
  for (const QString& line : lines) {
    const QStringList fields = SyncChannels::Fields(SyncChannels::Of(kOptionsDataName), line);
    if (fields.size() < 2) continue;
    const QString name = Common::CbasGeneral::UpperCaseAscii(fields[0]);
    const QString& fileName = fields[1];
    // The first line of a name wins; a line without a name lists nothing.
    if (name.isEmpty() || fileNames_.contains(name.toCaseFolded())) continue;
    dataNames_.append(name);
    fileNames_.insert(name.toCaseFolded(), fileName);
  }
}

QString clsOptionsData::Line(const QString& dataName) const {
  return dataName + QStringLiteral(" = ") + DataFileName(dataName);
}

}  // namespace OrvikClient2
