#include "client/network/LoadedLinesCheck.h"

#include <algorithm>
#include <optional>

#include "client/network/LanClientChecks.h"
#include "client/network/LanMessageFrame.h"
#include "client/network/SyncChannels.h"
#include "client/network/SyncDataBounds.h"
#include "client/network/SyncLineRules.h"
#include "common/CbasGeneralFiles.h"
#include "common/DelimiterTokens.h"
#include "common/TextFileWriter.h"
#include "common/basCommonFunctionDebugLog.h"
#include "common/basCommonFunctionResources.h"
#include "platform/RuntimeError.h"

namespace OrvikClient2::LoadedLinesCheck {

namespace {

using LanClientChecks::Refusal;

// The rules the lines of one data pass, what is the same for every line
// asked once.
class DataLineCheck {
 public:
  explicit DataLineCheck(const QString& dataName)
      : dataName_(dataName),
        channel_(SyncChannels::Find(dataName)),
        namesCarry_(LanMessageFrame::CanCarry(QStringLiteral("AddSyncData"), dataName, QString())),
        isDocument_(SyncLineRules::IsDocument(dataName)),
        isBounded_(SyncDataBounds::IsBounded(dataName)) {}

  bool IsDocument() const { return isDocument_; }

  // Why the line may not load; empty when it may. A line the bounds admit
  // counts toward them. The line rule judges the lines of a document
  // together, as their reader reads them, once they are all read.
  QString RefusalOf(const QString& line) {
    // A token would cut the line, or a message that carries it, into others.
    if (!namesCarry_ || !LanMessageFrame::CanCarryAsLine(line))
      return LanClientChecks::RefusalText(Refusal::kDelimiter);
    if (!isDocument_) {
      // A data no reader reads is refused as the rule refuses it.
      const SyncLineRules::LineFault fault =
          channel_ ? SyncLineRules::LineFaultOf(*channel_, dataName_, line)
                   : SyncLineRules::FirstFault(dataName_, line);
      if (fault.fault != SyncLineRules::Fault::kNone) return SyncLineRules::FaultMessage(fault);
    }
    if (isBounded_ && !bounds_.Admit(false, dataName_, line))
      return LanClientChecks::RefusalText(Refusal::kOverBound);
    return QString();
  }

 private:
  const QString& dataName_;
  const SyncChannels::Channel* channel_;
  // The command and the data name that go with every line can be carried.
  bool namesCarry_;
  bool isDocument_;
  bool isBounded_;
  SyncDataBounds bounds_;
};

// The first fault of the document the lines make, every line of which loads.
std::optional<SetAsideLine> DocumentFault(const QString& dataName, const QStringList& lines) {
  const SyncLineRules::LineFault fault =
      SyncLineRules::FirstFault(dataName, lines.join(Common::DelimiterTokens::kLineDelimiter));
  if (fault.fault == SyncLineRules::Fault::kNone) return std::nullopt;
  const int lineNumber = std::clamp(fault.line, 1, static_cast<int>(lines.size()));
  return SetAsideLine{lineNumber, lines[lineNumber - 1], SyncLineRules::FaultMessage(fault)};
}

void WriteCopy(const QString& path, const QList<SetAsideLine>& lines) {
  // UTF-16 keeps every line as it was read, whatever it holds.
  Common::TextFileWriter writer(path);
  for (const SetAsideLine& line : lines) writer.WriteUnicodeLine(line.line);
  writer.Commit();
}

}  // namespace

Result Check(const QString& dataName, const QStringList& lines) {
  DataLineCheck check(dataName);
  Result result;
  // The lines are kept as they came, the list shared, until one is set
  // aside: a journal's hundreds of thousands of lines are not each copied
  // into a list of their own.
  for (qsizetype index = 0; index < lines.size(); ++index) {
    const QString reason = check.RefusalOf(lines[index]);
    if (!reason.isEmpty()) {
      if (result.setAside.isEmpty()) result.kept = lines.first(index);
      result.setAside << SetAsideLine{static_cast<int>(index + 1), lines[index], reason};
    } else if (!result.setAside.isEmpty()) {
      result.kept << lines[index];
    }
  }
  if (result.setAside.isEmpty()) result.kept = lines;
  if (!check.IsDocument() || lines.isEmpty()) return result;
  if (result.setAside.isEmpty()) {
    const std::optional<SetAsideLine> fault = DocumentFault(dataName, lines);
    if (!fault) return result;
    result.setAside << *fault;
  }
  // A document loads whole or not at all; its first fault says why.
  const SetAsideLine first = result.setAside.first();
  result.setAside.clear();
  for (qsizetype index = 0; index < lines.size(); ++index)
    result.setAside << SetAsideLine{static_cast<int>(index + 1), lines[index], first.reason};
  result.setAside.move(first.lineNumber - 1, 0);
  result.kept.clear();
  return result;
}

QString SetAsidePath(const QString& filePath) {
  return filePath + QStringLiteral(".set-aside.txt");
}

Loaded KeepLoadable(const QString& dataName, const QString& filePath, const QStringList& lines) {
  Result result = Check(dataName, lines);
  if (result.setAside.isEmpty()) return {result.kept, QString()};
  using namespace Common::basCommonFunction;
  const QString copyPath = SetAsidePath(filePath);
  QString kept = copyPath;
  try {
    WriteCopy(copyPath, result.setAside);
  } catch (const Platform::RuntimeError& error) {
    // A folder opened read-only, a full disk: the file itself still holds the lines.
    kept = GetResourceText(QStringLiteral("RES_DATA_LINES_NOT_COPIED")) + u' ' + error.description();
  }
  const SetAsideLine& first = result.setAside.first();
  const QString text = FormatResourceText(
      QStringLiteral("RES_DATA_LINES_SET_ASIDE"), Common::CbasGeneral::GetFileName(filePath),
      QString::number(result.setAside.size()), QString::number(first.lineNumber), first.reason) +
                       u' ' + FormatResourceText(QStringLiteral("RES_DATA_LINES_KEPT"), kept);
  WriteDebugLog(QStringLiteral("[Error] ") + filePath + QStringLiteral(": ") + text);
  return {result.kept, text};
}

}  // namespace OrvikClient2::LoadedLinesCheck
