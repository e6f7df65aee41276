#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>

// What every fuzz target needs once per process: a headless Qt application, a
// temporary home and the English texts; and the ways targets read their input.
namespace OrvikFuzz {

// Sets the process up on the first call; later calls do nothing.
void Init();

QByteArray Bytes(const uint8_t* data, size_t size);
// The input as text: UTF-16LE after a byte-order mark, else UTF-8.
QString Text(const uint8_t* data, size_t size);
// The input as lines of text (LF, CR LF or CR end a line).
QStringList Lines(const uint8_t* data, size_t size);
// A fresh file of the process's scratch folder holding the bytes; its path.
QString WriteScratchFile(const QString& name, const QByteArray& bytes);
// The scratch folder, emptied.
QString EmptyScratchFolder();

}  // namespace OrvikFuzz
