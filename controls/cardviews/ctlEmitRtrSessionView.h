#pragma once

#include <QMetaObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>
#include <array>
#include <memory>

#include "controls/shell/ModelGridTable.h"

class QLabel;

namespace OrvikClient2 {
class clsClientSystem;
class clsEmitRtrData;
class clsEmitRtrSession;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

class ModelGrid;
class ModelGridTable;

// One radio recorder session as five grids, newest first: its packages, its
// start and finish times, and beneath each of those the times no runner
// took. A monitor only: it changes nothing. Every refresh rebuilds all five
// grids from the session's tables.
class ctlEmitRtrSessionView : public QWidget {
  Q_OBJECT

 public:
  explicit ctlEmitRtrSessionView(QWidget* parent = nullptr);
  ~ctlEmitRtrSessionView() override;

  // The radio session store of the client system; nullptr without one.
  static OrvikClient2::clsEmitRtrData* SessionStoreOf(OrvikClient2::clsClientSystem* clientSystem);

  Q_INVOKABLE void DataSet(OrvikClient2::clsClientSystem* clientSystem, const QString& objectId);
  // Shows that session; an empty or unknown one hides the content.
  void setObjectId(const QString& objectId);
  const QString& ObjectId() const { return objectId_; }
  // The session of the id; nullptr for none or before DataSet.
  std::shared_ptr<OrvikClient2::clsEmitRtrSession> Session() const;

  // The grids in their order: packages, start and finish times, the
  // untaken start and finish times.
  enum SessionGrid { kPackages, kStartList, kFinishList, kUnattendedStart, kUnattendedFinish };
  static constexpr int kSessionGrids = 5;

  QWidget* ContentPanel() const { return picSession_; }
  ModelGrid* Grid(SessionGrid grid) const { return grids_[grid]; }
  const ModelGridTable& Table(SessionGrid grid) const { return *tables_[grid]; }

 private:
  struct SessionGridNames {
    const char* grid;
    const char* caption;
    const char* captionKey;
  };
  // A grid with its caption label above it, placed in twips.
  void AddGrid(SessionGrid grid, const SessionGridNames& names, const QRect& twips);
  // Shows `rows`, newest first, with the top one selected.
  void FillGrid(SessionGrid grid, QList<QStringList> rows,
                QHash<int, ModelGridTable::RowLook> looks = {});
  void RefreshControl();
  void OnSessionRefreshed(const QString& objectId);

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QPointer<OrvikClient2::clsEmitRtrData> emitRtrData_;
  QMetaObject::Connection refreshConnection_;
  QString objectId_;

  QWidget* picSession_;
  std::array<ModelGrid*, kSessionGrids> grids_{};
  std::array<ModelGridTable*, kSessionGrids> tables_{};
};

}  // namespace OrvikClientCtrl2
