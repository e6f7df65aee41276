#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <optional>

class QFileDevice;

namespace Platform {

// What came of a write that must reach an open file whole.
struct WholeWrite {
  bool written = false;
  // The file's disk has no room for the bytes: it is full, the user's quota
  // is used up, or the file is as large as its file system allows.
  bool noRoom = false;
  // The system's words for the failure.
  QString reason;
};

// Writes the bytes to the open file in one go, straight to the system: the
// file must be open Unbuffered, so that no byte waits in a buffer of the
// device to reach the file later, behind whatever is written next. A write
// that failed may have left part of the bytes in the file.
WholeWrite WriteWhole(QFileDevice& file, const QByteArray& bytes);

// Cuts the open file to `size` bytes; false when the system refused.
bool CutFile(QFileDevice& file, qint64 size);

// The open file's length as its system sees it now (not as the device last
// knew it), or nullopt when it cannot be told.
std::optional<qint64> FileLength(const QFileDevice& file);

// The `count` bytes of the open file from `offset` on, fewer at its end, or
// nullopt when they cannot be read. The file must be open for reading.
std::optional<QByteArray> ReadFileBytes(const QFileDevice& file, qint64 offset, qint64 count);

}  // namespace Platform
