#pragma once

#include <QPointer>

#include "controls/shell/ctlSelectorCombo.h"

namespace OrvikClient2 {
class clsCategoryData;
class clsDataSystem;
class clsMainData;
class clsScoreData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

// A drop-down of the running event's categories in table order, for a host
// window that picks one. It follows the event by itself: the list is loaded
// again after each refresh of the data that comes with a new event, and
// after a refresh of the main or score data Click is raised once more with
// the present choice.
class ctlCategoryCombo : public ctlSelectorCombo {
  Q_OBJECT

 public:
  explicit ctlCategoryCombo(QWidget* parent = nullptr);

  // The chosen category of the running event; nullptr for none.
  OrvikClient2::clsCategoryData* CategoryData() const;
  // nullptr chooses none; a category that is not one of the running event's
  // changes nothing and raises nothing.
  void setCategoryData(const OrvikClient2::clsCategoryData* categoryData);
  void setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem);

 signals:
  void Click(OrvikClient2::clsCategoryData* categoryData);

 private:
  void Refresh();
  QStringList EntryNames() override;
  void RaiseClick() override;

  QPointer<OrvikClient2::clsDataSystem> dataSystem_;
  QPointer<OrvikClient2::clsMainData> mainData_;
  QPointer<OrvikClient2::clsScoreData> scoreData_;
  // A refresh of the data is owed its click.
  bool pendingClick_ = false;
};

}  // namespace OrvikClientCtrl2
