#pragma once

#include <QSet>
#include <QString>

namespace OrvikClient2 {
class clsClientSystem;
}

namespace OrvikClientCtrl2 {

// After a course change: the read cards of competitors who run one of the
// changed courses, in the order of the card table, are offered for checking
// again in the re-check window; no window for no such card.
class CourseRecheckOffer {
 public:
  // True when the re-check window was opened.
  static bool Open(OrvikClient2::clsClientSystem* clientSystem, const QSet<QString>& courseIds);
};

}  // namespace OrvikClientCtrl2
