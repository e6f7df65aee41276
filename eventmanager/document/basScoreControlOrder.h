#pragma once

#include <QString>
#include <QStringList>

// The order in which score controls are listed and written: a numeric name
// under its number with at least three digits (7 as "007", so 7 before 10),
// any other under itself; of names with equal keys the later one first.
namespace OrvikEventManager2::basScoreControlOrder {

QString SortKey(const QString& controlName);
QStringList Sorted(const QStringList& controlNames);

}  // namespace OrvikEventManager2::basScoreControlOrder
