#include "controls/edit/DeskLog.h"

#include <QPushButton>
#include <algorithm>

#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/system/clsClientSystem.h"
#include "common/ContentWidth.h"
#include "common/frmTwips.h"
#include "controls/netviews/ctlOperationView.h"
#include "controls/shell/ViewGrid.h"

namespace OrvikClientCtrl2::DeskLog {

namespace {

using Common::frmTwips::ToPixels;

// Twips: the margin around and between the window's parts, the log's height
// and the width of its columns, and the Close button.
constexpr int kDeskLogMargin = 120;
constexpr int kDeskLogHeight = 3000;
constexpr int kDeskLogWidth = 10500;
constexpr int kDeskLogCloseWidth = 1215;
constexpr int kDeskLogCloseHeight = 375;

}  // namespace

void Place(QWidget& window, ctlOperationView& log, QPushButton& close, int top, int inputsWidth) {
  const int margin = ToPixels(kDeskLogMargin);
  const int width = std::max(inputsWidth, ToPixels(kDeskLogWidth));
  log.setGeometry(margin, top + margin, width, ToPixels(kDeskLogHeight));
  close.resize(ToPixels(kDeskLogCloseWidth), ToPixels(kDeskLogCloseHeight));
  Common::ContentWidth::FitText(&close);
  close.move(margin + width - close.width(), log.geometry().bottom() + 1 + margin);
  window.setFixedSize(width + 2 * margin, close.geometry().bottom() + 1 + margin);
  log.Grid()->setTabKeyNavigation(false);
}

void Bind(ctlOperationView& log, OrvikClient2::clsClientSystem* clientSystem) {
  // The filter first: the view fills itself as it gets the client system.
  if (clientSystem)
    log.SelectComputer(
        clientSystem->NetworkSystemObject()->NetworkDataObject()->ThisComputerName());
  log.setClientSystemObject(clientSystem);
}

}  // namespace OrvikClientCtrl2::DeskLog
