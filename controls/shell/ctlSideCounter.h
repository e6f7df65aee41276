#pragma once

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <array>

#include "controls/shell/ctlSideItem.h"

class QLabel;

namespace OrvikClient2 {
class clsClientSystem;
class clsMainData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

// The side item with how many competitors are entered (in advance and on
// the day), absent, started, finished and still out on the course, refreshed
// with the main data.
class ctlSideCounter : public ctlSideItem {
  Q_OBJECT

 public:
  static constexpr int kOpenHeightTwips = 2100;
  static constexpr int kRowCount = 7;

  explicit ctlSideCounter(QWidget* parent = nullptr);
  ~ctlSideCounter() override;

  void setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem);
  // The shown values from the top: entries, advance entries, entries on the
  // day, absent, started, finished, still out.
  QStringList Values() const;

 private:
  void Refresh();

  QPointer<OrvikClient2::clsMainData> mainData_;
  QList<QMetaObject::Connection> connections_;
  std::array<QLabel*, kRowCount> values_{};
};

}  // namespace OrvikClientCtrl2
