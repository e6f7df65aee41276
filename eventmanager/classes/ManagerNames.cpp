/*
 * Compares names in a folded form and re-keys a renamed class in the keyed tables. TakeClassName
 * finishes its checks before it changes a table, so a refusal leaves both tables as they were.
 * Only keys change: the record is const here and keeps its old ClassName.
 */
#include "eventmanager/classes/ManagerNames.h"

#include "client/data/clsManagerClass.h"
#include "client/network/DataFolderFiles.h"
#include "common/CbasGeneralText.h"

namespace OrvikEventManager2::ManagerNames {

QString ComparisonForm(const QString& name) {
  return Common::CbasGeneral::ToHalfWidth(Common::CbasGeneral::UpperCaseAscii(name), true, true,
                                          true, true, false, false);
}

bool SameName(const QString& a, const QString& b) { return ComparisonForm(a) == ComparisonForm(b); }

bool IsAllowedFileName(const QString& name) {
  if (name.isEmpty()) return true;
  return OrvikClient2::DataFolderFiles::IsPlainFileName(name) &&
         !name.contains(QLatin1String(".."));
}

ClassClash TakeClassName(ClassTableType& classes, ScoreClassTableType& scores,
                         const OrvikClient2::clsManagerClass* record, const QString& name,
                         const QString& fileName) {
  if (name.isEmpty()) return ClassClash::Name;
  for (const auto& other : classes) {
    if (other.get() == record) continue;
    if (SameName(other->ClassName(), name)) return ClassClash::Name;
    if (!fileName.isEmpty() && SameName(other->FileName(), fileName)) return ClassClash::FileName;
  }
  const QString oldName = record->ClassName();
  // An exact comparison, not the folded one: day1 to DAY1 goes on to the re-keying. It follows the
  // loop, so a file name clash is reported even when the class name is unchanged.
  if (name == oldName) return ClassClash::None;
  // A key the tables hold for another record would be lost on re-keying.
  const bool scored = scores.HasKey(oldName);
  const clsManagerScClass* score = scored ? scores.Item(oldName).get() : nullptr;
  // The loop above is not enough: the folded form keeps full-width small letters apart from
  // capitals, while the keys ignore that difference.
  if (KeyHeldByOther(classes, record, name) || (scored && KeyHeldByOther(scores, score, name)))
    return ClassClash::Name;
  if (scored) {
    // This shared pointer keeps the score record alive between Remove and Add.
    auto kept = scores.Item(oldName);
    scores.Remove(oldName);
    scores.Add(std::move(kept), name);
  }
  ReKeyInPlace(classes, record, name);
  return ClassClash::None;
}

}  // namespace OrvikEventManager2::ManagerNames
