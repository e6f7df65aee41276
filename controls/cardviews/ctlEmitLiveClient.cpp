#include "controls/cardviews/ctlEmitLiveClient.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsInterPointData.h"
#include "client/entities/clsRunnerData.h"
#include "client/network/clsConfigData.h"
#include "client/readers/clsEmitLiveService.h"
#include "client/services/clsServiceSystem.h"
#include "client/system/clsClientSystem.h"
#include "common/CbasGeneralTime.h"
#include "common/CbasWinAPI.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionWindows.h"
#include "common/frmTwips.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/SelectTextOnFocus.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/WidgetColors.h"
#include "platform/Prompt.h"
#include "platform/SoundPlayer.h"

namespace OrvikClientCtrl2 {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;
using OrvikClient2::clsEmitLiveService;

namespace {

const QString kLiveSettingCategory = QStringLiteral("EMIT_LIVE");
const QString kLiveLastHostItem = QStringLiteral("LAST_HOST");
const QString kLiveMultiplePointId = QStringLiteral("MULTIPLE_INTERMEDIATE_POINT");
const QColor kLiveConnectingColor(128, 128, 128);
const QColor kLiveErrorColor(255, 0, 0);

// The timing entries every point list ends with, by the number they carry.
struct LiveTimingEntry {
  const char* captionKey;
  const char* pointId;
};
constexpr std::array<LiveTimingEntry, 4> kLiveTimingEntries{{
    {"RES_LABEL_ONLINE_CONTROL_PRIMARY_TIMING", "PRIMARY_TIMING"},
    {"RES_LABEL_ONLINE_CONTROL_SECONDARY_TIMING", "SECONDARY_TIMING"},
    {"RES_CAPTION_BACKUP_TIME", "BACKUP_TIMING"},
    {"RES_LABEL_START_TIMING", "START_GATE_TIMING"},
}};
constexpr int kLivePointListTwips = 2250;
// An intermediate point's entry carries its table position plus this.
constexpr int kLiveFirstPointNumber = 3;

constexpr std::array<const char*, 5> kLivePointCheckKeys{
    nullptr, "RES_ONLINE_SECOND_CHECK", "RES_ONLINE_THIRD_CHECK", "RES_ONLINE_FOURTH_CHECK",
    "RES_ONLINE_FIFTH_CHECK"};

struct LiveGridColumn {
  const char* headerKey;
  int widthTwips;
  Qt::Alignment alignment;
};
constexpr std::array<LiveGridColumn, 4> kLiveGridColumns{{
    {"RES_CONTROL_TIME", 750, Qt::AlignRight | Qt::AlignVCenter},
    {"RES_CONTROL_CARD_NUMBER", 900, Qt::AlignRight | Qt::AlignVCenter},
    {"RES_CLIENT_CONTROL_RUNNER_NAME", 1350, Qt::AlignLeft | Qt::AlignVCenter},
    {"RES_ONLINE_POINT_NAME", 1350, Qt::AlignLeft | Qt::AlignVCenter},
}};

OrvikClient2::clsMainData* LiveMainData(OrvikClient2::clsClientSystem* clientSystem) {
  auto* dataSystem = clientSystem ? clientSystem->DataSystemObject() : nullptr;
  return dataSystem ? dataSystem->MainDataObject() : nullptr;
}

QString ControlCodeText(int32_t controlCode) {
  return controlCode != 0 ? QStringLiteral("(%1)").arg(controlCode) : QString();
}

}  // namespace

ctlEmitLiveClient::ctlEmitLiveClient(QWidget* parent)
    : QWidget(parent),
      picMain_(new QWidget(this)),
      txtRemoteHost_(new QLineEdit(picMain_)),
      lblPointStatic_(new QLabel(GetResourceText("RES_ONLINE_POINT_NAME"), picMain_)),
      chkUseMsec_(new QCheckBox(GetResourceText("RES_LABEL_USE_MSEC_IF_AVAILABLE"), picMain_)),
      cmdConnectType1_(new QPushButton(GetResourceText("RES_ONLINE_CONNECT"), picMain_)),
      lblStatusType1_(new QLabel(picMain_)),
      cmdClearServer_(new QPushButton(GetResourceText("RES_BUTTON_CLEAR_SERVER_DATA"), picMain_)),
      grdList_(new QTableWidget(picMain_)) {
  setObjectName(QStringLiteral("ctlEmitLiveClient"));
  Common::basCommonFunction::SetImeMode(txtRemoteHost_, 3);
  SelectTextOnFocus(txtRemoteHost_);
  lblStatusType1_->setTextFormat(Qt::PlainText);
  for (int slot = 0; slot < kPointSlots; ++slot) {
    cboPoint_[slot] = new QComboBox(picMain_);
    cboPoint_[slot]->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    if (slot == 0) continue;
    chkPoint_[slot] = new QCheckBox(GetResourceText(kLivePointCheckKeys[slot]), picMain_);
    connect(chkPoint_[slot], &QCheckBox::clicked, this, [this] {
      Common::RunEventHandler(QStringLiteral("ctlEmitLiveClient.chkPoint_Click"),
                              [this] { OnPointCheckClicked(); });
    });
  }

  grdList_->setColumnCount(static_cast<int>(kLiveGridColumns.size()));
  QStringList headers;
  for (const auto& column : kLiveGridColumns) headers << GetResourceText(column.headerKey);
  grdList_->setHorizontalHeaderLabels(headers);
  grdList_->verticalHeader()->hide();
  grdList_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grdList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  QList<int> widths;
  for (const auto& column : kLiveGridColumns) widths << column.widthTwips;
  Common::ContentWidth::SetColumnWidths(grdList_, widths);

  Common::basCommonFunction::ApplyFontToControls(this);

  Placed(txtRemoteHost_, 60, 60, 2250, 315);
  PlaceFitted(cmdConnectType1_, 2370, 45, 1200, 345);
  PlaceFitted(lblStatusType1_, 3630, 105, 2400, 255);
  PlaceFitted(lblPointStatic_, 60, 495, 1200, 255);
  Placed(cboPoint_[0], 1320, 450, kLivePointListTwips, 315);
  for (int slot = 1; slot < kPointSlots; ++slot) {
    PlaceFitted(chkPoint_[slot], 60, 450 + slot * 390, 1200, 315);
    Placed(cboPoint_[slot], 1320, 450 + slot * 390, kLivePointListTwips, 315);
  }
  PlaceFitted(chkUseMsec_, 60, 2460, 3510, 315);
  PlaceFitted(cmdClearServer_, 60, 2880, 2400, 345);
  cmdClearServer_->hide();

  connect(cmdConnectType1_, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(QStringLiteral("ctlEmitLiveClient.cmdConnectType1_Click"),
                            [this] { OnConnectClicked(); });
  });
  connect(cmdClearServer_, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(QStringLiteral("ctlEmitLiveClient.cmdClearServer_Click"),
                            [this] { OnClearServerClicked(); });
  });
  connect(txtRemoteHost_, &QLineEdit::returnPressed, cmdConnectType1_, &QPushButton::click);

  ClearItemList();
  ApplyCheckRule();
  resize(ToPixels(7200), ToPixels(3600));
}

ctlEmitLiveClient::~ctlEmitLiveClient() {
  Release();
}

void ctlEmitLiveClient::setSocketIndex(int value) {
  socketIndex_ = value;
  if (clientSystem_) Bind();
}

void ctlEmitLiveClient::setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem) {
  clientSystem_ = clientSystem;
  Bind();
}

void ctlEmitLiveClient::Release() {
  for (const auto& connection : connections_) disconnect(connection);
  connections_.clear();
  service_ = nullptr;
}

void ctlEmitLiveClient::Bind() {
  Release();
  if (socketIndex_ == -1 || !clientSystem_) return;
  auto* serviceSystem = clientSystem_->ServiceSystemObject();
  service_ = serviceSystem ? serviceSystem->EmitLiveServiceObject() : nullptr;
  connections_ << connect(clientSystem_, &OrvikClient2::clsClientSystem::Connected, this, [this] {
    Common::RunEventHandler(QStringLiteral("ctlEmitLiveClient.mClientSystem_Connected"),
                            [this] { OnSystemConnected(); });
  });
  connections_ << connect(clientSystem_, &OrvikClient2::clsClientSystem::Disconnected, this,
                          [this] { picMain_->hide(); });
  if (service_) {
    const auto guarded = [this](const char* routine, auto handler) {
      return [this, routine, handler](int index, auto&&...) {
        if (!IsOwnSlot(index)) return;
        Common::RunEventHandler(QString::fromLatin1(routine), [this, handler] { (this->*handler)(socketIndex_); });
      };
    };
    connections_ << connect(service_, &clsEmitLiveService::Connecting, this,
                            guarded("ctlEmitLiveClient.mEmitLiveService_Connecting",
                                    &ctlEmitLiveClient::OnServiceConnecting));
    connections_ << connect(service_, &clsEmitLiveService::Connected, this,
                            guarded("ctlEmitLiveClient.mEmitLiveService_Connected",
                                    &ctlEmitLiveClient::OnServiceConnected));
    connections_ << connect(service_, &clsEmitLiveService::ConnectFailed, this,
                            guarded("ctlEmitLiveClient.mEmitLiveService_ConnectFailed",
                                    &ctlEmitLiveClient::OnServiceConnectFailed));
    connections_ << connect(service_, &clsEmitLiveService::Disconnected, this,
                            guarded("ctlEmitLiveClient.mEmitLiveService_Disconnected",
                                    &ctlEmitLiveClient::OnServiceDisconnected));
    connections_ << connect(service_, &clsEmitLiveService::KeepRetryConnect, this,
                            guarded("ctlEmitLiveClient.mEmitLiveService_KeepRetryConnect",
                                    &ctlEmitLiveClient::OnServiceKeepRetry));
    connections_ << connect(service_, &clsEmitLiveService::GotNewCard, this,
                            guarded("ctlEmitLiveClient.mEmitLiveService_GotNewCard",
                                    &ctlEmitLiveClient::OnServiceItem));
    connections_ << connect(service_, &clsEmitLiveService::UnknownCardError, this,
                            guarded("ctlEmitLiveClient.mEmitLiveService_UnknownCardError",
                                    &ctlEmitLiveClient::OnServiceItem));
    connections_ << connect(service_, &clsEmitLiveService::UndecidedCardError, this,
                            guarded("ctlEmitLiveClient.mEmitLiveService_UndecidedCardError",
                                    &ctlEmitLiveClient::OnServiceItem));
    connections_ << connect(service_, &clsEmitLiveService::FeatureSupported, this,
                            [this](int index, const QString& featureName) {
                              if (IsOwnSlot(index)) OnServiceFeature(index, featureName);
                            });
  }

  txtRemoteHost_->setText(
      clientSystem_->ConfigDataObject()->Value(kLiveSettingCategory, kLiveLastHostItem));
  if (clientSystem_->NetworkStatus() != OrvikClient2::OrvikNetworkStatus::onsConnect || !service_) {
    picMain_->hide();
    return;
  }
  const int status = Status();
  FillPointLists();
  for (int slot = 1; slot < kPointSlots; ++slot)
    chkPoint_[slot]->setChecked(!service_->PointObjectId(socketIndex_, slot).isEmpty());
  ApplyCheckRule();
  if (status == OrvikClient2::oelsDisconnect) {
    OnServiceDisconnected(socketIndex_);
  } else if (status == OrvikClient2::oelsConnecting) {
    OnServiceConnecting(socketIndex_);
  } else {
    LockPointSettings();
    OnServiceConnected(socketIndex_);
  }
  picMain_->show();
}

bool ctlEmitLiveClient::IsOwnSlot(int index) const {
  return index == socketIndex_ && service_;
}

int ctlEmitLiveClient::Status() const {
  return service_ ? service_->ConnectionStatus(socketIndex_) : OrvikClient2::oelsDisconnect;
}

void ctlEmitLiveClient::OnSystemConnected() {
  if (!service_) return;
  FillPointLists();
  picMain_->show();
}

QString ctlEmitLiveClient::PointText(const QString& pointId) const {
  for (const auto& entry : kLiveTimingEntries)
    if (pointId == QLatin1String(entry.pointId)) return GetResourceText(entry.captionKey);
  if (pointId == kLiveMultiplePointId)
    return GetResourceText("RES_LABEL_INTERMEDIATE_MULTIPLE_POINTS");
  auto* mainData = LiveMainData(clientSystem_);
  const auto* point = mainData ? mainData->IntermediatePointData(pointId) : nullptr;
  return point ? point->PointName() : QString();
}

void ctlEmitLiveClient::FillPointLists() {
  auto* mainData = LiveMainData(clientSystem_);
  if (!mainData || !service_) return;
  const auto points = mainData->IntermediatePointTable();
  bool anyControlCode = false;
  for (const auto& point : *points) anyControlCode = anyControlCode || point->ControlCode() != 0;
  const bool disconnected = Status() == OrvikClient2::oelsDisconnect;
  for (int slot = 0; slot < kPointSlots; ++slot) {
    QComboBox* list = cboPoint_[slot];
    const QString pointId = service_->PointObjectId(socketIndex_, slot);
    QString wanted;
    if (!pointId.isEmpty())
      wanted = PointText(pointId);
    else if (disconnected && list->currentIndex() >= 0)
      wanted = list->currentText();
    const Common::ContentWidth::GrowthHold fitOnce(list);
    list->clear();
    int number = kLiveFirstPointNumber;
    for (const auto& point : *points) list->addItem(point->PointName(), ++number);
    if (anyControlCode)
      list->addItem(GetResourceText("RES_LABEL_INTERMEDIATE_MULTIPLE_POINTS"), ++number);
    for (int timing = 0; timing < static_cast<int>(kLiveTimingEntries.size()); ++timing)
      list->addItem(GetResourceText(kLiveTimingEntries[timing].captionKey), timing);
    int chosen = -1;
    if (!wanted.isEmpty())
      for (int entry = 0; entry < list->count(); ++entry)
        if (list->itemText(entry) == wanted) chosen = entry;
    list->setCurrentIndex(chosen);
    // The point names are read whole: the list grows to the longest.
    list->resize(qMax(ToPixels(kLivePointListTwips), list->sizeHint().width()), list->height());
  }
  chkUseMsec_->setChecked(service_->UseMsec(socketIndex_) == QLatin1String("True"));
  PlaceGrid();
}

QString ctlEmitLiveClient::ChosenPointId(int slot) const {
  const int number = cboPoint_[slot]->currentData().toInt();
  if (number < static_cast<int>(kLiveTimingEntries.size()))
    return QString::fromLatin1(kLiveTimingEntries[number].pointId);
  auto* mainData = LiveMainData(clientSystem_);
  const auto points = mainData ? mainData->IntermediatePointTable() : nullptr;
  const int position = number - kLiveFirstPointNumber;
  if (points && position >= 1 && position <= points->Count()) return points->Item(position)->ObjectId();
  return kLiveMultiplePointId;
}

void ctlEmitLiveClient::ApplyCheckRule() {
  cboPoint_[0]->setEnabled(true);
  chkPoint_[1]->setEnabled(true);
  cboPoint_[1]->setEnabled(chkPoint_[1]->isChecked());
  for (int slot = 2; slot < kPointSlots; ++slot) {
    chkPoint_[slot]->setEnabled(cboPoint_[slot - 1]->isEnabled());
    cboPoint_[slot]->setEnabled(chkPoint_[slot]->isEnabled() && chkPoint_[slot]->isChecked());
  }
}

void ctlEmitLiveClient::OnPointCheckClicked() {
  if (busy_) return;
  ApplyCheckRule();
}

void ctlEmitLiveClient::LockPointSettings() {
  busy_ = true;
  txtRemoteHost_->setEnabled(false);
  cboPoint_[0]->setEnabled(false);
  for (int slot = 1; slot < kPointSlots; ++slot) {
    if (!chkPoint_[slot]->isEnabled()) chkPoint_[slot]->setChecked(false);
    cboPoint_[slot]->setEnabled(false);
    chkPoint_[slot]->setEnabled(false);
    const bool shown = chkPoint_[slot]->isChecked();
    cboPoint_[slot]->setVisible(shown);
    chkPoint_[slot]->setVisible(shown);
  }
  chkUseMsec_->setEnabled(false);
  busy_ = false;
}

void ctlEmitLiveClient::UnlockPointSettings() {
  busy_ = true;
  txtRemoteHost_->setEnabled(true);
  cboPoint_[0]->setEnabled(true);
  chkPoint_[1]->setEnabled(true);
  chkUseMsec_->setEnabled(true);
  ApplyCheckRule();
  for (int slot = 1; slot < kPointSlots; ++slot) {
    chkPoint_[slot]->show();
    cboPoint_[slot]->show();
  }
  busy_ = false;
}

void ctlEmitLiveClient::WriteItemRow(int row, const QStringList& texts, const QColor& color) {
  for (int column = 0; column < grdList_->columnCount(); ++column) {
    auto* cell = new QTableWidgetItem(texts.value(column));
    cell->setTextAlignment(kLiveGridColumns[column].alignment);
    cell->setForeground(color);
    grdList_->setItem(row, column, cell);
  }
}

void ctlEmitLiveClient::RefreshItemList() {
  const OrvikClient2::EmitLiveItemList* items = service_ ? service_->ItemList(socketIndex_) : nullptr;
  if (!items || items->isEmpty()) {
    ClearItemList();
    return;
  }
  auto* mainData = LiveMainData(clientSystem_);
  grdList_->hide();
  grdList_->setUpdatesEnabled(false);
  const int count = static_cast<int>(items->size());
  grdList_->setRowCount(count);
  for (int k = 0; k < count; ++k) {
    const OrvikClient2::clsEmitLiveItem& item = *items->at(k);
    QStringList texts{Common::CbasGeneral::FormatTimeOverDay(item.CheckTime, Common::CbasGeneral::kTimePatternH),
                      QString::number(item.CardNumber)};
    QColor color = Qt::black;
    if (item.UnknownCardErrorFlag || item.UndecidedCardErrorFlag) {
      texts << GetResourceText(item.UnknownCardErrorFlag ? "RES_ONLINE_UNKNOWN" : "RES_ONLINE_MANY_ID")
            << ControlCodeText(item.ControlCode);
      color = kLiveErrorColor;
    } else {
      const auto* runner = mainData ? mainData->RunnerData(item.RunnerObjectId) : nullptr;
      texts << (runner ? runner->RunnerName1() : QString())
            << (item.PointObjectId == kLiveMultiplePointId ? ControlCodeText(item.ControlCode)
                                                            : PointText(item.PointObjectId));
    }
    WriteItemRow(count - 1 - k, texts, color);
  }
  grdList_->setCurrentCell(0, 0);
  grdList_->selectRow(0);
  grdList_->show();
  grdList_->setUpdatesEnabled(true);
}

void ctlEmitLiveClient::ClearItemList() {
  grdList_->setRowCount(1);
  WriteItemRow(0, {}, Qt::black);
}

void ctlEmitLiveClient::ShowState(const char* statusKey, const QColor& color) {
  lblStatusType1_->setText(GetResourceText(statusKey));
  SetWidgetColor(lblStatusType1_, QPalette::WindowText, color);
  Common::ContentWidth::Refit(lblStatusType1_);
}

void ctlEmitLiveClient::OnServiceConnecting(int) {
  ClearItemList();
  LockPointSettings();
  cmdConnectType1_->setText(GetResourceText("RES_ONLINE_CONNECT"));
  cmdConnectType1_->setEnabled(false);
  ShowState("RES_ONLINE_CONNECTING", kLiveConnectingColor);
  lblStatusType1_->repaint();
  cmdClearServer_->hide();
}

void ctlEmitLiveClient::OnServiceConnected(int) {
  cmdConnectType1_->setText(GetResourceText("RES_ONLINE_DISCONNECT"));
  cmdConnectType1_->setEnabled(true);
  Common::ContentWidth::Refit(cmdConnectType1_);
  ShowState("RES_ONLINE_ONLINE", Qt::blue);
  RefreshItemList();
}

void ctlEmitLiveClient::OnServiceConnectFailed(int) {
  UnlockPointSettings();
  cmdConnectType1_->setText(GetResourceText("RES_ONLINE_CONNECT"));
  cmdConnectType1_->setEnabled(true);
  ShowState("RES_ONLINE_CONNECT_FAILED", kLiveErrorColor);
  cmdClearServer_->hide();
}

void ctlEmitLiveClient::OnServiceDisconnected(int) {
  UnlockPointSettings();
  cmdConnectType1_->setText(GetResourceText("RES_ONLINE_CONNECT"));
  cmdConnectType1_->setEnabled(true);
  ShowState("RES_ONLINE_OFFLINE", kLiveErrorColor);
  cmdClearServer_->hide();
  ClearItemList();
}

void ctlEmitLiveClient::OnServiceKeepRetry(int) {
  ShowState("RES_ONLINE_KEEP_RETRY", kLiveErrorColor);
}

void ctlEmitLiveClient::OnServiceFeature(int, const QString& featureName) {
  if (featureName == QLatin1String("Clear")) cmdClearServer_->show();
}

void ctlEmitLiveClient::OnServiceItem(int) {
  if (Status() == OrvikClient2::oelsConnect) RefreshItemList();
}

void ctlEmitLiveClient::OnConnectClicked() {
  if (!service_) return;
  const int status = Status();
  if (status == OrvikClient2::oelsConnect) {
    service_->Disconnect(socketIndex_);
    return;
  }
  if (status == OrvikClient2::oelsConnecting) return;
  if (txtRemoteHost_->text().isEmpty()) {
    Common::CbasWinAPI::Beep(Platform::SoundPlayer::kDefaultBeep);
    txtRemoteHost_->setFocus();
    return;
  }
  if (cboPoint_[0]->currentIndex() < 0) {
    Common::CbasWinAPI::Beep(Platform::SoundPlayer::kDefaultBeep);
    cboPoint_[0]->setFocus();
    return;
  }
  bool ended = false;
  for (int slot = 0; slot < kPointSlots; ++slot) {
    const bool inUse = !ended && (slot == 0 || chkPoint_[slot]->isChecked());
    QString pointId;
    if (inUse && cboPoint_[slot]->currentIndex() >= 0) {
      pointId = ChosenPointId(slot);
    } else if (!ended) {
      if (inUse) chkPoint_[slot]->setChecked(false);
      ended = true;
    }
    service_->setPointObjectId(socketIndex_, slot, pointId);
  }
  clientSystem_->ConfigDataObject()->setValue(kLiveSettingCategory, kLiveLastHostItem,
                                              txtRemoteHost_->text());
  service_->setUseMsec(socketIndex_,
                       chkUseMsec_->isChecked() ? QStringLiteral("True") : QStringLiteral("False"));
  service_->Connect(socketIndex_, txtRemoteHost_->text(), QString());
}

void ctlEmitLiveClient::OnClearServerClicked() {
  if (!service_) return;
  Platform::Prompt::Message question;
  question.text = GetResourceText("RES_MESSAGE_CONFRIM_CLEAR_SERVER_DATA");
  question.title = cmdClearServer_->text();
  question.buttons = Platform::Prompt::Buttons::OkCancel;
  if (Platform::Prompt::Current().ShowMessage(question) != Platform::Prompt::Answer::Ok) return;
  service_->ClearServerData(socketIndex_);
}

void ctlEmitLiveClient::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  busy_ = true;
  picMain_->setGeometry(rect());
  PlaceGrid();
  busy_ = false;
}

// The grid takes the room right of the point settings, however wide their
// texts made them.
void ctlEmitLiveClient::PlaceGrid() {
  int left = ToPixels(3630);
  for (QWidget* control : std::initializer_list<QWidget*>{cboPoint_[0], cboPoint_[1], cboPoint_[2], cboPoint_[3],
                                                          cboPoint_[4], chkUseMsec_, cmdClearServer_})
    left = qMax(left, control->geometry().right() + ToPixels(60));
  const int top = ToPixels(450);
  grdList_->setGeometry(left, top, qMax(ToPixels(600), width() - left - ToPixels(60)),
                        qMax(ToPixels(600), height() - top - ToPixels(60)));
}

ORVIK_REGISTER_CONTROL(ctlEmitLiveClient)

}  // namespace OrvikClientCtrl2
