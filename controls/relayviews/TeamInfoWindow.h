#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <optional>

#include "controls/edit/clsTeamDnsMarking.h"
#include "controls/relayviews/MergeGridTable.h"

class QCloseEvent;
class QLabel;
class QPushButton;

namespace OrvikClient2 {
class clsClientSystem;
class clsDataSystem;
class clsLockData;
class clsRunnerData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

class MergeGrid;

// What the information windows of a relay team and of a team of individual
// runners share: the team's fields, a grid of its member members, the change
// buttons shown while connected and enabled while no node holds the team's
// lock, the marking of the whole team as not started, and the member's
// window opened from its row. Each window says how it finds its team, what
// its first grid column shows and what its second change button does.
class TeamInfoWindow : public QWidget {
  Q_OBJECT

 public:
  ~TeamInfoWindow() override;

  Q_INVOKABLE void DataSet(OrvikClient2::clsClientSystem* clientSystem, const QString& objectId);
  QString ObjectId() const { return objectId_; }

  QWidget* MainPanel() const { return picMain_; }
  QPushButton* ChangeButton(int index) const { return cmdChange_[index]; }
  QPushButton* CloseButton() const { return cmdClose_; }
  QWidget* DnsLockPanel() const { return picDnsLock_; }
  QLabel* DnsWaitLabel() const { return lblDnsWait_; }
  QPushButton* DnsCancelButton() const { return cmdDnsCancel_; }
  MergeGrid* OrderGrid() const { return grdOrder_; }
  const MergeGridTable& OrderTable() const { return *order_; }
  QString LabelText(const char* name) const;

  // Opens the member's window for a row of the grid (1 = the first slot).
  void OpenMemberOfRow(int row);

 protected:
  // The team as the window shows it.
  struct ShownTeam {
    QString number;  // two digits at least
    QString name;
    QString country;
    QString className;
    QString rank;
    QString memo;
    QString status;
    QString result;
    // Every member slot in order; nullptr for an empty one.
    QList<const OrvikClient2::clsRunnerData*> members;
    int finishedMemberCount = 0;
  };

  // `windowName`: the window's class name, under which open windows of its
  // kind cascade; `teamNameLabel`: the object name of the team name label;
  // `leadingColumns`: the grid's slot and name columns; `secondChangeKey`:
  // the caption of the second change button, none for a window without one.
  TeamInfoWindow(const QString& windowName, const char* teamNameLabel,
                 const QList<MergeGridTable::HeadedColumn>& leadingColumns,
                 const char* secondChangeKey, QWidget* parent);

  // The team of the object identity now; nothing when it is not known.
  virtual std::optional<ShownTeam> FindTeam() const = 0;
  // The first grid column of a member slot (from 1).
  virtual QString FirstColumnText(int slot, const OrvikClient2::clsRunnerData* member) const = 0;
  // What the second change button does.
  virtual void OpenSecondChange() = 0;
  // Shows what the window shows beyond the common fields; the team is known.
  virtual void ShowMore() {}
  // The window closes after every marking, also of a team with finishes.
  void SetClosesAfterEveryMarking() { closesAfterEveryMarking_ = true; }

  OrvikClient2::clsClientSystem* ClientSystem() const;
  OrvikClient2::clsDataSystem* DataSystem() const;
  QLabel* NewLabel(const char* name);
  // Twips: the row under the team's fields, free for a window's own line,
  // the width of the grid, and the top of the button row.
  static int ExtraRowTop();
  int ContentWidth() const;
  static int ButtonTop();
  // Pixels: the first free place right of the change buttons.
  int RightOfChangeButtons() const;

  void closeEvent(QCloseEvent* event) override;

 private:
  void Load(const char* secondChangeKey);
  void RefreshChangeButtons();
  void ShowTeam();
  void FillOrderGrid(const ShownTeam& team);
  void MarkNotStarted();
  void ShowDnsState();
  void Release();

  const QString windowName_;
  const QString teamNameLabel_;
  const QList<MergeGridTable::HeadedColumn> columns_;
  int gridWidth_ = 0;
  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QPointer<OrvikClient2::clsDataSystem> dataSystem_;
  QPointer<OrvikClient2::clsLockData> lockData_;
  QString objectId_;
  clsTeamDnsMarking marking_;
  bool hasSecondChange_ = true;
  bool closesAfterEveryMarking_ = false;

  QWidget* picMain_;
  QPushButton* cmdChange_[2];
  QPushButton* cmdClose_;
  MergeGridTable* order_;
  MergeGrid* grdOrder_;
  QWidget* picDnsLock_;
  QLabel* lblDnsWait_;
  QPushButton* cmdDnsCancel_;
};

}  // namespace OrvikClientCtrl2
