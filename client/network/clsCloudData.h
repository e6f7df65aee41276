#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "client/network/OrvikCloudOperationRoleModel.h"
#include "client/network/clsCloudPrmisnRequest.h"
#include "platform/KeyedCollection.h"

namespace OrvikClient2 {

class clsSyncData;

// The event's cloud settings: whether results (and with them splits and
// course patterns) are published through the cloud service, the key of a
// limited publication, the role model, and the cloud users' role requests
// with their answers. Every change is one record line of the synchronised
// data "CLOUD"; the object never changes its own state when it writes one,
// it follows the records as the root relays them, like every other node.
class clsCloudData : public QObject {
  Q_OBJECT

 public:
  using RequestTable = Platform::KeyedCollection<QList<clsCloudPrmisnRequest>>;

  explicit clsCloudData(QObject* parent = nullptr);

  // -1 not published; -2 published (to everybody unless limited by
  // ReleaseLimitKey); a positive value is a date and time, kept as given.
  double ReleaseResultToPublicDate() const { return mReleaseResultToPublicDate; }
  // -2 published with the results, -1 not published, or a date and time.
  double ReleaseCourseToPublicDate() const { return mReleaseCourseToPublicDate; }
  OrvikCloudOperationRoleModel OperationRoleModel() const { return mOperationRoleModel; }
  // The live table: every user's requests in the order applied, keyed by user name.
  const RequestTable& RequestUserTable() const { return mRequestUserTable; }
  QString ReleaseLimitKey() const { return mReleaseLimitKey; }
  // The last non-empty limit key, so that a release window can offer it again.
  QString ReleaseLimitLastKey() const { return mReleaseLimitLastKey; }
  // That user's requests; nullptr when the user has none.
  const QList<clsCloudPrmisnRequest>* RequestList(const QString& aUserName) const;

  void ChangeCloudResultRelease(double aReleaseResult, double aReleaseCourse,
                                const QString& aReleaseResultLimitKey);
  void ChangeCloudOperationRoleModel(OrvikCloudOperationRoleModel aNewModel);
  void AnswerCloudPermissionRequest(const QString& aUserName, const QString& aRoleCode,
                                    qint32 aAnswerValue);

  // For the network system: the synchronised data "CLOUD", bound once.
  void BindSyncData(clsSyncData* syncData);

  // The record fields of a publication value: a date and time when positive,
  // else the value as a whole number ("-2", "-1", "0").
  static QString PublicationValueText(double value);
  static double ReadPublicationValue(const QString& text);

 signals:
  void Refreshed();
  void PermissionRequested(const OrvikClient2::clsCloudPrmisnRequest& aRequest);

 private:
  void Clear();
  void OnGotInitData(const QStringList& lines);
  void OnGotAdditionalData(const QStringList& lines);
  void ApplyLine(const QString& line);
  // One line: time stamp, key and values, joined by commas. The callers
  // refuse values that would split the line or the channel's data.
  void WriteRecord(const QString& key, const QStringList& values);
  QList<clsCloudPrmisnRequest>* FindRequestList(const QString& userName);

  QPointer<clsSyncData> mSyncData;
  double mReleaseResultToPublicDate = 0.0;
  double mReleaseCourseToPublicDate = 0.0;
  QString mReleaseLimitKey;
  QString mReleaseLimitLastKey;
  OrvikCloudOperationRoleModel mOperationRoleModel = OrvikCloudOperationRoleModel::ocormNone;
  RequestTable mRequestUserTable;
  bool mIsChanged = false;
};

}  // namespace OrvikClient2
