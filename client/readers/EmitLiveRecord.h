#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace OrvikClient2 {

// One punch record of an online punch server, read and checked: "time of
// day,card number[,milliseconds[,control code]]". The Emit servers send the
// first two fields, the SPORTident servers all four. A record from the
// network becomes a time only when every field reads and lies in range.
struct EmitLiveRecord {
  static constexpr int32_t kMaxCardNumber = 99'999'999;
  static constexpr int32_t kMaxControlCode = 65'535;
  // Hours of 24 and more are allowed for events that run over midnight.
  static constexpr double kMaxDays = 2.0;

  enum class Reading {
    Read,
    // Fewer than two fields: passed over without a word.
    TooFewFields,
    // More than four fields, or a field that does not read or lies out of range.
    Rejected,
  };

  double CheckTime = 0.0;
  int32_t CardNumber = 0;
  int32_t CheckMsec = 0;
  int32_t ControlCode = 0;

  // With `overnight` the whole time is kept (it may pass one day), otherwise
  // its time of day; the third field counts only with `useMsec`.
  static Reading Read(const QString& record, bool overnight, bool useMsec,
                      EmitLiveRecord& result);
};

}  // namespace OrvikClient2
