/*
 * Translates between the cloud settings in memory and comma-joined record lines of one
 * synchronised channel. The writing methods pass their values to WriteRecord, while the two sync
 * handlers feed incoming lines one by one to ApplyLine, which fills in settings and requests.
 * BindSyncData links both directions, so nothing is sent or received before it is called.
 * mIsChanged tells the handler of additional data whether a batch touched anything, so that it
 * raises Refreshed once or not at all.
 */
#include "client/network/clsCloudData.h"

#include "client/network/CloudRecordKeys.h"
#include "client/network/SyncChannels.h"
#include "client/network/clsSyncData.h"
#include "common/CbasGeneralTime.h"
#include "common/DelimiterTokens.h"
#include "common/basCommonFunctionTextForms.h"
#include "platform/Clock.h"
#include "platform/Format.h"
#include "platform/NumberText.h"

namespace OrvikClient2 {

namespace {

const QString kCloudDataName = QStringLiteral("CLOUD");

namespace Text = Common::basCommonFunction;

const QString kStampPattern = QStringLiteral("yyyy/mm/dd hh:nn:ss");
namespace Keys = CloudRecordKeys;

double ReadStamp(const QString& text) {
  return Text::ParseDateTimeText(text, 0.0);
}

qint32 ReadWholeNumber(const QString& text) {
  return Common::CbasGeneral::RoundHalfUp(Platform::NumberText::LeadingNumber(text));
}

// A value must not split its record: no comma (names travel with theirs
// escaped) and no token that would cut the line or the channel's data.
bool IsRecordField(const QString& text) {
  return !text.contains(QLatin1Char(',')) && !Common::DelimiterTokens::ContainsDelimiterToken(text);
}

bool IsRecordName(const QString& name) {
  return !Common::DelimiterTokens::ContainsDelimiterToken(name);
}

}  // namespace

clsCloudData::clsCloudData(QObject* parent) : QObject(parent) {
  Clear();
}

const QList<clsCloudPrmisnRequest>* clsCloudData::RequestList(const QString& aUserName) const {
  return mRequestUserTable.Find(aUserName);
}

QList<clsCloudPrmisnRequest>* clsCloudData::FindRequestList(const QString& userName) {
  return mRequestUserTable.Find(userName);
}

void clsCloudData::ChangeCloudResultRelease(double aReleaseResult, double aReleaseCourse,
                                            const QString& aReleaseResultLimitKey) {
  // Both records or neither: a release without its key would publish to everybody.
  if (!IsRecordField(aReleaseResultLimitKey)) return;
  WriteRecord(Keys::kReleaseResult,
              {PublicationValueText(aReleaseResult), PublicationValueText(aReleaseCourse)});
  WriteRecord(Keys::kReleaseResultLimitKey, {aReleaseResultLimitKey});
}

void clsCloudData::ChangeCloudOperationRoleModel(OrvikCloudOperationRoleModel aNewModel) {
  WriteRecord(Keys::kOperationRoleModel, {QString::number(static_cast<int>(aNewModel))});
}

void clsCloudData::AnswerCloudPermissionRequest(const QString& aUserName, const QString& aRoleCode,
                                                qint32 aAnswerValue) {
  // The name is checked for tokens only, because EscapeComma takes care of its commas; the role
  // code goes out as it is, so a comma there refuses the whole answer.
  if (!IsRecordName(aUserName) || !IsRecordField(aRoleCode)) return;
  WriteRecord(Keys::kAnswerRequestPermission,
              {Text::EscapeComma(aUserName), aRoleCode, QString::number(aAnswerValue)});
}

void clsCloudData::BindSyncData(clsSyncData* syncData) {
  mSyncData = syncData;
  connect(syncData, &clsSyncData::GotInitData, this, &clsCloudData::OnGotInitData);
  connect(syncData, &clsSyncData::GotAdditionalData, this, &clsCloudData::OnGotAdditionalData);
}

QString clsCloudData::PublicationValueText(double value) {
  if (value > 0) return Platform::Format::Value(value, kStampPattern);
  return QString::number(Common::CbasGeneral::RoundHalfUp(value));
}

double clsCloudData::ReadPublicationValue(const QString& text) {
  // The sign is taken off first and put back at the end: "-2" is read as 2 and returned as -2,
  // while a text that is no plain number takes the value from ReadStamp.
  const bool negative = text.startsWith(QLatin1Char('-'));
  const QString body = negative ? text.mid(1) : text;
  // The stamp is read at its fixed places, so it reads back in every locale.
  const double value = Platform::NumberText::ToNumber(body).value_or(ReadStamp(body));
  return negative ? -value : value;
}

void clsCloudData::Clear() {
  mReleaseResultToPublicDate = 0.0;
  mReleaseCourseToPublicDate = 0.0;
  mReleaseLimitKey.clear();
  mReleaseLimitLastKey.clear();
  mOperationRoleModel = OrvikCloudOperationRoleModel::ocormNone;
  mRequestUserTable.Clear();
  mIsChanged = false;
}

void clsCloudData::OnGotInitData(const QStringList& lines) {
  // Initial data replaces everything, the last limit key included; without this, replayed lines
  // would append each request to the user's list a second time.
  Clear();
  for (const QString& line : lines) ApplyLine(line);
  emit Refreshed();
  mIsChanged = false;
}

void clsCloudData::OnGotAdditionalData(const QStringList& lines) {
  mIsChanged = false;
  for (const QString& line : lines) ApplyLine(line);
  if (!mIsChanged) return;
  emit Refreshed();
  mIsChanged = false;
}

void clsCloudData::ApplyLine(const QString& line) {
  // Field 0 is the stamp, field 1 the key, and the values start at 2, the order in which
  // WriteRecord joins them. value() gives an empty string past the end, so a short line cannot
  // index out of range.
  const QStringList fields = SyncChannels::Fields(SyncChannels::Of(kCloudDataName), line);
  const QString key = fields.value(1);
  if (key == Keys::kReleaseResult) {
    mReleaseResultToPublicDate = ReadPublicationValue(fields.value(2));
    mReleaseCourseToPublicDate = ReadPublicationValue(fields.value(3));
  } else if (key == Keys::kOperationRoleModel) {
    mOperationRoleModel =
        static_cast<OrvikCloudOperationRoleModel>(ReadWholeNumber(fields.value(2)));
  } else if (key == Keys::kRequestPermission) {
    clsCloudPrmisnRequest request;
    request.RequestedDate = ReadStamp(fields.value(0));
    request.UserName = fields.value(2);
    request.RoleCode = fields.value(3);
    request.RoleName = fields.value(4);
    QList<clsCloudPrmisnRequest>* list = FindRequestList(request.UserName);
    if (list == nullptr) {
      mRequestUserTable.Add({}, request.UserName);
      list = &mRequestUserTable.Item(mRequestUserTable.Count());
    }
    list->append(request);
    mIsChanged = true;
    // Sent while the batch is still being applied, before its Refreshed, and for requests in
    // initial data too. A directly connected slot therefore sees AnswerValue 0 even when a later
    // line of the batch holds the answer.
    emit PermissionRequested(list->last());
    return;
  } else if (key == Keys::kAnswerRequestPermission) {
    if (QList<clsCloudPrmisnRequest>* list = FindRequestList(fields.value(2))) {
      const QString roleCode = fields.value(3);
      // Searched from the end, so the answer lands on the latest request for that role: with
      // requests for roles A, B and A, an answer for A goes to index 2 and index 0 stays as it
      // was.
      for (qsizetype i = list->size() - 1; i >= 0; --i) {
        clsCloudPrmisnRequest& request = (*list)[i];
        if (request.RoleCode != roleCode) continue;
        request.AnswerDate = ReadStamp(fields.value(0));
        request.AnswerValue = ReadWholeNumber(fields.value(4));
        break;
      }
    }
  } else if (key == Keys::kReleaseResultLimitKey) {
    mReleaseLimitKey = fields.value(2);
    if (!mReleaseLimitKey.isEmpty()) mReleaseLimitLastKey = mReleaseLimitKey;
  } else {
    // An unknown key returns before the mark is set, so additional data holding nothing else
    // raises no Refreshed.
    return;
  }
  mIsChanged = true;
}

void clsCloudData::WriteRecord(const QString& key, const QStringList& values) {
  // The QPointer is null before binding and again once the sync object is destroyed; the record is
  // then dropped without notice.
  if (mSyncData.isNull()) return;
  const QString stamp = Platform::Format::Value(Platform::Clock::Current().Now(), kStampPattern);
  mSyncData->AddData(stamp + QLatin1Char(',') + key + QLatin1Char(',') +
                     values.join(QLatin1Char(',')));
}

}  // namespace OrvikClient2
