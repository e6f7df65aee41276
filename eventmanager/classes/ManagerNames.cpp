#include "eventmanager/classes/ManagerNames.h"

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

}  // namespace OrvikEventManager2::ManagerNames
