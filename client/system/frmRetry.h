#pragma once

#include <QDialog>
#include <QPointer>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace Platform {
class Timer;
}

namespace OrvikClient2 {

class clsChangesData;

// Shown when the link is up again while change records this node sent have
// not come back from the root: it lists them and sends them again when the
// user says so or, without an answer, after a ten-second countdown; Away
// gives them up. Closed otherwise (its close box, Escape, its owner gone),
// it keeps them for the next connection and has this node go offline.
// Deletes itself when closed.
class frmRetry : public QDialog {
  Q_OBJECT

 public:
  // The countdown starts at once.
  explicit frmRetry(QWidget* parent = nullptr);
  ~frmRetry() override;

  // The journal whose wait list is shown (not owned; it may go first).
  void SetChangesDataObject(clsChangesData* changesData);

  // Records listed in full; any further ones become a line "...".
  static constexpr int kListedRecords = 20;

 protected:
  // The close box and Escape end here too.
  void reject() override;

 private:
  void OnTick();
  void OnRetry();
  void OnAway();
  // Ended without Retry or Away.
  void KeepRecords();

  QPlainTextEdit* txtRecords_;
  QLabel* lblCountdown_;
  QPushButton* cmdRetry_;
  QPushButton* cmdAway_;
  Platform::Timer* timer_;
  QPointer<clsChangesData> changesData_;
  int countdown_ = 10;
};

}  // namespace OrvikClient2
