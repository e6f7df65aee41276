/*
 * Shows the progress of a name database load by turning the database's signals into a line of
 * text. The constructor lays out the fixed window; SetLocalSystemObject then ties it to a
 * database, and until that call the information line stays empty. Progress passes through
 * ShowInformation, while the end of the search closes the window.
 */
#include "client/journal/frmLoadNameData.h"

#include <QFrame>
#include <QLabel>

#include "client/journal/clsLocalNameData.h"
#include "client/journal/clsLocalSystem.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"

namespace OrvikClient2 {

namespace {

using Common::frmTwips::ToPixels;

}  // namespace

frmLoadNameData::frmLoadNameData(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint),
      lblTitle_(new QLabel(this)),
      lblInformation_(new QLabel(this)) {
  // Closing also deletes the window, so a plain pointer to it must not be used after the search
  // has finished.
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(ToPixels(4050), ToPixels(735));
  auto* shape = new QFrame(this);
  shape->setObjectName(QStringLiteral("Shape1"));
  shape->setGeometry(ToPixels(60), ToPixels(60), ToPixels(3915), ToPixels(615));
  QPalette palette = shape->palette();
  palette.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
  shape->setPalette(palette);
  shape->setAutoFillBackground(true);
  // The labels were made before the frame and would lie beneath it; lowering the frame puts them
  // in front.
  shape->lower();
  lblTitle_->setObjectName(QStringLiteral("lblTitle"));
  lblInformation_->setObjectName(QStringLiteral("lblInformation"));
  // Fonts come before the texts and adjustSize, which measures a label with the font it has at
  // that moment.
  for (QWidget* control : findChildren<QWidget*>())
    Common::basCommonFunction::ApplyControlFont(control, 1, false, false);
  lblTitle_->setText(Common::basCommonFunction::GetResourceText("RES_WAIT_MESSAGE"));
  setWindowTitle(Common::basCommonFunction::GetResourceText("RES_CLIENT_LOAD_ORIENTEER_DATABASE"));
  lblTitle_->move(ToPixels(240), ToPixels(180));
  lblTitle_->adjustSize();
  lblInformation_->move(ToPixels(240), ToPixels(420));
  lblInformation_->adjustSize();
}

void frmLoadNameData::SetLocalSystemObject(clsLocalSystem* localSystem) {
  // Dropping the old links first keeps a second call from showing each event twice; a null system
  // leaves the window following nothing.
  if (mLocalNameData) mLocalNameData->disconnect(this);
  mLocalNameData = localSystem ? localSystem->LocalNameDataObject() : nullptr;
  if (!mLocalNameData) return;
  // Builds the slot for one signal: the signal's values go through `text`, and the result is
  // shown. Captures are by value because the slots outlive this call. For example, ProgressLoad
  // with "names.csv" and 40 shows "names.csv 40%".
  const auto show = [this](const char* name, auto text) {
    return [this, name, text](auto&&... values) {
      Common::RunEventHandler(QStringLiteral("frmLoadNameData.mLocalNameData_") +
                                  QLatin1String(name),
                              [&] { ShowInformation(text(values...)); });
    };
  };
  connect(mLocalNameData, &clsLocalNameData::StartSearch, this,
          show("StartSearch", [] { return QString(); }));
  connect(mLocalNameData, &clsLocalNameData::StartLoad, this,
          show("StartLoad", [](const QString& file) { return file + QStringLiteral(" 0%"); }));
  connect(mLocalNameData, &clsLocalNameData::ProgressLoad, this,
          show("ProgressLoad", [](const QString& file, int percent) {
            return file + QLatin1Char(' ') + QString::number(percent) + QLatin1Char('%');
          }));
  connect(mLocalNameData, &clsLocalNameData::ProgressLoadCache, this,
          show("ProgressLoadCache", [](int index, int size) {
            return QString::number(index) + QLatin1Char('/') + QString::number(size);
          }));
  connect(mLocalNameData, &clsLocalNameData::FinishLoad, this,
          show("FinishLoad", [](const QString& file) { return file + QStringLiteral(" 100%"); }));
  connect(mLocalNameData, &clsLocalNameData::FinishSearch, this, [this] {
    Common::RunEventHandler(QStringLiteral("frmLoadNameData.mLocalNameData_FinishSearch"),
                            [this] { close(); });
  });
}

void frmLoadNameData::ShowInformation(const QString& text) {
  lblInformation_->setText(text);
  lblInformation_->adjustSize();
  // Paints at once; a mere update would wait for the event loop, which a load running on this
  // thread holds up.
  lblInformation_->repaint();
}

}  // namespace OrvikClient2
