#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class QLabel;

namespace OrvikClient2 {

class clsLocalNameData;
class clsLocalSystem;

// Stands on screen while the name database is searched and tells which
// file, or which phase of the cache, is being read; it asks nothing and
// closes itself when the search ends.
class frmLoadNameData : public QWidget {
  Q_OBJECT

 public:
  explicit frmLoadNameData(QWidget* parent = nullptr);

  // Follows the events of the local system's name database from now on.
  void SetLocalSystemObject(clsLocalSystem* localSystem);
  // Shows the text as the information line and repaints it at once.
  void ShowInformation(const QString& text);

  QLabel* TitleLabel() const { return lblTitle_; }
  QLabel* InformationLabel() const { return lblInformation_; }

 private:
  QPointer<clsLocalNameData> mLocalNameData;
  QLabel* lblTitle_;
  QLabel* lblInformation_;
};

}  // namespace OrvikClient2
