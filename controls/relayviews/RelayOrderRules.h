#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "client/entities/clsClubMemberData.h"
#include "platform/KeyedCollection.h"

namespace OrvikClient2 {
class clsLocalNameData;
}

namespace OrvikClientCtrl2::RelayOrderRules {

// What the name database suggests for a leg's runner name: first name
// forms and second name forms, in the order the database gives them.
struct NameSuggestions {
  QStringList firstForms;
  QStringList secondForms;
};
// For a typed first form: the stored first forms that begin like it, and
// the second forms stored under exactly that first form.
NameSuggestions FirstFormSuggestions(const OrvikClient2::clsLocalNameData& names,
                                     const QString& runnerName1);
// For a second form: the stored second forms that begin like it, and the
// first forms stored under exactly that second form.
NameSuggestions SecondFormSuggestions(const OrvikClient2::clsLocalNameData& names,
                                      const QString& runnerName2);

// The memo summary of a team as the order editor shows it: the checked
// not-compete attributes, then the checked memo attributes, then the free
// memo, single-spaced and trimmed.
QString AttributeSummary(const QStringList& checkedNotCompete, const QStringList& checkedMemo,
                         const QString& simpleMemo);

// The key a member choice is listed under: its first name form without
// spaces, ideographic spaces or NUL characters.
QString MemberKey(const QString& runnerName1);

// The member choices of a team: its own runners in leg order, then the
// runners listed under its club; a choice whose key (compared without
// regard to case) is listed already is left out.
QList<OrvikClient2::clsClubMemberItem> MemberChoices(
    const QList<OrvikClient2::clsClubMemberItem>& teamRunners,
    const QList<OrvikClient2::clsClubMemberItem>& clubRunners);

// The age a typed text gives: full-width digits read as half-width ones,
// the leading number of the text rounded to a whole number (halves to the
// even neighbour); 0 when the text has none.
int ReadAge(const QString& typed);

// The names of an attribute list with one entry per name, compared without
// regard to case (the first spelling stays), in list order.
QStringList DistinctNames(const QStringList& names);
// The names of one of the event's attribute lists, one entry per name as
// above, in list order.
QStringList AttributeNames(const Platform::KeyedCollection<QString>& table);
// Whether the list holds the name, compared without regard to case.
bool HoldsName(const QStringList& names, const QString& name);

// Whether a typed text can go into a change record or a log line whole:
// false for a text holding a record delimiter or a lone CR or LF.
bool IsStorableText(const QString& text);

}  // namespace OrvikClientCtrl2::RelayOrderRules
