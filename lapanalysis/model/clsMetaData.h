#pragma once

#include <QString>

namespace Telvane2 {

// Who created a lap file and who changed it last.
struct clsMetaData {
  QString CreateApplication;
  double CreateDate = 0.0;
  QString CreateUserName;
  QString LastUpdateApplication;
  double LastUpdateDate = 0.0;
  QString LastUpdateUserName;
};

}  // namespace Telvane2
