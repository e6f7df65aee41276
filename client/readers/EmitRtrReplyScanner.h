#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

namespace OrvikClient2 {

// Finds the radio recorder's reply in the bytes of one exchange: "+" or "-"
// and CR, or a record of 22 characters, its checksum character and CR. The
// last 24 bytes are kept in a ring; every CR is a possible end of a reply,
// and when one batch holds several replies the last one counts.
class EmitRtrReplyScanner {
 public:
  static constexpr int kRecordLength = 22;
  static constexpr int kReplyLength = kRecordLength + 2;

  enum class Kind { None, Plus, Minus, Record, ChecksumError };

  // The character that checks a record: its byte sum modulo 128, moved up by
  // 32 when it falls below 32.
  static char Checksum(const QByteArray& record);

  // Takes the bytes in order; a checksum error ends the scan at once.
  void Feed(const QByteArray& bytes);
  Kind Result() const { return kind_; }
  // The record's 22 characters when Result() is Record.
  const QString& Record() const { return record_; }
  void Reset();

 private:
  void Take(char byte);
  char At(int64_t position) const { return ring_[position % kReplyLength]; }

  std::array<char, kReplyLength> ring_{};
  // Bytes taken; the k-th (from 1) lies at ring position k modulo 24.
  int64_t count_ = 0;
  Kind kind_ = Kind::None;
  QString record_;
};

}  // namespace OrvikClient2
