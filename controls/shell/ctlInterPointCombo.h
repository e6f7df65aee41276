#pragma once

#include "controls/shell/ctlSelectorCombo.h"

namespace OrvikClient2 {
class clsClassData;
class clsInterPointData;
class clsInterTimeList;
class clsResultList;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

// A drop-down of one class's intermediate points in the order of its lists,
// then the finish, for a view that shows a class at one point. Without a
// class (or once the class is gone) it lists every point of the event and
// stands for no list. It is filled again only when the host sets the client
// system or the class, keeping the position (not the point) and raising
// Click once.
class ctlInterPointCombo : public ctlSelectorCombo {
  Q_OBJECT

 public:
  // The identity of the finish where a point's identity is expected.
  static inline const QString kFinishPoint = QStringLiteral("FINISH_POINT");

  explicit ctlInterPointCombo(QWidget* parent = nullptr);

  // The class's list at the chosen point; nullptr for the finish, without a
  // class or a choice.
  OrvikClient2::clsInterTimeList* InterTimeList() const;
  // The class's result list while the finish is chosen; else nullptr.
  OrvikClient2::clsResultList* ResultList() const;
  // The chosen point's identity, kFinishPoint for the finish; empty without
  // a client system or a choice.
  QString InterPointObjectId() const;
  // Chooses the point of that identity (the last such entry) or, for
  // kFinishPoint, the finish; one not listed changes nothing and raises
  // nothing.
  void setInterPointObjectId(const QString& pointObjectId);
  void setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem);
  // Kept by identity; nullptr for none.
  void setClassData(const OrvikClient2::clsClassData* classData);

 signals:
  // The list the choice stands for: a point's list of the class, or the
  // class's result list for the finish; both nullptr for none.
  void Click(OrvikClient2::clsInterTimeList* interTimeList,
             OrvikClient2::clsResultList* resultList);

 private:
  void Fill();
  OrvikClient2::clsClassData* ChosenClass() const;
  // The points the list shows, before the finish.
  int PointCount() const;
  // The point of entry `entry` (from 1); nullptr for none.
  OrvikClient2::clsInterPointData* PointAt(int entry) const;
  bool IsFinishChosen() const;
  QStringList EntryNames() override;
  void RaiseClick() override;

  QString classId_;
};

}  // namespace OrvikClientCtrl2
