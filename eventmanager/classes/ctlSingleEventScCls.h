#pragma once

#include <QPointer>
#include <cstdint>

#include "eventmanager/classes/ctlSingleEventClass.h"
#include "eventmanager/classes/frmWholeFinish.h"
#include "eventmanager/classes/frmWholeLatePenalty.h"

class QPushButton;

namespace OrvikEventManager2 {


// The class half of the score panel: every class of the event with its
// score rules (a class without a score record shows "No" under lift-up
// start and empty score columns; filling never creates a record). New,
// Delete and Sort are those of the class page; a double click opens a score
// class edit dialog. Three bulk buttons give every class one value: the
// time limits window, the late penalty and the punching finish, the last
// two making every class a score class and announcing the change once.
class ctlSingleEventScCls : public ctlSingleEventClass {
  Q_OBJECT

 public:
  static constexpr int kBulkTimeLimit = 0;
  static constexpr int kBulkPenalty = 1;
  static constexpr int kBulkFinish = 2;

  explicit ctlSingleEventScCls(QWidget* parent = nullptr);

  void OpenCurrent() override;
  QPushButton* BulkButton(int index) const { return WholeButton(index); }
  // The bulk commands, as their buttons run them.
  void ShowTimeLimitWindow();
  void ShowLatePenaltyWindow();
  void ShowFinishWindow();
  // The kept windows; nullptr before their first use.
  frmWholeLatePenalty* LatePenaltyWindow() const { return mWholeLatePenalty_; }
  frmWholeFinish* FinishWindow() const { return mWholeFinish_; }

 protected:
  void FillGrid() override;
  void ListenToDocument() override;

 private:
  void ApplyLatePenalty(float points, int32_t seconds);
  void ApplyPunchingFinish(const QString& codes);

  QPointer<frmWholeLatePenalty> mWholeLatePenalty_;
  QPointer<frmWholeFinish> mWholeFinish_;
};

}  // namespace OrvikEventManager2
