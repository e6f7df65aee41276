#pragma once

#include <QString>
#include <QStringList>

namespace OrvikClientCtrl2 {

// A named list: the runners of one card-memo group, in the order added.
struct CclsNamedCollection {
  QString KeyName;
  QStringList ItemList;
};

}  // namespace OrvikClientCtrl2
