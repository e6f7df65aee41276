#pragma once

#include <QString>
#include <cstdint>

namespace OrvikClient2 {

// One record received from an Emit radio time recorder (RTR2): 22 characters
// of text, numbered within its session. Every other property is read from
// the text by position when asked for; a short or garbled text reads as
// blanks (0 or an empty type).
class clsEmitRtrPackage {
 public:
  const QString& RtrString() const { return rtrString_; }
  void setRtrString(const QString& value) { rtrString_ = value; }
  int32_t SerialNumber() const { return serialNumber_; }
  void setSerialNumber(int32_t value) { serialNumber_ = value; }

  // "A" start number and time, "B" start number only, "C" and "F" time
  // only, "D" synchronisation.
  QString StringType() const;
  // "0" or "9"; what they mean depends on the recorder's program.
  QString DataType() const;
  // Of "A" and "B" records; 0 for none.
  int32_t StartNumber() const;
  // Time of day of "A", "C" and "F" records: the recorder's clock as minutes
  // and seconds ("540:02" is 9:00:02); 0 when it does not read as a time.
  double TimeValue() const;
  int32_t MilliSecValue() const;
  // Of "D" records only; 0 for every other type.
  int32_t SyncBunchNumber() const;
  int32_t PairDataNumber() const;

 private:
  // Characters `first` to `first + width - 1`, counted from 1.
  QString Field(int first, int width) const;
  bool TypeIs(const char* types) const;

  QString rtrString_;
  int32_t serialNumber_ = 0;
};

}  // namespace OrvikClient2
