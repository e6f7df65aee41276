/*
 * Holds one screen's settings and turns them into pages. Network requests enter at
 * OnDataRequested, which answers with the settings or changes them; a new mode setting restarts
 * the pagers, then informs the controllers, then raises ModeChanged. Each call of
 * RequestNextContentsByTimer picks the page source by mode_ and sends the page out through
 * ContentsCommandReceived. The remote mode needs two steps, since RemoteStep only sends a request
 * and OnRemoteAnswered raises the page later. setClientSystemObject has to run before the network,
 * the pagers and the HTML folder can be used.
 */
#include "screen/clsScreenReply.h"

#include <QDir>

#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/network/clsNetworkTreeData.h"
#include "client/network/clsNetworkTreeItem.h"
#include "client/network/clsRequest.h"
#include "client/system/clsClientSystem.h"
#include "common/CbasGeneralFiles.h"
#include "common/CbasWinAPI.h"
#include "common/DelimiterTokens.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"
#include "screen/basScreenConst.h"
#include "screen/clsScreenStatus.h"

namespace OrvikScreen2 {

namespace {
constexpr int kDocumentsFolder = 5;
const QString kContentsFolderName = QStringLiteral("Orvik2/ScreenContents");
}  // namespace

clsScreenReply::clsScreenReply(QObject* parent) : QObject(parent) {
  // Built once and shared by all clock steps, which come about twenty times a second at an
  // interval of 0.05.
  auto clock = std::make_shared<clsScreenContents>();
  clock->InitByClock();
  clockPage_ = clock;
  connect(&realTime_, &clsScreenRealTimeManager::StepPageRequested, this, &clsScreenReply::StepPageRequested);
  // RestartPagers deactivates the real-time source outside its mode but has no such call for this
  // one, so the mode is checked here before a step is passed on.
  connect(&approach_, &clsScreenApproachManager::StepPageRequested, this, [this] {
    if (mode_ == basScreenConst::kApproaching) emit StepPageRequested();
  });
}

// Cut before the members go, so that no request reaches a half-destroyed object through the
// captured this.
clsScreenReply::~clsScreenReply() {
  for (const auto& connection : linkConnections_) disconnect(connection);
}

void clsScreenReply::setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem) {
  // Without this, a second call with the same client system would leave two connections and handle
  // each request twice.
  for (const auto& connection : linkConnections_) disconnect(connection);
  linkConnections_.clear();
  clientSystem_ = clientSystem;
  // A null client system or network leaves link_ null: the node then answers no requests, sends no
  // notices and gets no remote pages.
  OrvikClient2::clsNetworkSystem* network =
      clientSystem != nullptr ? clientSystem->NetworkSystemObject() : nullptr;
  link_ = network != nullptr ? network->NetworkDataObject() : nullptr;
  if (link_ != nullptr) {
    // The answer travels back through the reference, so OnDataRequested has to fill it before it
    // returns.
    linkConnections_ << connect(link_, &OrvikClient2::clsNetworkData::DataRequested, this,
                                [this](const QString& target, const QString& option, const QString&,
                                       QString& answer) { OnDataRequested(target, option, answer); });
    linkConnections_ << connect(link_, &OrvikClient2::clsNetworkData::ReplyFunctionInvestigated,
                                this, [](QStringList& functions) {
                                  functions << basScreenConst::kScreenReplyFunction;
                                });
  }
  resultPager_.setClientSystemObject(clientSystem);
  startPager_.setClientSystemObject(clientSystem);
  realTime_.setClientSystemObject(clientSystem);
  realTime_.setContentsInterval(interval_);
  approach_.setClientSystemObject(clientSystem);
  contentsFolder_ = Common::CbasGeneral::AddPathSeparator(
                        Common::CbasWinAPI::GetSpecialFolder(0, kDocumentsFolder)) +
                    kContentsFolderName;
  Common::CbasGeneral::CreateFolders(contentsFolder_);
}

float clsScreenReply::ContentsInterval() const {
  return mode_ == basScreenConst::kClock ? kClockInterval : static_cast<float>(interval_);
}

// Empty until setClientSystemObject has set the folder. The folder is read anew on each call, so
// added or removed files count at once.
QStringList clsScreenReply::ContentsFolderHtmlFileList() const {
  QStringList names;
  if (contentsFolder_.isEmpty()) return names;
  for (const QString& name : Common::CbasGeneral::GetFileList(contentsFolder_, false, false)) {
    const QString extension = Common::CbasGeneral::GetExtension(name);
    if (extension == QLatin1String("html") || extension == QLatin1String("htm")) names << name;
  }
  return names;
}

// Targets ending in 2 use the full settings text, the same names without it the shorter comma
// form. Commands clear the answer and queries fill it; an unknown target leaves it untouched.
void clsScreenReply::OnDataRequested(const QString& targetValue, const QString& optionValue,
                                     QString& answerValue) {
  if (targetValue == QLatin1String("ScreenChangeMode2")) {
    TakeSettingsText(optionValue);
    answerValue.clear();
  } else if (targetValue == QLatin1String("ScreenChangeMode")) {
    TakeCommaForm(optionValue);
    answerValue.clear();
  } else if (targetValue == QLatin1String("ScreenCurrentMode2")) {
    answerValue = CurrentSettingsText();
  } else if (targetValue == QLatin1String("ScreenCurrentMode")) {
    answerValue = clsScreenStatus::EncodeCommaForm(mode_, controlAddress_, classIds_);
  } else if (targetValue == QLatin1String("ScreenInterval")) {
    SetInterval(optionValue);
    answerValue.clear();
  } else if (targetValue == QLatin1String("ScreenStepPage")) {
    answerValue.clear();
    emit StepPageRequested();
  } else if (targetValue == QLatin1String("HtmlFileList")) {
    answerValue = ContentsFolderHtmlFileList().join(
        Common::DelimiterTokens::kResultScreenStatusDelimiter);
  }
}

// Encoding first sends a local change through the same range checks, pager restart and notices as
// one from the network.
void clsScreenReply::ChangeMode(const clsScreenStatus& status) { TakeSettingsText(status.Encode()); }

// Mode, address, classes and points are replaced outright, while an interval or line size out of
// range keeps the present one. With 10 in force, 90 seconds leaves 10, and 12.5 becomes 12 because
// halves round to the even number.
void clsScreenReply::TakeSettingsText(const QString& settingsText) {
  clsScreenStatus status;
  status.Decode(settingsText);
  mode_ = status.ScreenMode;
  controlAddress_ = status.ControlAddress;
  classIds_ = status.SelectedClassIdList;
  pointIds_ = status.SelectedInterPointIdList;
  if (status.ContentsInterval >= 1 && status.ContentsInterval <= 60)
    interval_ = Platform::Rounding::ToLongHalfEven(status.ContentsInterval).value_or(interval_);
  if (status.ContentsLineSize >= 3 && status.ContentsLineSize <= basScreenConst::kMaxLineSize)
    lineSize_ = status.ContentsLineSize;
  // Other modes leave the stored file name as it was.
  if (mode_ == basScreenConst::kHtml) htmlFileName_ = status.HtmlFileName;
  limitOnePage_ = status.LimitOnePageByClass;
  RestartPagers(lineSize_, lineSize_);
  // Passes on the text as received, not the values kept after the range checks;
  // CurrentSettingsText gives those.
  NotifyControllers(QStringLiteral("ScreenModeChanged2"), settingsText);
  emit ModeChanged();
}

// This form brings only mode, address and classes. Points, interval and line size stay as they
// were, and the live pages get fixed line counts in place of lineSize_.
void clsScreenReply::TakeCommaForm(const QString& commaForm) {
  const clsScreenStatus::CommaForm form = clsScreenStatus::DecodeCommaForm(commaForm, true);
  mode_ = form.ScreenMode;
  controlAddress_ = form.ControlAddress;
  classIds_ = form.SelectedClassIdList;
  RestartPagers(kCommaFormRealTimeLines, kCommaFormApproachLines);
  NotifyControllers(QStringLiteral("ScreenModeChanged"), commaForm);
  emit ModeChanged();
}

// Runs after mode_ and limitOnePage_ are set, since both are read here. All sources begin anew,
// not just the one of the current mode.
void clsScreenReply::RestartPagers(int realTimeLines, int approachLines) {
  if (mode_ == basScreenConst::kRealTime) realTime_.Activate(realTimeLines);
  else realTime_.Deactivate();
  startPager_.Init();
  resultPager_.Init();
  resultPager_.setLimitOnePage(limitOnePage_);
  realTime_.Init();
  approach_.Init(approachLines);
  // Destroys a request still under way, so an answer asked for under the former settings cannot
  // bring up a page.
  remoteRequest_.reset();
}

// Unlike the settings text, this command replaces values out of range: "0" or text without a
// usable number gives 10, and "90" gives 60.
void clsScreenReply::SetInterval(const QString& optionValue) {
  int seconds =
      Platform::Rounding::ToLongHalfEven(Platform::NumberText::LeadingNumber(optionValue)).value_or(0);
  if (seconds <= 0) seconds = kDefaultInterval;
  if (seconds > 60) seconds = 60;
  interval_ = seconds;
  realTime_.setContentsInterval(seconds);
  emit IntervalCommandReceived(seconds);
}

// Sends one request to each node that offers the control function. Without a network it does
// nothing, and the settings still hold locally.
void clsScreenReply::NotifyControllers(const QString& target, const QString& optionValue) {
  if (clientSystem_ == nullptr || link_ == nullptr) return;
  OrvikClient2::clsNetworkTreeData* tree = clientSystem_->NetworkSystemObject()->NetworkTreeDataObject();
  if (tree == nullptr) return;
  for (const auto& node : tree->RepliableTreeItemSet(basScreenConst::kControlReplyFunction)) {
    // A notice expects no answer; its requester goes once the answer or the failure came.
    OrvikClient2::clsRequest* notice = link_->RequestObject().release();
    // The released request has no other owner; as a child it is destroyed with this object if
    // neither an answer nor an error comes.
    notice->setParent(this);
    connect(notice, &OrvikClient2::clsRequest::Answered, notice, &QObject::deleteLater);
    connect(notice, &OrvikClient2::clsRequest::RequestError, notice, &QObject::deleteLater);
    notice->SendRequest(target, optionValue, node->NodeAddress);
  }
}

// Built from the values in force, so a controller sees the interval and line size actually kept,
// even after a request with values out of range.
QString clsScreenReply::CurrentSettingsText() const {
  clsScreenStatus status;
  status.ScreenMode = mode_;
  status.ControlAddress = controlAddress_;
  status.SelectedClassIdList = classIds_;
  status.SelectedInterPointIdList = pointIds_;
  status.ContentsInterval = static_cast<float>(interval_);
  status.ContentsLineSize = lineSize_;
  return status.Encode();
}

SharedScreenPage clsScreenReply::HtmlPage() const {
  // The name comes from any node: only a file of the contents folder is shown
  // on a public screen, never a folder.
  const QStringList files = ContentsFolderHtmlFileList();
  // The comparison ignores case, so "Index.HTML" matches a listed "index.html". A null page makes
  // the window show its no-data page.
  if (htmlFileName_.isEmpty() || !files.contains(htmlFileName_, Qt::CaseInsensitive)) return nullptr;
  auto page = std::make_shared<clsScreenContents>();
  page->InitByHtmlFile(Common::CbasGeneral::AddPathSeparator(contentsFolder_) + htmlFileName_);
  return page;
}

void clsScreenReply::RequestNextContentsByTimer() {
  // Without a controller address there is nobody to ask, so the mode turns into the result lists
  // and stays so until new settings come.
  if (mode_ == basScreenConst::kRemote && controlAddress_.isEmpty()) mode_ = basScreenConst::kResultList;
  switch (mode_) {
    case basScreenConst::kClock:
      emit ContentsCommandReceived(clockPage_);
      return;
    case basScreenConst::kResultList:
      emit ContentsCommandReceived(SharedScreenPage(resultPager_.NextContents(sctResultList, classIds_)));
      return;
    case basScreenConst::kStartList:
      emit ContentsCommandReceived(SharedScreenPage(startPager_.NextContents(sctStartList, classIds_)));
      return;
    case basScreenConst::kRealTime:
      emit ContentsCommandReceived(
          SharedScreenPage(realTime_.NextContents(sctRealTimeIndivFinish, classIds_, pointIds_)));
      return;
    case basScreenConst::kApproaching:
      emit ContentsCommandReceived(SharedScreenPage(approach_.NextContents(sctApproaching, classIds_)));
      return;
    case basScreenConst::kHtml:
      emit ContentsCommandReceived(HtmlPage());
      return;
    case basScreenConst::kRemote:
      RemoteStep();
      return;
    default:
      // No page in this mode: the window keeps the one it shows.
      return;
  }
}

// A request still held at this point means that a whole step passed without an answer, as
// OnRemoteAnswered gives it up on arrival. At an interval of 10 the controller thus has about ten
// seconds.
void clsScreenReply::RemoteStep() {
  if (remoteRequest_) {
    // The controller did not answer in time: back to the result lists.
    remoteRequest_.reset();
    mode_ = basScreenConst::kResultList;
    controlAddress_.clear();
    // Fills this step with a result page at once. The call cannot come back here, because mode_
    // has just changed.
    RequestNextContentsByTimer();
    return;
  }
  if (link_ == nullptr) return;
  remoteRequest_ = link_->RequestObject();
  // Connected before sending, so that even an immediate answer is caught.
  connect(remoteRequest_.get(), &OrvikClient2::clsRequest::Answered, this,
          &clsScreenReply::OnRemoteAnswered);
  remoteRequest_->SendRequest(QStringLiteral("ScreenNextContents"), QString(), controlAddress_);
}

// Letting go of the request also tells the next RemoteStep that the controller answered, so it
// sends a new one.
void clsScreenReply::OnRemoteAnswered(const QString& answer) {
  // The requester raising this signal is not destroyed inside its own emit.
  if (remoteRequest_) remoteRequest_.release()->deleteLater();
  auto page = std::make_shared<clsScreenContents>();
  page->setSerializedExpression(answer);
  emit ContentsCommandReceived(page);
}

}  // namespace OrvikScreen2
