/*
 * Filters repeated change records out of a joined text by their record keys. NewLines only looks
 * keys up; Hold takes them after storing, so lines that failed to be stored are not dropped when
 * sent again.
 */
#include "client/network/StoredChangeKeys.h"

#include "client/network/ChangesRecordKey.h"
#include "common/DelimiterTokens.h"

namespace OrvikClient2 {

using Common::DelimiterTokens::kLineDelimiter;

void StoredChangeKeys::Rebuild(const QStringList& lines) {
  keys_.clear();
  for (const QString& line : lines) HoldLine(line);
}

QString StoredChangeKeys::NewLines(const QString& joinedLines) const {
  const QStringList lines = joinedLines.split(kLineDelimiter);
  QStringList kept;
  QSet<QString> met;
  for (const QString& line : lines) {
    const QString key = ChangesRecordKey(line);
    // A line without a key cannot be recognised as a repeat, so it is kept however often it comes.
    if (!key.isEmpty() && (keys_.contains(key) || met.contains(key))) continue;
    if (!key.isEmpty()) met.insert(key);
    kept.append(line);
  }
  return kept.size() == lines.size() ? joinedLines : kept.join(kLineDelimiter);
}

void StoredChangeKeys::Hold(const QString& joinedLines) {
  for (const QString& line : joinedLines.split(kLineDelimiter)) HoldLine(line);
}

void StoredChangeKeys::Forget(const QString& joinedLines) {
  // A line without a key removes nothing, as HoldLine does not insert empty keys.
  for (const QString& line : joinedLines.split(kLineDelimiter)) keys_.remove(ChangesRecordKey(line));
}

void StoredChangeKeys::HoldLine(const QString& line) {
  const QString key = ChangesRecordKey(line);
  if (!key.isEmpty()) keys_.insert(key);
}

}  // namespace OrvikClient2
