/*
 * Judges the reply byte by byte: Feed hands each byte to Take, which stores it in the ring and
 * decides only at a CR. The verdict stands until a later CR replaces it; ChecksumError blocks
 * every further byte until Reset.
 */
#include "client/readers/EmitRtrReplyScanner.h"

namespace OrvikClient2 {

namespace {

constexpr char kCr = '\r';

}  // namespace

char EmitRtrReplyScanner::Checksum(const QByteArray& record) {
  int sum = 0;
  for (const char byte : record) sum += static_cast<unsigned char>(byte);
  // A sum of 130 leaves 2 and becomes 34, so the check character is never a CR.
  int check = sum % 128;
  if (check < 32) check += 32;
  return static_cast<char>(check);
}

void EmitRtrReplyScanner::Feed(const QByteArray& bytes) {
  for (const char byte : bytes) {
    if (kind_ == Kind::ChecksumError) return;
    Take(byte);
  }
}

void EmitRtrReplyScanner::Reset() {
  count_ = 0;
  kind_ = Kind::None;
  record_.clear();
}

void EmitRtrReplyScanner::Take(char byte) {
  ++count_;
  ring_[count_ % kReplyLength] = byte;
  if (byte != kCr) return;
  if (count_ == 2) {
    const char reply = At(1);
    if (reply == '+') kind_ = Kind::Plus;
    if (reply == '-') kind_ = Kind::Minus;
    return;
  }
  if (count_ < kReplyLength) return;
  const char before = At(count_ - 1);
  // Tested before the checksum, or a short reply behind earlier bytes would be read as a record's
  // tail and could end as ChecksumError.
  if (At(count_ - 2) == kCr && (before == '+' || before == '-')) {
    kind_ = before == '+' ? Kind::Plus : Kind::Minus;
    return;
  }
  QByteArray record;
  for (int64_t k = count_ - 23; k <= count_ - 2; ++k) record.append(At(k));
  if (Checksum(record) != At(count_ - 1)) {
    kind_ = Kind::ChecksumError;
    return;
  }
  kind_ = Kind::Record;
  record_ = QString::fromLatin1(record);
}

}  // namespace OrvikClient2
