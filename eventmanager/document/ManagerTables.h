#pragma once

#include <QString>
#include <memory>

#include "platform/KeyedCollection.h"

namespace OrvikClient2 {
class clsManagerClass;
class clsManagerCourse;
class clsManagerRunner;
}  // namespace OrvikClient2

namespace OrvikEventManager2 {

class clsManagerScClass;

// The keyed tables in which the single-event document keeps the event's
// editable records: ordered, found by a key compared without regard to case.
using ClassTableType = Platform::KeyedCollection<std::shared_ptr<OrvikClient2::clsManagerClass>>;
using CourseTableType = Platform::KeyedCollection<std::shared_ptr<OrvikClient2::clsManagerCourse>>;
using RunnerTableType = Platform::KeyedCollection<std::shared_ptr<OrvikClient2::clsManagerRunner>>;
using ScoreClassTableType = Platform::KeyedCollection<std::shared_ptr<clsManagerScClass>>;
using NameTableType = Platform::KeyedCollection<QString>;

}  // namespace OrvikEventManager2
