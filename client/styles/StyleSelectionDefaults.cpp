/*
 * Gathers the ids of the event's objects once and then turns each style's default words into
 * selection lists, so that all styles start from the same snapshot of the event.
 */
#include "client/styles/StyleSelectionDefaults.h"

#include "client/base/clsStyleItem.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/data/clsRelayData.h"
#include "client/entities/clsCategoryData.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsCourseData.h"
#include "client/styles/clsStyleData.h"

namespace OrvikClient2 {

namespace {

// A null table counts as empty and yields no ids.
template <class Table>
QStringList ObjectIds(const Table& table) {
  QStringList ids;
  if (table)
    for (const auto& record : *table) ids << record->ObjectId();
  return ids;
}

// An unset selection and an empty one differ: reset() stands for everything, an empty list for
// nothing. With "all" each style gets its own copy of the ids, so editing one style's list does
// not change another's.
void Apply(const QString& selectionDefault, StyleSelection& selection, const QStringList& every) {
  if (selectionDefault.isEmpty())
    selection.reset();
  else if (selectionDefault == QLatin1String("nothing"))
    selection = std::make_shared<QStringList>();
  else if (selectionDefault == QLatin1String("all"))
    selection = std::make_shared<QStringList>(every);
}

}  // namespace

void ApplySelectionDefaults(clsStyleData& styleData, const clsDataSystem& dataSystem) {
  const clsMainData& mainData = *dataSystem.MainDataObject();
  // Null when there is no relay data object of this type; a style whose relay class default is
  // "all" then gets an empty list, which selects nothing.
  const auto* relayData =
      dynamic_cast<const clsRelayData*>(dataSystem.DataObject(DataObjectRole::Relay));
  const QStringList classes = ObjectIds(mainData.ClassDataTable());
  const QStringList courses = ObjectIds(mainData.CourseDataTable());
  const QStringList relayClasses =
      relayData ? ObjectIds(relayData->RelayClassDataTable()) : QStringList();
  const QStringList categories = ObjectIds(mainData.CategoryDataTable());
  const QStringList clubs = mainData.ClubList();
  for (const auto& style : styleData.Table()) {
    Apply(style->ClassSelectionDefault, style->ClassSelectionObjectIdList, classes);
    Apply(style->CourseSelectionDefault, style->CourseSelectionObjectIdList, courses);
    Apply(style->RelayClassSelectionDefault, style->RelayClassSelectionObjectIdList, relayClasses);
    Apply(style->CategorySelectionDefault, style->CategorySelectionObjectIdList, categories);
    Apply(style->ClubSelectionDefault, style->ClubSelectionList, clubs);
  }
}

}  // namespace OrvikClient2
