#pragma once

#include <optional>

#include <QPointer>
#include <QString>

#include "controls/resultviews/RunnerListView.h"

class QComboBox;
class QLabel;

namespace OrvikClient2 {
class clsCategoryData;
class clsDataSystem;
class clsScoreData;
class clsTeamCategoryData;
class clsTeamSystem;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

// The results of one category, chosen in the box on its tool bar: the
// individual categories of the main data, then the team categories of the
// team system. An individual category whose first-placed runner runs in a
// score class is shown with score columns, a team category with team
// columns. The box is filled again only for another event (or after a
// disconnection), keeping the chosen category where it still exists. Data
// refreshes only mark the list; it is drawn once at the end of the batch,
// however many data objects refreshed. A click reports the runner or team of
// the line, a double-click opens its window.
class ctlCategoryView : public RunnerListView {
  Q_OBJECT

 public:
  enum class GridLayout { Individual, Score, Team };

  explicit ctlCategoryView(QWidget* parent = nullptr);

  Q_INVOKABLE void setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem);

  QComboBox* CategoryBox() const { return cboCategory_; }
  GridLayout Layout() const { return layout_; }
  // The identity of each entry of the box, in its order.
  QStringList CategoryIdList() const;

 protected:
  // Draws the chosen category's results.
  void Refresh() override;
  void PlaceToolBar() override;
  QString ObjectOfRow(int row) const override;
  QString ExistingObjectOfRow(int row) const override;

 private:
  void OnFinishRefresh();
  void FillCategoryBox();
  QList<QStringList> CategoryRows();
  void SetIndividualLayout();
  void SetScoreLayout();
  void SetTeamLayout();

  QLabel* lblCategory_;
  QComboBox* cboCategory_;
  GridLayout layout_ = GridLayout::Individual;
  // The event whose categories the box holds; empty before the first fill
  // and after a disconnection.
  // None until the box is first filled: an event may have no id at all.
  std::optional<QString> lastEventId_;
  bool refreshNeeded_ = false;
  QPointer<OrvikClient2::clsDataSystem> dataSystem_;
  QPointer<OrvikClient2::clsScoreData> scoreData_;
  QPointer<OrvikClient2::clsTeamSystem> teamSystem_;
};

}  // namespace OrvikClientCtrl2
