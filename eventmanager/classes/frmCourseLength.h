#pragma once

#include "client/data/clsManagerCourse.h"
#include "eventmanager/classes/PagedValueWindow.h"
#include "eventmanager/classes/RecordSnapshot.h"

namespace OrvikEventManager2 {

// The length and the climb of every course, in whole metres: any number is
// accepted and rounded on OK (halves to even); an empty box, or a length of
// 0 or below, means none.
class frmCourseLength : public PagedValueWindow {
  Q_OBJECT

 public:
  explicit frmCourseLength(QWidget* parent = nullptr);

  void DataSet(clsSingleEventManager* aSingleEventManager) override;

 protected:
  std::optional<QString> Accepted(int kind, const QString& text) const override;
  void WriteValues() override;
  void ReleaseRecords() override { records_.Clear(); }

 private:
  RecordSnapshot<OrvikClient2::clsManagerCourse> records_;
};

}  // namespace OrvikEventManager2
