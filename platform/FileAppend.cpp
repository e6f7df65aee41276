/*
 * Works on the system handle of an open QFileDevice, past the device's own buffer. Writes and
 * reads loop until all bytes are through, as one call may be interrupted or take only part of
 * them. StampOfFile is the base of change detection: FileLength takes its length from it,
 * StampTick learns the tick from its times, and IsChangeTimeSettled weighs such a time against the
 * clock. FileDigest reads the content itself through ReadFileBytes.
 */
#include "platform/FileAppend.h"

#include <QFileDevice>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <sys/types.h>
#include <ctime>
#include <numeric>
#include <zlib.h>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace Platform {

namespace {

// At most this much in one system call, which takes no larger count on every system.
constexpr qint64 kLargestCall = 1 << 30;

// The tick a test has every stamp's time cut to; 0 for none.
std::atomic<qint64> gStampTickForTests{0};

// EDQUOT is not defined on every system, hence the guard.
bool IsNoRoom(int error) {
  return error == ENOSPC || error == EFBIG
#ifdef EDQUOT
         || error == EDQUOT
#endif
      ;
}

QString ErrorText(int error) {
  return QString::fromLocal8Bit(std::strerror(error));
}

// The caller keeps the count within kLargestCall, since _write takes an unsigned int and returns
// an int.
qint64 WriteOnce(int handle, const char* data, qint64 count) {
#ifdef Q_OS_WIN
  return _write(handle, data, static_cast<unsigned int>(count));
#else
  return ::write(handle, data, static_cast<size_t>(count));
#endif
}

}  // namespace

WholeWrite WriteWhole(QFileDevice& file, const QByteArray& bytes) {
  const int handle = file.handle();
  if (handle < 0) return {false, false, QStringLiteral("the file is not open")};
  qint64 done = 0;
  while (done < bytes.size()) {
    // 2.5 GiB take at least three calls, of 1, 1 and 0.5 GiB; a short write only makes the next
    // call start earlier in the bytes.
    const qint64 count = std::min<qint64>(bytes.size() - done, kLargestCall);
    const qint64 written = WriteOnce(handle, bytes.constData() + done, count);
    // A signal came before any byte was written, so the same range is tried again.
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return {false, IsNoRoom(errno), ErrorText(errno)};
    // Nothing written and no error: a disk with no room left, as some report it.
    if (written == 0) return {false, true, ErrorText(ENOSPC)};
    done += written;
  }
  return {true, false, QString()};
}

// A size beyond the present end lengthens the file with zeros instead of cutting it.
bool CutFile(QFileDevice& file, qint64 size) {
  const int handle = file.handle();
  if (handle < 0 || size < 0) return false;
  for (;;) {
#ifdef Q_OS_WIN
    if (_chsize_s(handle, size) == 0) return true;
#else
    if (::ftruncate(handle, static_cast<off_t>(size)) == 0) return true;
#endif
    if (errno != EINTR) return false;
  }
}

std::optional<qint64> FileLength(const QFileDevice& file) {
  const std::optional<FileStamp> stamp = StampOfFile(file);
  if (!stamp) return std::nullopt;
  return stamp->length;
}

void StampTick::Learn(const FileStamp& stamp) {
  // The tick can only shrink: a first time of 5 s brings 2 s down to 1 s, and a later one of 1.5 s
  // brings that to 0.5 s.
  if (stamp.changeTimeNs != 0) ns_ = std::gcd(ns_, stamp.changeTimeNs);
}

bool IsChangeTimeSettled(const FileStamp& stamp, const StampTick& tick) {
#if defined(Q_OS_WIN) || !defined(CLOCK_REALTIME_COARSE)
  // The tick cannot be told: the content is always compared.
  Q_UNUSED(stamp);
  Q_UNUSED(tick);
  return false;
#else
  // The coarse clock is read, not the precise one, because file times are taken from it. If it
  // cannot be read, false is the careful answer.
  timespec now{};
  timespec resolution{};
  if (::clock_gettime(CLOCK_REALTIME_COARSE, &now) != 0 ||
      ::clock_getres(CLOCK_REALTIME_COARSE, &resolution) != 0)
    return false;
  const qint64 nowNs = static_cast<qint64>(now.tv_sec) * 1000000000 + now.tv_nsec;
  const qint64 resolutionNs = static_cast<qint64>(resolution.tv_sec) * 1000000000 + resolution.tv_nsec;
  // With a tick of 1 s and a stamp of 10 s the clock must show 11 s: a write at 10.9 s would still
  // be cut to 10 s.
  if (nowNs - stamp.changeTimeNs >= tick.Ns()) return true;
  return tick.Ns() < resolutionNs && stamp.changeTimeNs > nowNs;
#endif
}

// The exchange hands back the tick in force before, so nested scopes restore each other's in
// reverse order.
ScopedStampTickForTests::ScopedStampTickForTests(qint64 tickNs)
    : previous_(gStampTickForTests.exchange(tickNs)) {}

ScopedStampTickForTests::~ScopedStampTickForTests() {
  gStampTickForTests.store(previous_);
}

WholeWrite ReserveFile(QFileDevice& file, qint64 length) {
  const int handle = file.handle();
  if (handle < 0) return {false, false, QStringLiteral("the file is not open")};
  // posix_fallocate refuses a length of zero with EINVAL, so this case is answered first, leaving
  // the file as it is.
  if (length <= 0) return {true, false, QString()};
#ifdef Q_OS_WIN
  if (_chsize_s(handle, length) == 0) return {true, false, QString()};
  return {false, IsNoRoom(errno), ErrorText(errno)};
#else
  // posix_fallocate returns its error and does not set errno, unlike the ftruncate below it.
  int error = 0;
  do {
    error = ::posix_fallocate(handle, 0, static_cast<off_t>(length));
  } while (error == EINTR);
  // A system that cannot reserve room still takes the length.
  if ((error == EOPNOTSUPP || error == EINVAL) && ::ftruncate(handle, static_cast<off_t>(length)) != 0)
    error = errno;
  else if (error == EOPNOTSUPP || error == EINVAL)
    error = 0;
  if (error == 0) return {true, false, QString()};
  return {false, IsNoRoom(error), ErrorText(error)};
#endif
}

// zlib's crc32 takes an earlier result as its start, so digests of consecutive pieces chain into
// the digest of the whole.
quint32 ExtendDigest(quint32 digest, const QByteArray& bytes) {
  return static_cast<quint32>(::crc32(digest, reinterpret_cast<const Bytef*>(bytes.constData()),
                                      static_cast<uInt>(bytes.size())));
}

std::optional<quint32> FileDigest(const QFileDevice& file, qint64 length) {
  constexpr qint64 kPieceBytes = 1 << 20;
  quint32 digest = 0;
  for (qint64 offset = 0; offset < length; offset += kPieceBytes) {
    const qint64 count = std::min(kPieceBytes, length - offset);
    const std::optional<QByteArray> piece = ReadFileBytes(file, offset, count);
    // A short piece means that the file ends before `length`; its digest would stand for other
    // bytes than those asked for.
    if (!piece || piece->size() != count) return std::nullopt;
    digest = ExtendDigest(digest, *piece);
  }
  return digest;
}

std::optional<FileStamp> StampOfFile(const QFileDevice& file) {
  const int handle = file.handle();
  if (handle < 0) return std::nullopt;
#ifdef Q_OS_WIN
  struct _stati64 status {};
  if (_fstati64(handle, &status) != 0) return std::nullopt;
  // On Windows st_ctime holds the creation time, so the time of the last write is used, in whole
  // seconds.
  const qint64 changeTimeNs = static_cast<qint64>(status.st_mtime) * 1000000000;
#else
  struct stat status {};
  if (::fstat(handle, &status) != 0) return std::nullopt;
  const qint64 changeTimeNs =
      static_cast<qint64>(status.st_ctim.tv_sec) * 1000000000 + status.st_ctim.tv_nsec;
#endif
  // With a test tick of 1 s, a time of 12,345,678,901 ns is given as 12,000,000,000.
  const qint64 tick = gStampTickForTests.load();
  return FileStamp{static_cast<quint64>(status.st_dev), static_cast<quint64>(status.st_ino),
                   static_cast<qint64>(status.st_size),
                   tick > 0 ? changeTimeNs - changeTimeNs % tick : changeTimeNs};
}

std::optional<QByteArray> ReadFileBytes(const QFileDevice& file, qint64 offset, qint64 count) {
  const int handle = file.handle();
  if (handle < 0 || offset < 0 || count < 0 || count > kLargestCall) return std::nullopt;
  QByteArray bytes(count, Qt::Uninitialized);
  qint64 done = 0;
  while (done < count) {
#ifdef Q_OS_WIN
    if (_lseeki64(handle, offset + done, SEEK_SET) < 0) return std::nullopt;
    const qint64 read = _read(handle, bytes.data() + done, static_cast<unsigned int>(count - done));
#else
    // pread leaves the handle's own position alone, so a read does not move the place of the next
    // write.
    const qint64 read = ::pread(handle, bytes.data() + done, static_cast<size_t>(count - done),
                                static_cast<off_t>(offset + done));
#endif
    if (read < 0 && errno == EINTR) continue;
    if (read < 0) return std::nullopt;
    // The end of the file is no error: the array, made uninitialized, is then cut to the bytes
    // really read.
    if (read == 0) break;
    done += read;
  }
  bytes.truncate(done);
  return bytes;
}

}  // namespace Platform
