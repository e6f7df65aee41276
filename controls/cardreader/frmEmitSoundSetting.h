#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class QButtonGroup;
class QLineEdit;
class QPushButton;

namespace OrvikClient2 {
class clsClientSystem;
}

namespace OrvikClientCtrl2 {

// The reading desk's result sounds: for each case the card manager tells
// apart (normal, penalty, late start, direct entry, card memo) the sound it
// plays, and the card memos that sound. The settings are the card manager's:
// the dialog fills from it and OK hands every choice back in one message of
// this computer's personal data. Not connected, it shows nothing; a
// disconnection closes it unapplied.
class frmEmitSoundSetting : public QWidget {
  Q_OBJECT

 public:
  // The cases top down, each with its file box index.
  struct SoundCase {
    int caseNumber;
    int fileIndex;
    const char* labelKey;
    const char* testButton;
  };
  static const QList<SoundCase>& Cases();
  static const SoundCase& CaseOf(int caseNumber);

  explicit frmEmitSoundSetting(QWidget* parent = nullptr);

  void DataSet(OrvikClient2::clsClientSystem* ClientSystemObject);

  QWidget* MainArea() const { return picMain_; }
  QButtonGroup* SoundTypeGroup(int caseNumber) const;
  QLineEdit* FileBox(int fileIndex) const { return txtFolder_.value(fileIndex); }
  QPushButton* BrowseButton(int fileIndex) const { return cmdRefer_.value(fileIndex); }
  QLineEdit* CardMemoBox() const { return txtCardMemo_; }
  QPushButton* OkButton() const { return cmdOK_; }
  QPushButton* CancelButton() const { return cmdCancel_; }

 private:
  void Build();
  void Browse(int fileIndex);
  void TestPlay(int caseNumber);
  void Apply();

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QWidget* picMain_;
  QList<QButtonGroup*> groups_;  // by case number - 1
  QList<QLineEdit*> txtFolder_;  // by file box index
  QList<QPushButton*> cmdRefer_;
  QLineEdit* txtCardMemo_;
  QPushButton* cmdOK_;
  QPushButton* cmdCancel_;
};

}  // namespace OrvikClientCtrl2
