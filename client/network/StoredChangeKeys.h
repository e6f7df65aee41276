#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

namespace OrvikClient2 {

// The record keys the root's change journal holds. A node sends a record
// again under its own key when it never saw its echo, and the first copy may
// still be on its way to it: the root stores and relays such a record once.
// The keys are those of the present journal: when it is replaced as a whole
// they are learnt again from the new content, so that a journal replayed into
// a fresh root still applies and a record file imported twice applies once.
class StoredChangeKeys {
 public:
  // Forgets every key and learns those of `lines`.
  void Rebuild(const QStringList& lines);
  // The lines of `joinedLines` (joined by the line token) whose keys are not
  // held and not met earlier in the same text, joined again; the text as it
  // stands when none is dropped. The keys are not taken yet.
  QString NewLines(const QString& joinedLines) const;
  // Takes the keys of lines that were stored.
  void Hold(const QString& joinedLines);
  // Lets go of the keys of lines taken back, so that they are stored when sent again.
  void Forget(const QString& joinedLines);
  qsizetype Count() const { return keys_.size(); }

 private:
  void HoldLine(const QString& line);

  QSet<QString> keys_;
};

}  // namespace OrvikClient2
