/*
 * Writes a report condition as one line of text and reads it back. Both directions share the
 * tokens and the field order, so a change to one has to be made in the other.
 */
#include "controls/resultviews/clsReportFilterItem.h"

#include "common/DelimiterTokens.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"

namespace OrvikClientCtrl2 {

namespace {

namespace Tokens = Common::DelimiterTokens;

QString JoinedFilterIds(const std::optional<QStringList>& list) {
  return clsReportFilterItem::Entries(list).join(Tokens::kReportFilterIdDelimiter);
}

// An empty field is an empty list, not a list of one empty entry.
QStringList SplitFilterIds(const QString& field) {
  if (field.isEmpty()) return {};
  return field.split(Tokens::kReportFilterIdDelimiter);
}

}  // namespace

QString clsReportFilterItem::SerializedValue() const {
  return QStringList{JoinedFilterIds(ClassObjectIdList), JoinedFilterIds(RelayClassObjectIdList),
                     JoinedFilterIds(PointObjectIdList), QString::number(TextColor)}
      .join(Tokens::kReportFilterPartDelimiter);
}

bool clsReportFilterItem::setSerializedValue(const QString& text) {
  const QStringList fields = text.split(Tokens::kReportFilterPartDelimiter);
  std::optional<QStringList>* lists[] = {&ClassObjectIdList, &RelayClassObjectIdList,
                                         &PointObjectIdList};
  for (int field = 0; field < 3; ++field) {
    // Lists are stored as they are read: a text with one field replaces ClassObjectIdList and then
    // returns false at field 1.
    if (field >= fields.size()) return false;
    *lists[field] = SplitFilterIds(fields[field]);
  }
  if (fields.size() < 4) return false;
  const std::optional<int32_t> color =
      Platform::Rounding::ToLongHalfEven(Platform::NumberText::LeadingNumber(fields[3]));
  if (!color) return false;
  TextColor = *color;
  return true;
}

const QStringList& clsReportFilterItem::Entries(const std::optional<QStringList>& list) {
  // The static list gives the unset case something lasting to refer to. A set list is returned by
  // reference, so the result is valid only as long as the caller's optional keeps its list.
  static const QStringList none;
  return list ? *list : none;
}

}  // namespace OrvikClientCtrl2
