#pragma once

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "screen/clsScreenApproachManager.h"
#include "screen/clsScreenContents.h"
#include "screen/clsScreenRealTimeManager.h"
#include "screen/clsScreenResultManager.h"
#include "screen/clsScreenStartManager.h"

namespace OrvikClient2 {
class clsClientSystem;
class clsNetworkData;
class clsRequest;
}  // namespace OrvikClient2

namespace OrvikScreen2 {

class clsScreenStatus;

using SharedScreenPage = std::shared_ptr<const clsScreenContents>;

// The screen node: this screen's settings, the answers to the screen
// requests of the event network, the notices to the controllers, and the
// next page of the current mode. The settings live in memory only.
class clsScreenReply : public QObject {
  Q_OBJECT

 public:
  static constexpr int kDefaultInterval = 10;
  static constexpr float kClockInterval = 0.05F;
  // The line counts the older comma form gives the live pages.
  static constexpr int kCommaFormRealTimeLines = 6;
  static constexpr int kCommaFormApproachLines = 12;

  explicit clsScreenReply(QObject* parent = nullptr);
  ~clsScreenReply() override;

  int ScreenMode() const { return mode_; }
  const std::optional<QStringList>& SelectedClassIdList() const { return classIds_; }
  const std::optional<QStringList>& SelectedInterPointIdList() const { return pointIds_; }
  QString HtmlFileName() const { return htmlFileName_; }
  QString ControlAddress() const { return controlAddress_; }
  bool LimitOnePageByClass() const { return limitOnePage_; }
  // The real-time page source, whose queue the tests read.
  const clsScreenRealTimeManager& RealTimeManager() const { return realTime_; }
  void setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem);
  // Raises ContentsCommandReceived with the next page (later in the remote mode).
  void RequestNextContentsByTimer();
  // A local settings change, handled as a "ScreenChangeMode2" request.
  void ChangeMode(const clsScreenStatus& status);
  // Seconds; a twentieth in the clock mode.
  float ContentsInterval() const;
  int ContentsLineSize() const { return lineSize_; }
  QString ContentsFolder() const { return contentsFolder_; }
  // The .html and .htm files directly in the contents folder.
  QStringList ContentsFolderHtmlFileList() const;

 signals:
  // None shows the no-data page.
  void ContentsCommandReceived(OrvikScreen2::SharedScreenPage screenContents);
  void IntervalCommandReceived(int newInterval);
  void StepPageRequested();
  void ModeChanged();

 private:
  void OnDataRequested(const QString& targetValue, const QString& optionValue, QString& answerValue);
  void TakeSettingsText(const QString& settingsText);
  void TakeCommaForm(const QString& commaForm);
  void SetInterval(const QString& optionValue);
  // The real-time pages collect arrivals in their mode only.
  void RestartPagers(int realTimeLines, int approachLines);
  void NotifyControllers(const QString& target, const QString& optionValue);
  QString CurrentSettingsText() const;
  SharedScreenPage HtmlPage() const;
  void RemoteStep();
  void OnRemoteAnswered(const QString& answer);

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QPointer<OrvikClient2::clsNetworkData> link_;
  QList<QMetaObject::Connection> linkConnections_;
  int mode_ = 1;
  int interval_ = kDefaultInterval;
  int lineSize_ = 6;
  QString controlAddress_;
  std::optional<QStringList> classIds_;
  std::optional<QStringList> pointIds_;
  QString htmlFileName_;
  bool limitOnePage_ = false;
  SharedScreenPage clockPage_;
  QString contentsFolder_;
  clsScreenResultManager resultPager_;
  clsScreenStartManager startPager_;
  clsScreenRealTimeManager realTime_;
  clsScreenApproachManager approach_;
  std::unique_ptr<OrvikClient2::clsRequest> remoteRequest_;
};

}  // namespace OrvikScreen2
