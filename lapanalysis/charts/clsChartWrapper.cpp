#include "lapanalysis/charts/clsChartWrapper.h"

#include <cmath>

#include "lapanalysis/charts/clsPictureBox.h"
#include "lapanalysis/common/basTelvaneCommonSettings.h"

namespace Telvane2 {

void clsChartWrapper::SetPictureBoxObject(clsPictureBox* pictureBox) {
  targetKind_ = kPictureBox;
  pictureBox_ = pictureBox;
  pictureBox_->Cls();
  basTelvaneCommon::ApplyCommonFont(pictureBox_->Font(), false, false, false);
}

void clsChartWrapper::SetDrawWidth(float width) {
  drawWidth_ = width;
  if (targetKind_ == kPictureBox) pictureBox_->SetDrawWidth(static_cast<int>(std::lround(width)));
}

void clsChartWrapper::SetForeColor(qint32 color) {
  foreColor_ = color;
  if (targetKind_ == kPictureBox) pictureBox_->SetForeColor(color);
}

void clsChartWrapper::SetFillColor(qint32 color) {
  fillColor_ = color;
  if (targetKind_ == kPictureBox) pictureBox_->SetFillColor(color);
}

void clsChartWrapper::SetFillStyle(int style) {
  fillStyle_ = style;
  if (targetKind_ == kPictureBox) pictureBox_->SetFillStyle(static_cast<qint16>(style));
}

void clsChartWrapper::SetCurrentX(float x) {
  currentX_ = x;
  if (targetKind_ == kPictureBox) pictureBox_->SetCurrentX(x);
}

void clsChartWrapper::SetCurrentY(float y) {
  currentY_ = y;
  if (targetKind_ == kPictureBox) pictureBox_->SetCurrentY(y);
}

void clsChartWrapper::DrawLine(float x1, float y1, float x2, float y2) {
  if (targetKind_ == kPictureBox) pictureBox_->Line(x1, y1, x2, y2);
}

void clsChartWrapper::DrawBox(float x1, float y1, float x2, float y2) {
  if (targetKind_ == kPictureBox) pictureBox_->Box(x1, y1, x2, y2);
}

void clsChartWrapper::PrintText(const QString& expression) {
  if (targetKind_ == kPictureBox) pictureBox_->Print(expression);
}

void clsChartWrapper::DrawCircle(float x, float y, float radius) {
  if (targetKind_ == kPictureBox) pictureBox_->Circle(x, y, radius);
}

float clsChartWrapper::TextWidth(const QString& expression) const {
  return targetKind_ == kPictureBox ? static_cast<float>(pictureBox_->TextWidth(expression)) : 0.0f;
}

float clsChartWrapper::TextHeight(const QString& expression) const {
  return targetKind_ == kPictureBox ? static_cast<float>(pictureBox_->TextHeight(expression)) : 0.0f;
}

void clsChartWrapper::EndDraw() {}

}  // namespace Telvane2
