/*
 * Turns signals of the network system, the data folder, the data system and the change journal
 * into a status text, a sub-status line and a progress bar. The two setters make the connections
 * and SetNetworkSystemObject sets the first texts; from then on the signals drive the window. The
 * sub-status line and the bar share one place, so a step that shows the line also hides the bar.
 */
#include "client/system/frmInitData.h"

#include <QLabel>
#include <QProgressBar>

#include "client/data/clsDataSystem.h"
#include "client/journal/clsChangesData.h"
#include "client/network/MessagePanel.h"
#include "client/network/clsFolderData.h"
#include "client/network/clsNetworkSystem.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"

namespace OrvikClient2 {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;

frmInitData::frmInitData(QWidget* parent)
    : ConnectionProgressWindow(parent, 5400, 1380, kUnloadDelayMs),
      lblSubStatus_(new QLabel(panel_)) {
  lblStatus_->setGeometry(ToPixels(240), ToPixels(180), width() - ToPixels(480), ToPixels(540));
  lblSubStatus_->setObjectName(QStringLiteral("lblSubStatus"));
  lblSubStatus_->setTextFormat(Qt::PlainText);
  lblSubStatus_->setGeometry(ToPixels(240), ToPixels(840), width() - ToPixels(480), ToPixels(300));
  lblSubStatus_->hide();
  // The bar takes the sub-status line's place.
  bar_->setGeometry(lblSubStatus_->geometry().adjusted(0, ToPixels(60), 0, -ToPixels(60)));
  Common::basCommonFunction::ApplyFontToControls(this);
}

// A null data system or one without a journal is accepted; the signals of the missing object are
// then simply not followed.
void frmInitData::SetDataSystemObject(clsDataSystem* dataSystem) {
  dataSystem_ = dataSystem;
  if (!dataSystem) return;
  connect(dataSystem, &clsDataSystem::StartInitData, this,
          [this] { SetStatus(GetResourceText(QStringLiteral("RES_CLIENT_INIT_DATA"))); });
  clsChangesData* journal = dataSystem->ChangesDataObject();
  if (!journal) return;
  connect(journal, &clsChangesData::StartInitData, this, &frmInitData::OnChangesStart);
  connect(journal, &clsChangesData::ProgressInitData, this, &frmInitData::ShowPercent);
  connect(journal, &clsChangesData::FinishInitData, this, [this] {
    // Fills the bar whatever percentage was reported last, so it does not stop short while the
    // waiting text shows.
    bar_->setValue(bar_->maximum());
    SetStatus(GetResourceText(QStringLiteral("RES_CLIENT_PLEASE_WAIT")));
  });
}

void frmInitData::SetNetworkSystemObject(clsNetworkSystem* networkSystem) {
  clsNetworkData* networkData = networkSystem ? networkSystem->NetworkDataObject() : nullptr;
  FollowNetworkSystem(networkSystem);
  if (IsSocket()) {
    setWindowTitle(GetResourceText(QStringLiteral("RES_CLIENT_CONNECTING")));
    SetStatus(GetResourceText(QStringLiteral("RES_CLIENT_CONNECTING")));
  } else {
    setWindowTitle(GetResourceText(QStringLiteral("RES_CLIENT_FOLDER_OPENING")));
    SetStatus(GetResourceText(QStringLiteral("RES_CLIENT_FILE_LOADING")));
    // With a data folder the line is needed from the start, because ReadingFile writes the current
    // file name into it.
    lblSubStatus_->show();
    bar_->hide();
  }
  if (networkData && networkData->FolderDataObject())
    connect(networkData->FolderDataObject(), &clsFolderData::ReadingFile, this,
            [this](const QString& fileName) { ShowAtOnce(lblSubStatus_, fileName); });
}

// The line has to be gone before the base class handles the size, or it would overlap the bar.
void frmInitData::OnGotInitDataSize(qint32 initDataByte) {
  lblSubStatus_->hide();
  ConnectionProgressWindow::OnGotInitDataSize(initDataByte);
}

void frmInitData::OnSavedInitData() {
  if (IsSocket()) {
    bar_->hide();
    lblSubStatus_->show();
    // Paints the swap of bar and line now instead of at the next pass of the event loop.
    repaint();
    SetStatus(GetResourceText(QStringLiteral("RES_CLIENT_DATA_ARRIVED")));
  } else {
    lblSubStatus_->hide();
    SetStatus(GetResourceText(QStringLiteral("RES_CLIENT_FOLDER_OPENED")));
  }
}

void frmInitData::OnChangesStart() {
  SetStatus(GetResourceText(QStringLiteral("RES_CLIENT_CHANGE_DATA")));
  lblSubStatus_->hide();
  ShowPercent(0);
}

}  // namespace OrvikClient2
