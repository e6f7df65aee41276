#pragma once

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QUrl>
#include <QWidget>
#include <QString>
#include <QStringList>

#include "common/CbasGeneralFiles.h"

namespace OrvikEventManager2::ImportTest {

// Writes the text as UTF-16 with its byte-order mark, as the event's files are.
inline bool WriteUnicodeFile(const QString& path, const QString& text) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  QByteArray bytes("\xff\xfe", 2);
  bytes.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
  return file.write(bytes) == bytes.size();
}

inline bool WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

inline QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The lines of a file as the common reader sees them, without a last empty line.
inline QStringList FileLines(const QString& path) {
  QStringList lines = Common::CbasGeneral::ReadTextLines(path).value_or(QStringList());
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

// Drags the files over the widget and drops them there, as the file browser
// does; the drop action the widget chose.
inline Qt::DropAction DropFilesOn(QWidget& widget, const QStringList& paths) {
  QMimeData data;
  QList<QUrl> urls;
  for (const QString& path : paths) urls << QUrl::fromLocalFile(path);
  data.setUrls(urls);
  const QPoint inside(20, 10);
  QDragEnterEvent enter(inside, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                        Qt::NoModifier);
  QCoreApplication::sendEvent(&widget, &enter);
  if (!enter.isAccepted() || enter.dropAction() != Qt::CopyAction) return Qt::IgnoreAction;
  QDropEvent drop(QPointF(inside), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                  Qt::NoModifier);
  QCoreApplication::sendEvent(&widget, &drop);
  return drop.dropAction();
}

}  // namespace OrvikEventManager2::ImportTest
