#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace OrvikClient2 {
class clsMainData;
}

namespace OrvikClientCtrl2 {

// The texts of the list of runners not yet returned: one row per runner whose
// status is not-finished, in the order of the main data's runner table: start
// number "(000)", class, start time, name, club and age.
class MikikanListRows {
 public:
  static constexpr int kColumns = 6;

  // The runners found out on the course. The main data's not-finished count
  // is not consulted: should it differ, the runners found are what is listed.
  static QList<QStringList> Rows(const OrvikClient2::clsMainData& mainData);
};

}  // namespace OrvikClientCtrl2
