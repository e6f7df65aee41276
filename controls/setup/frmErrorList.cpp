/*
 * Builds a fixed-size window from a coloured band with a notice, a read-only text box and a close
 * button, then fills the box on request. The constructor does the whole layout; ShowErrorList
 * replaces the entire text, so a second call drops the first list. Closing deletes the window, so
 * a pointer to it must not be used after that.
 */
#include "controls/setup/frmErrorList.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "common/ContentWidth.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmDataError.h"
#include "common/frmTwips.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/WidgetColors.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;

const QColor kBandColor(64, 64, 128);

}  // namespace

// Qt::Window makes this a top-level window even when a parent is given; the parent still owns it.
frmErrorList::frmErrorList(QWidget* parent) : QWidget(parent, Qt::Window) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(GetResourceText("RES_CLIENT_DATA_ERROR"));
  setFixedSize(ToPixels(6780), ToPixels(6720));
  auto* band = Placed(new QWidget(this), 0, 0, 6780, 720);
  // A child widget paints no background by default, so without this the band colour would not
  // show.
  band->setAutoFillBackground(true);
  SetWidgetColor(band, QPalette::Window, kBandColor);
  lblNeedRestart_ =
      Placed(new QLabel(GetResourceText("RES_LABEL_FILE_CONFIRM"), band), 240, 120, 6300, 480);
  lblNeedRestart_->setObjectName(QStringLiteral("lblNeedRestart"));
  lblNeedRestart_->setWordWrap(true);
  SetWidgetColor(lblNeedRestart_, QPalette::WindowText, Qt::white);
  txtDataError_ = Placed(new QPlainTextEdit(this), 240, 900, 6300, 5040);
  txtDataError_->setObjectName(QStringLiteral("txtDataError"));
  txtDataError_->setReadOnly(true);
  txtDataError_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  txtDataError_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The button's right edge, 5325 + 1215 = 6540, lines up with that of the text box, 240 + 6300.
  cmdClose_ =
      Placed(new QPushButton(GetResourceText("RES_CLIENT_CLOSE"), this), 5325, 6120, 1215, 375);
  cmdClose_->setObjectName(QStringLiteral("cmdClose"));
  Common::ContentWidth::FitTexts(this);
  Common::basCommonFunction::ApplyFontToControls(this);

  connect(cmdClose_, &QPushButton::clicked, this, &QWidget::close);
}

void frmErrorList::ShowErrorList(const QStringList& errors) {
  // The data error window's rule: the first 20 lines, then "...".
  txtDataError_->setPlainText(Common::frmDataError::ErrorListText(errors));
}

ORVIK_REGISTER_CONTROL(frmErrorList)

}  // namespace OrvikClientCtrl2
