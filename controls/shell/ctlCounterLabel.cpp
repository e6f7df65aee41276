/*
 * Shows three running totals of the main data, each as a number under a small drawn word. The
 * constructor builds the labels and pictures once; afterwards only the numbers change. Binding a
 * client system shows the counts at once, and each Refreshed signal of the main data shows them
 * again through the event handler guard.
 */
#include "controls/shell/ctlCounterLabel.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <utility>

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/system/clsClientSystem.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/frmTwips.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/TwipsPlace.h"

namespace OrvikClientCtrl2 {

using Common::frmTwips::ToPixels;

namespace {

// A word drawn as a small picture above its number, as large as the picture allows.
QPixmap CounterWordPicture(const QString& word, const QSize& size) {
  QPixmap picture(size);
  // A new pixmap has undefined content, so it must be cleared before anything is drawn.
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  QFont font = painter.font();
  font.setPixelSize(size.height() + 2);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(QColor(64, 64, 64));
  const QRectF bounds = painter.fontMetrics().tightBoundingRect(word);
  // The factor 1.0 keeps a word that already fits from being enlarged. In a picture of 32 by 6
  // pixels, a word measuring 40 by 6 gets min(1, 0.8, 1) = 0.8.
  const qreal scale =
      std::min({1.0, size.width() / bounds.width(), size.height() / bounds.height()});
  // The origin moves to the middle before scaling, so the shift itself isn't scaled. Drawing at
  // the negative centre of the tight bounds then centres the visible glyphs, not the font's line
  // box.
  painter.translate(size.width() / 2.0, size.height() / 2.0);
  painter.scale(scale, scale);
  painter.drawText(QPointF(-bounds.center().x(), -bounds.center().y()), word);
  return picture;
}

QLabel* NewCountLabel(QWidget* parent, const char* name, int left) {
  auto* label = new QLabel(QStringLiteral("0"), parent);
  label->setObjectName(QLatin1String(name));
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignCenter);
  Common::basCommonFunction::ApplyControlFont(label, 1, false, false);
  Placed(label, left, 135, 615, 195);
  return label;
}

void NewWordPicture(QWidget* parent, const char* name, const QString& word, int left) {
  auto* picture = new QLabel(parent);
  picture->setObjectName(QLatin1String(name));
  Placed(picture, left, 30, 480, 90);
  // The pixmap is drawn to the label's size, so the label must be placed first.
  picture->setPixmap(CounterWordPicture(word, picture->size()));
}

}  // namespace

ctlCounterLabel::ctlCounterLabel(QWidget* parent)
    : BarControl(parent),
      lblStartCount_(NewCountLabel(this, "lblStartCount", 0)),
      lblFinishCount_(NewCountLabel(this, "lblFinishCount", 480)),
      lblNotFinishCount_(NewCountLabel(this, "lblNotFinishCount", 960)) {
  // The number row starts at 135 and is 195 high, which ends exactly at this height of 330.
  // Columns step by 480, and each picture sits 60 further right than its number, so their middles
  // nearly meet: 60 + 240 = 300 against 615 / 2 = 307.5.
  setFixedSize(ToPixels(1545), ToPixels(330));
  NewWordPicture(this, "Image1", QStringLiteral("START"), 60);
  NewWordPicture(this, "Image2", QStringLiteral("FINISH"), 540);
  NewWordPicture(this, "Image3", QStringLiteral("LEFT"), 1020);
  Common::ContentWidth::FitTexts(this);
}

void ctlCounterLabel::setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem) {
  // Drops the earlier connection first; otherwise binding the same main data again would run
  // ShowCounts twice per refresh.
  if (mMainData_) mMainData_->disconnect(this);
  const OrvikClient2::clsDataSystem* dataSystem =
      clientSystem ? clientSystem->DataSystemObject() : nullptr;
  mMainData_ = dataSystem ? dataSystem->MainDataObject() : nullptr;
  if (mMainData_)
    connect(mMainData_, &OrvikClient2::clsMainData::Refreshed, this, [this] {
      Common::RunEventHandler(QStringLiteral("ctlCounterLabel.mMainData_Refreshed"),
                              [this] { ShowCounts(); });
    });
  ShowCounts();
}

void ctlCounterLabel::ShowCounts() {
  // Without main data the labels keep the numbers last shown; they aren't reset to 0.
  if (!mMainData_) return;
  const std::pair<QLabel*, int> counts[] = {{lblStartCount_, mMainData_->StartCount()},
                                            {lblFinishCount_, mMainData_->FinishCount()},
                                            {lblNotFinishCount_, mMainData_->NotFinishCount()}};
  for (const auto& [label, count] : counts) {
    label->setText(QString::number(count));
    // Refitted after each new text, because a count can gain or lose digits, as from 99 to 100.
    Common::ContentWidth::Refit(label);
  }
}

ORVIK_REGISTER_CONTROL(ctlCounterLabel)

}  // namespace OrvikClientCtrl2
