#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "client/multiday/MultiDayTables.h"
#include "platform/LikeMatch.h"

namespace OrvikClient2 {
class clsMultiDayEntryData;
class clsMultiDayParsed;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

// The lines of the multi-day entry list: the entries of a series in one of
// four orders, narrowed to a multi-day class and a typed filter, each written
// as its grid texts. Reads the parsed series only.
class MultiDayEntryRows {
 public:
  enum Order { kEntryIdOrder = 0, kClassOrder = 1, kClubOrder = 2, kRunnerNameOrder = 3 };
  using EntryList = std::vector<std::shared_ptr<OrvikClient2::clsMultiDayEntryData>>;

  // Numbers up to ten digits order by value once right-aligned to ten
  // characters; a longer text stays as it is.
  static QString PadKey(const QString& text);
  // The entries in `order`; the class order leaves out an entry that belongs
  // to no multi-day class.
  static EntryList SortList(const OrvikClient2::clsMultiDayParsed& parsed, int order);

  // A filter as typed. Letters, digits, spaces and signs are compared
  // half-width and upper case; a text holding "?" or "*" is a wildcard
  // pattern over a whole field, any other text is looked for inside a field.
  class TextFilter {
   public:
    // An inactive filter lets every entry pass.
    TextFilter(bool active, const QString& typedText);
    bool Passes(const OrvikClient2::clsMultiDayEntryData& entry) const;

   private:
    bool active_;
    QString text_;
    bool wildcard_;
    Platform::LikePattern pattern_;
  };

  // The entries of `sorted` of the class `className` (all when it is empty)
  // that pass `filter`, in their order.
  static EntryList Shown(const EntryList& sorted, const QString& className,
                         const TextFilter& filter);

  // The grid texts of an entry: id, class, name, club, card and one cell per
  // event of `events`.
  static QStringList Row(const OrvikClient2::clsMultiDayEntryData& entry,
                         const OrvikClient2::MultiDayEventTable& events);
  // Whether and how the entry runs that event: its class when it differs
  // from the entry's own, and its start time ("**:**" for none); empty when
  // it is not entered.
  static QString EventCell(const OrvikClient2::clsMultiDayEntryData& entry, const QString& eventId);
};

}  // namespace OrvikClientCtrl2
