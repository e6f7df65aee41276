#pragma once

#include <QString>
#include <QStringList>

namespace OrvikEventManager2 {

class clsSingleEventManager;

// The imports behind the event's drop area: each file goes into the folder
// of the single-event document by its kind. Course-setting text exports and
// IOF XML course data replace the course table file, a file named
// "ScorePoint.csv" the score point tables, and any other file is copied in
// as a table file (csv and txt files land as .dat). Every question and
// failure goes through the prompt; the document reloads itself once after
// the last file.
class clsSingleEventImport {
 public:
  explicit clsSingleEventImport(clsSingleEventManager* document = nullptr) : document_(document) {}
  void setDocument(clsSingleEventManager* document) { document_ = document; }
  clsSingleEventManager* Document() const { return document_; }

  // Each file in order, then one reload.
  void ImportFiles(const QStringList& paths);
  // Decides the file's kind by its name (and a course-setting export by its
  // first line) and runs its import; no reload.
  void ImportFile(const QString& path);
  void ParseScorePointFile(const QString& fileName);

  // The target when no file is there or the user agrees to replace it; empty otherwise.
  static QString ConfirmOverwrite(const QString& target);
  void ImportCourseSettingText(const QString& path);
  void ImportIofCourseFile(const QString& path);
  void ImportTableFile(const QString& path);

 private:
  QString DocumentFile(const QString& name) const;

  clsSingleEventManager* document_;
};

}  // namespace OrvikEventManager2
