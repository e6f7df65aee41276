#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <QStringList>

namespace OrvikClient2 {

class clsDataSystem;
class clsRunnerData;

// The competitors a start-number search found, one line each: class, start
// number "(000)", first name and first club. A line is written when a view
// asks for it, so a search that finds thousands of competitors fills its
// list in the time of the search; a competitor gone since shows an empty line.
class StartNumberSearchList : public QAbstractListModel {
  Q_OBJECT

 public:
  explicit StartNumberSearchList(QObject* parent = nullptr);

  void SetObjectIds(const clsDataSystem* dataSystem, QStringList objectIds);
  const QStringList& ObjectIds() const { return objectIds_; }
  static QString LineText(const clsRunnerData& runner);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

 private:
  QPointer<const clsDataSystem> dataSystem_;
  QStringList objectIds_;
};

}  // namespace OrvikClient2
