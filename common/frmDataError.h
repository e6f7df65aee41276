#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace Common {

// What the data error window needs of the network system: whether errors
// leave the program running, how to disconnect and which window to close.
class DataErrorNetworkSystem {
 public:
  virtual ~DataErrorNetworkSystem() = default;
  virtual bool NoUnloadWhenError() const = 0;
  virtual void NormalDisconnect() = 0;
  virtual QWidget* MainFormObject() const = 0;
};

// Tells the operator that lines of the event's table files failed to load
// and lists them. Closing it disconnects and offers to close the program,
// unless the network system keeps running on errors. Deletes itself when closed.
class frmDataError : public QDialog {
  Q_OBJECT

 public:
  // Lines shown before the list is cut with "...".
  static constexpr int kMaxShownLines = 20;

  explicit frmDataError(QWidget* parent = nullptr);

  void ShowErrorList(const QStringList& errorLines);
  // The text the window shows: the first lines, each followed by `lineEnd`,
  // then `cutLine` when there are more.
  static QString ErrorListText(const QStringList& errorLines,
                               const QString& lineEnd = QStringLiteral("\n"),
                               const QString& cutLine = QStringLiteral("..."));
  // Not owned; may be none. It must outlive the window.
  void SetNetworkSystem(DataErrorNetworkSystem* networkSystem);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // Disconnects and offers to close the program, as closing asks.
  void DisconnectAndAsk();

  QLabel* lblNeedRestart_;
  QPlainTextEdit* txtDataError_;
  QPushButton* cmdClose_;
  DataErrorNetworkSystem* networkSystem_ = nullptr;
};

}  // namespace Common
