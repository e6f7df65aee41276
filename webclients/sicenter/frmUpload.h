#pragma once

#include <QDialog>
#include <QStringList>
#include <memory>

#include "platform/Timer.h"
#include "webclients/sicenter/basSICenter2.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTemporaryDir;

namespace OrvikSICenter2 {

// Hands an event's upload to the outside script beside the program and tells
// the operator what the web service answered. The script works in a folder of
// this user's alone, made for each upload and removed after it, so nobody
// else can plant or read its answer.
class frmUpload : public QDialog {
  Q_OBJECT

 public:
  // The check file is looked for twice a second, at most 60 times.
  static constexpr qint64 kPollMs = 500;
  static constexpr int kPollCount = 60;

  // `scriptFolder`: where the upload script lies (the program's folder).
  explicit frmUpload(const QString& scriptFolder, QWidget* parent = nullptr);
  ~frmUpload() override;

  // Takes the program's arguments, each as it received it; with arguments
  // missing it says so and closes. False when it closed.
  bool Initialise(const QStringList& arguments);

  bool IsUploading() const { return work_ != nullptr; }
  QLineEdit* TokenBox() const { return txtAccessToken_; }
  QPushButton* UploadButton() const { return cmdUpload_; }
  QPushButton* CancelButton() const { return cmdCancel_; }
  QLabel* EventIdLabel() const { return lblEventId_; }
  QLabel* InfoLabel() const { return lblInfo_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Upload();
  void Poll();
  void ReadResult();
  void ShowMessage(const QString& text);

  QString scriptFolder_;
  basSICenter2::UploadArguments arguments_;
  std::unique_ptr<QTemporaryDir> work_;
  int polls_ = 0;
  Platform::Timer timPoll_;

  QLabel* lblEventId_;
  QLineEdit* txtAccessToken_;
  QLabel* lblHelp_;
  QLabel* lblInfo_;
  QPushButton* cmdUpload_;
  QPushButton* cmdCancel_;
};

}  // namespace OrvikSICenter2
