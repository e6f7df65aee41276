#pragma once

#include <QString>
#include <array>
#include <optional>

#include "client/services/OrvikSystemCheckTypes.h"

namespace OrvikClientCtrl2 {

// What a row of the system check panel says of one function: its level and
// the working info of the system check service, in the forms the service
// writes them.
class SystemCheckConditionText {
 public:
  // The intermediate-time row's info read: the computers, links and clients
  // as one list, and what any of them reported.
  struct IntermediateInfo {
    QString list;
    bool failed = false;
    bool lowBattery = false;
    bool suspended = false;
    bool stopped = false;
    bool operator==(const IntermediateInfo&) const = default;
  };

  // The order in which the panel draws its rows and the target window
  // stocks its records; the rows stand by index.
  static constexpr std::array<int, OrvikClient2::kCheckingFunctionCount> kRowOrder{0, 1, 2, 3,
                                                                                   4, 7, 6, 5};

  // The name of a function's row and of its box in the target window.
  static QString CaptionText(int index);
  static IntermediateInfo ReadIntermediateInfo(const QString& info);
  // No text for a level the row does not use, nor for the unknown level:
  // the row then keeps what it showed.
  static std::optional<QString> Text(OrvikClient2::OrvikCheckingFunction function,
                                     OrvikClient2::OrvikSystemConditionLevel level,
                                     const QString& info);
};

}  // namespace OrvikClientCtrl2
