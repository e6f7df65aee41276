#pragma once

#include <QString>
#include <memory>

#include "eventmanager/document/ManagerTables.h"
#include "platform/KeyedCollection.h"

// How the event manager's class and course editors tell names apart and keep
// the keyed tables in step with a renamed record.
namespace OrvikEventManager2::ManagerNames {

// The form in which class, course and file names are compared: ASCII letters
// upper-cased first, then full-width letters, digits, the ideographic space
// and symbols turned into ASCII with their case kept (so a full-width small
// letter stays small).
QString ComparisonForm(const QString& name);
bool SameName(const QString& a, const QString& b);

// Whether a new name is taken in a table of classes or courses: the same
// name as a record's after folding, or a key the table holds (its keys ignore
// letter case, full-width letters too, so "ｄａｙ１" is taken by "ＤＡＹ１").
template <class T, class NameOf>
bool NameTaken(const Platform::KeyedCollection<std::shared_ptr<T>>& table, const QString& name,
               NameOf nameOf) {
  if (table.HasKey(name)) return true;
  for (const auto& record : table)
    if (SameName(nameOf(*record), name)) return true;
  return false;
}

// An output file name every node may join to its own folder: empty, or one
// plain name without a separator of either kind, a colon, ".." or a control
// character.
bool IsAllowedFileName(const QString& name);

// The 1-based position of the record in the table by identity; 0 when absent.
template <class T>
int PositionOf(const Platform::KeyedCollection<std::shared_ptr<T>>& table, const T* record) {
  for (int position = 1; position <= table.Count(); ++position)
    if (table.Item(position).get() == record) return position;
  return 0;
}

// Whether another record than `record` holds `key` (keys ignore letter case).
template <class T>
bool KeyHeldByOther(const Platform::KeyedCollection<std::shared_ptr<T>>& table, const T* record,
                    const QString& key) {
  const std::shared_ptr<T>* held = table.Find(key);
  return held != nullptr && held->get() != record;
}

// Puts the record under `newKey` at the position it had; a record not in the
// table is left out. The caller has made sure no other record holds the key.
template <class T>
void ReKeyInPlace(Platform::KeyedCollection<std::shared_ptr<T>>& table, const T* record,
                  const QString& newKey) {
  const int position = PositionOf(table, record);
  if (position == 0) return;
  std::shared_ptr<T> kept = table.Item(position);
  table.Remove(position);
  table.Insert(position, std::move(kept), newKey);
}

// OK of a class editor: the trimmed new name must not be empty and neither
// it nor a non-empty file name may be another class's (after folding); then
// the class, and its score record when it has one, go under the new name,
// the class at the position it had. The box to refuse, with nothing changed,
// or None once the class is renamed (or kept its name).
enum class ClassClash { None, Name, FileName };
ClassClash TakeClassName(ClassTableType& classes, ScoreClassTableType& scores,
                         const OrvikClient2::clsManagerClass* record, const QString& name,
                         const QString& fileName);

}  // namespace OrvikEventManager2::ManagerNames
