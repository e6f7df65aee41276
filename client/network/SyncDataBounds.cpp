/*
 * Keeps the personal and multi-day data within a total length, and the personal data also within a
 * number of distinct items for each computer. Learn sets the counts from whole content, Admit
 * checks an addition and counts it in at once, and Forget takes a withdrawn one out again. A
 * renewal is judged as if nothing were held and leaves the counts alone, so Learn has to set them
 * from the new content. Data of other names is admitted without a check.
 */
#include "client/network/SyncDataBounds.h"

#include <QSet>
#include <algorithm>
#include <optional>
#include <utility>

#include "common/CbasGeneralText.h"
#include "common/DelimiterTokens.h"

namespace OrvikClient2 {

namespace {

using Common::DelimiterTokens::kLineDelimiter;

const QString kPersonal = QStringLiteral("PERSONAL");
const QString kMultiDay = QStringLiteral("MULTI-DAY");
const QString kComputerSeparator = QStringLiteral("::");
const QString kAllComputers = QStringLiteral("_");

// Data names are found without regard to letter case, as the folder finds them.
bool IsData(const QString& dataName, const QString& name) {
  return dataName.compare(name, Qt::CaseInsensitive) == 0;
}

// The computer and the item a personal line sets, as the personal data reads
// them (the key upper-cased, items found without regard to case); none for a
// line without "=", which sets nothing.
std::optional<std::pair<QString, QString>> PersonalItem(const QString& line) {
  if (!line.contains(u'=')) return std::nullopt;
  QString key;
  QString value;
  Common::CbasGeneral::SplitAtFirst(line, QStringLiteral("="), key, value, true);
  // For example, "pc1::Font = 9" belongs to computer "PC1" with the item "pc1::font", while "Font
  // = 9" counts under "_". The item is the whole key, case-folded so that letters beyond ASCII
  // match too.
  key = Common::CbasGeneral::UpperCaseAscii(key);
  const qsizetype separator = key.indexOf(kComputerSeparator);
  const QString computer = separator < 0 ? kAllComputers : key.left(separator);
  return std::make_pair(computer, key.toCaseFolded());
}

// Leaves the delimiters out, so a list of lines and the same lines split from a joined text give
// the same figure.
qsizetype DocumentLength(const QStringList& lines) {
  qsizetype length = 0;
  for (const QString& line : lines) length += line.size();
  return length;
}

}  // namespace

bool SyncDataBounds::IsBounded(const QString& dataName) {
  return IsData(dataName, kPersonal) || IsData(dataName, kMultiDay);
}

// Any name but the multi-day one gets the personal length, so callers check IsBounded first.
qsizetype& SyncDataBounds::LengthHeld(const QString& dataName) {
  return IsData(dataName, kMultiDay) ? multiDayLength_ : personalLength_;
}

void SyncDataBounds::Learn(const QString& dataName, const QStringList& lines) {
  if (!IsBounded(dataName)) return;
  LengthHeld(dataName) = DocumentLength(lines);
  if (IsData(dataName, kPersonal)) {
    // Counts lines for each item: one set by two lines has a count of 2 but takes one place.
    personalItems_.clear();
    for (const QString& line : lines)
      if (const auto item = PersonalItem(line)) ++personalItems_[item->first][item->second];
  }
}

bool SyncDataBounds::AdmitPersonalItems(bool isRenewal, const QStringList& lines) const {
  // The items each computer would newly keep, counted before any is taken.
  QHash<QString, QSet<QString>> added;
  for (const QString& line : lines) {
    const auto item = PersonalItem(line);
    if (!item) continue;
    const ItemLines held = isRenewal ? ItemLines() : personalItems_.value(item->first);
    // Setting an item again takes no new place, so a computer at its limit can still change what
    // it has.
    if (held.value(item->second) > 0) continue;
    QSet<QString>& items = added[item->first];
    items.insert(item->second);
    // With a limit of 3 and 2 items held, one new item passes (2 + 1) and a second is refused (2 +
    // 2).
    if (held.size() + items.size() > maxPersonalItems_) return false;
  }
  return true;
}

bool SyncDataBounds::Admit(bool isRenewal, const QString& dataName, const QString& lines) {
  if (!IsBounded(dataName)) return true;
  const QStringList split = lines.split(kLineDelimiter);
  const qsizetype length = DocumentLength(split);
  qsizetype& held = LengthHeld(dataName);
  // With a limit of 100 and 70 held, an addition of 30 passes and one of 31 is refused; a renewal
  // may use all 100.
  if (length > maxDataLength_ - (isRenewal ? 0 : held)) return false;
  const bool isPersonal = IsData(dataName, kPersonal);
  // Both checks come before any count changes, so a refused change leaves nothing to undo.
  if (isPersonal && !AdmitPersonalItems(isRenewal, split)) return false;
  if (isRenewal) return true;
  held += length;
  if (isPersonal)
    for (const QString& line : split)
      if (const auto item = PersonalItem(line)) ++personalItems_[item->first][item->second];
  return true;
}

void SyncDataBounds::Forget(const QString& dataName, const QString& lines) {
  if (!IsBounded(dataName)) return;
  const QStringList split = lines.split(kLineDelimiter);
  qsizetype& held = LengthHeld(dataName);
  held = std::max<qsizetype>(0, held - DocumentLength(split));
  if (!IsData(dataName, kPersonal)) return;
  for (const QString& line : split) {
    const auto item = PersonalItem(line);
    if (!item) continue;
    ItemLines& items = personalItems_[item->first];
    // An item's place is freed only when its last counted line goes. One that was not held is
    // created at 0 by the lookup, drops to -1 and is removed at once.
    if (--items[item->second] <= 0) items.remove(item->second);
  }
}

}  // namespace OrvikClient2
