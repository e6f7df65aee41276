/*
 * Turns the placeholders in print items into text for one competitor or one group. Both Replace
 * methods take the same two steps: DropFailingPrintItems removes items whose condition fails, then
 * FillPrintItems hands the text of the remaining text items to a lookup function. The lookups take
 * a placeholder name and a format, and differ for names they do not know: the competitor one asks
 * through a signal, the group one answers with empty text. Items are changed in place, so callers
 * must pass items made for a single line or head.
 */
#include <QHash>

#include "client/data/clsDataSystem.h"
#include "client/data/clsEventData.h"
#include "client/entities/clsCategoryData.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsCourseData.h"
#include "client/entities/clsRelayTeamData.h"
#include "client/entities/clsRunnerData.h"
#include "client/services/PrintPlaceholders.h"
#include "client/services/clsPrintItem.h"
#include "client/styles/EventXmlValues.h"
#include "client/styles/GeneratedDataWriter.h"
#include "client/styles/clsXmlData.h"
#include "client/styles/clsXmlGeneratedData.h"
#include "common/CbasGeneralTime.h"
#include "common/ObjectRef.h"
#include "common/basCommonFunctionRankTexts.h"
#include "platform/Format.h"

// The placeholders of the print layouts of "create-print-data": the
// competitor context of a list line or sheet, and the group context of a
// list's heads and feet.

namespace OrvikClient2 {

namespace {

using Common::ObjectRef;
using Common::basCommonFunction::FormatRankText;
using Value = std::optional<QString>;

// Supplies the default pattern for a placeholder that comes without a format.
QString Or(const QString& format, const QString& fallback) {
  return format.isEmpty() ? fallback : format;
}

QString Count(int count) { return QString::number(count); }

// "%%name-1%%" .. "%%name-<last>%%": the index, or 0 for any other name.
int IndexOf(const QString& placeholder, const QString& stem, int last) {
  // The size test below admits exactly one character between the stem and the closing %%, so 05 is
  // refused although it would convert. %%category-2%% is the 11 characters of its stem plus 3 and
  // gives 2. %%category-rank-2%% tried with that same stem leaves rank-2, which is no number, and
  // gives 0, so the order in which stems are tried does not matter.
  if (!placeholder.startsWith(stem) || !placeholder.endsWith(QLatin1String("%%"))) return 0;
  bool ok = false;
  const int index =
      placeholder.mid(stem.size(), placeholder.size() - stem.size() - 2).toInt(&ok);
  return ok && index >= 1 && index <= last && placeholder.size() == stem.size() + 3 ? index : 0;
}

// A rank of 0 or below becomes empty text, so no such number is printed.
QString TeamRank(const clsRelayTeamData& team) {
  return team.Rank() > 0 ? QString::number(team.Rank()) : QString();
}

}  // namespace

void clsXmlData::DropFailingPrintItems(const clsStyleItem& style, PrintItemList& items) const {
  // Goes from the end, because a removal shifts the later items down: dropping index 3 of five
  // leaves 0 to 2, which are still to be checked, where they are.
  for (qsizetype i = items.size() - 1; i >= 0; --i)
    if (!EvaluateCondition(style, items.at(i)->ValidCondition)) items.removeAt(i);
}

// Items of other types keep their value. The list holds pointers, so a new value shows wherever
// the same item is held.
void clsXmlData::FillPrintItems(PrintItemList& items, const PrintPlaceholderLookup& lookup) const {
  for (const auto& item : items)
    if (item->ItemType == opitText || item->ItemType == opitFormedText)
      item->Value = FillPrintPlaceholders(item->Value, lookup);
}

// The caller passes the name and rank texts because they depend on the list: the sheet of a group
// member carries that member's name, and a line in a course list carries the course rank. The
// other competitor values come from the runner.
void clsXmlData::ReplaceCompetitorPrintParams(const clsStyleItem& style, clsRunnerData& runner,
                                              const QString& nameText, const QString& rankText,
                                              PrintItemList& items,
                                              clsXmlGeneratedData& holder) {
  DropFailingPrintItems(style, items);
  // Without a data system or an event, the event placeholders give empty text.
  const clsEventData* event = dataSystem_ ? dataSystem_->EventDataObject() : nullptr;
  const QString eventName = event ? event->EventName() : QString();
  const auto lookup = [&](const QString& name, const QString& format) -> Value {
    const QString time = Or(format, Common::CbasGeneral::kTimePatternH);
    clsClassData* classData = runner.ClassData();
    clsRelayTeamData* team = runner.RelayTeamData();
    // Built at the first lookup and shared by all later ones. This works because the functions
    // capture nothing and get the runner as an argument; a captured runner would stay that of the
    // first call.
    static const QHash<QString, std::function<QString(const clsRunnerData&)>> kPlain = {
        {QStringLiteral("%%name-2%%"), [](const clsRunnerData& r) { return r.RunnerName2(); }},
        {QStringLiteral("%%club%%"), [](const clsRunnerData& r) { return r.ClubName(); }},
        {QStringLiteral("%%club-2%%"), [](const clsRunnerData& r) { return r.ClubName2(); }},
        {QStringLiteral("%%country%%"), [](const clsRunnerData& r) { return r.CountryName(); }},
        {QStringLiteral("%%country-2%%"), [](const clsRunnerData& r) { return r.CountryName2(); }},
        {QStringLiteral("%%memo%%"), [](const clsRunnerData& r) { return r.Memo(); }},
        {QStringLiteral("%%class%%"), [](const clsRunnerData& r) { return r.ClassName(); }},
        {QStringLiteral("%%course%%"), [](const clsRunnerData& r) { return r.CourseName(); }},
        {QStringLiteral("%%class-rank%%"), [](const clsRunnerData& r) { return r.RankToString(); }},
        {QStringLiteral("%%long-class-rank%%"),
         [](const clsRunnerData& r) { return FormatRankText(r.RankToString()); }},
        {QStringLiteral("%%gross-rank%%"),
         [](const clsRunnerData& r) { return r.RankInGrossToString(); }},
        {QStringLiteral("%%course-rank%%"),
         [](const clsRunnerData& r) { return r.RankInCourseToString(); }},
        {QStringLiteral("%%long-course-rank%%"),
         [](const clsRunnerData& r) { return FormatRankText(r.RankInCourseToString()); }},
        {QStringLiteral("%%course-gross-rank%%"),
         [](const clsRunnerData& r) { return r.RankInCourseGrossToString(); }},
    };
    // Names in the table are answered without regard to the format.
    if (const auto plain = kPlain.constFind(name); plain != kPlain.constEnd())
      return (*plain)(runner);
    if (name == QLatin1String("%%event-name%%")) return eventName;
    if (name == QLatin1String("%%event-date%%"))
      return event ? event->EventDateToString(Or(format, QStringLiteral("yyyy\\/mm\\/dd")))
                   : QString();
    if (name == QLatin1String("%%name%%")) return nameText;
    if (name == QLatin1String("%%start-number%%"))
      return runner.StartNumberToString(Or(format, QStringLiteral("0")));
    if (name == QLatin1String("%%card-number%%"))
      return runner.CardNumberToString(Or(format, QStringLiteral("0")));
    // Follows the kind of list, while %%class-rank%% in the table reads RankToString() in all
    // lists, so the two can differ in a course or category list.
    if (name == QLatin1String("%%rank%%")) return rankText;
    if (name == QLatin1String("%%status-mark%%")) return EventXmlValues::StatusMark(runner);
    if (name == QLatin1String("%%long-rank%%")) return FormatRankText(rankText);
    if (name == QLatin1String("%%class-entry-count%%"))
      return classData ? Count(classData->RunnerTable().Count()) : QString();
    // With 40 runners in the result list and 3 in the not-finish list, the count is 43.
    if (name == QLatin1String("%%class-start-count%%"))
      return classData ? Count(classData->ResultList().Count() + classData->NotFinishList().Count())
                       : QString();
    if (name == QLatin1String("%%result%%") || name == QLatin1String("%%team-result%%")) {
      // A runner without a team gets empty text here, not the runner's own result.
      if (name == QLatin1String("%%team-result%%") && !team) return QString();
      const QString result = team && name == QLatin1String("%%team-result%%")
                                 ? team->ResultToString(-1, false)
                                 : runner.ResultToString(-1, false);
      // If formatting yields no value, the plain result is used instead.
      return format.isEmpty() ? result : Platform::Format::Text(result, format).value_or(result);
    }
    if (name == QLatin1String("%%start%%")) return runner.StartTimeToString(time, -1);
    if (name == QLatin1String("%%finish%%")) return runner.FinishTimeToString(time, -1);
    if (name == QLatin1String("%%record%%")) return runner.RecordTimeToString(time, -1);
    if (name == QLatin1String("%%gross-record%%")) return runner.GrossRecordTimeToString(time, -1);
    if (name == QLatin1String("%%relay-class%%")) return team ? team->RelayClassName() : QString();
    if (name == QLatin1String("%%team-number%%"))
      return team ? team->TeamNumberToString(Or(format, QStringLiteral("0"))) : QString();
    if (name == QLatin1String("%%team-name%%")) return team ? team->TeamName() : QString();
    if (name == QLatin1String("%%team-name-2%%")) return team ? team->TeamName2() : QString();
    if (name == QLatin1String("%%team-rank%%")) return team ? TeamRank(*team) : QString();
    if (name == QLatin1String("%%long-team-rank%%"))
      return team ? FormatRankText(TeamRank(*team)) : QString();
    // IndexOf gives 0 for no match, which counts as false, so the next test gets its turn.
    // %%group-member-6%% lies beyond the limit of 5, matches no later test either and ends up at
    // the signal.
    if (const int i = IndexOf(name, QStringLiteral("%%group-member-"), 5))
      return runner.GroupMemberName(i);
    if (const int i = IndexOf(name, QStringLiteral("%%category-"), 3)) return runner.CategoryName(i);
    if (const int i = IndexOf(name, QStringLiteral("%%category-rank-"), 3))
      return runner.RankInCategoryToString(i);
    if (const int i = IndexOf(name, QStringLiteral("%%category-gross-rank-"), 3))
      return runner.RankInCategoryGrossToString(i);
    if (const int i = IndexOf(name, QStringLiteral("%%category-entry-count-"), 3)) {
      // The placeholder allows indexes up to 3, but the runner may have fewer categories, so the
      // count is checked before the category is requested.
      const clsCategoryData* category = i <= runner.CategoryDataCount() ? runner.CategoryData(i) : nullptr;
      return category ? Count(category->EntryCount()) : QString();
    }
    if (const int i = IndexOf(name, QStringLiteral("%%category-start-count-"), 3)) {
      const clsCategoryData* category = i <= runner.CategoryDataCount() ? runner.CategoryData(i) : nullptr;
      return category ? Count(category->ResultList().Count() + category->NotFinishList().Count())
                      : QString();
    }
    // The multi-day and score writers answer their own; empty without one.
    const auto writerAnswer = [&](GeneratedDataWriter* writer) {
      return writer ? writer->ReplaceCompetitorPrintItemParam(&runner, format, name) : QString();
    };
    // These prefixes end the lookup even when the writer is absent, so such names do not reach the
    // signal below.
    for (const char* stem : {"%%multi-day-", "%%long-multi-day-"})
      if (name.startsWith(QLatin1String(stem))) return writerAnswer(holder.MultiDayXmlData());
    for (const char* stem : {"%%score-", "%%long-score-"})
      if (name.startsWith(QLatin1String(stem))) return writerAnswer(holder.ScoreXmlData());
    // The text goes out as the name, and a connected slot may replace it. It is compared right
    // after the emit, so a slot has to run directly, not queued, to have an effect. Unchanged text
    // means that nobody answered and gives no value, which differs from an empty answer.
    QString expression = name;
    emit RequestReplaceCompetitorPrintItemParam(ObjectRef::Of(&runner), format, expression);
    return expression == name ? Value() : Value(expression);
  };
  FillPrintItems(items, lookup);
}

void clsXmlData::ReplaceListPrintParams(const clsStyleItem& style, const QVariant& group,
                                        PrintItemList& items) {
  DropFailingPrintItems(style, items);
  const clsEventData* event = dataSystem_ ? dataSystem_->EventDataObject() : nullptr;
  // The group is tried as a class, a course and a category; the answers below use the first that
  // fits, in this order, and are empty when none does.
  const auto* classData = ObjectRef::As<clsClassData>(group);
  const auto* course = ObjectRef::As<clsCourseData>(group);
  const auto* category = ObjectRef::As<clsCategoryData>(group);
  const auto lookup = [&](const QString& name, const QString& format) -> Value {
    if (name == QLatin1String("%%event-name%%")) return event ? event->EventName() : QString();
    if (name == QLatin1String("%%event-date%%"))
      return event ? event->EventDateToString(Or(format, QStringLiteral("yyyy\\/mm\\/dd")))
                   : QString();
    if (name == QLatin1String("%%name%%"))
      return classData ? classData->ClassName()
             : course  ? course->CourseName()
             : category ? category->CategoryName()
                        : QString();
    // Filled for class groups only; a course group gives its own name through %%name%%.
    if (name == QLatin1String("%%course%%")) return classData ? classData->CourseName() : QString();
    // A class counts its finish list, while a course or category counts its result list.
    if (name == QLatin1String("%%finish-count%%"))
      return classData ? Count(classData->FinishList().Count())
             : course  ? Count(course->ResultList().Count())
             : category ? Count(category->ResultList().Count())
                        : QString();
    // Course groups print a literal question mark in place of a number.
    if (name == QLatin1String("%%not-finish-count%%"))
      return classData ? Count(classData->NotFinishList().Count())
             : course  ? QStringLiteral("?")
             : category ? Count(category->NotFinishList().Count())
                        : QString();
    // Unknown names count as answered with empty text, unlike in the competitor lookup, which can
    // return no value.
    return QString();
  };
  FillPrintItems(items, lookup);
}

}  // namespace OrvikClient2
