/*
 * Covers a window with a white panel and places the logo, the line and three labels on it by fixed
 * distances. All positions come from the window's size at construction and nothing here follows a
 * later resize, so the window needs its final size first. FreeArea is worked out from the notice
 * label and so keeps to the same layout.
 */
#include "client/system/VersionPanel.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>

#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionTextForms.h"
#include "common/frmTwips.h"

namespace OrvikClient2 {

namespace {

using Common::frmTwips::ToPixels;

const char kProductName[] = "Orvik 2";
const char kMakerNotice[] = "Copyright (C) The Orvik 2 developers. All rights reserved.";

// The product mark: a square with the product's initial.
QPixmap LogoPicture(int side) {
  QPixmap picture(side, side);
  picture.fill(QColor(0, 127, 255));
  QPainter painter(&picture);
  painter.setPen(Qt::white);
  QFont font = painter.font();
  font.setBold(true);
  // The letters scale with the square: a side of 120 gives a font 60 pixels high.
  font.setPixelSize(side / 2);
  painter.setFont(font);
  painter.drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("O2"));
  return picture;
}

QLabel* NewLabel(QWidget* parent, const QString& name, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  // Keeps Qt from reading a text with angle brackets as rich text.
  label->setTextFormat(Qt::PlainText);
  return label;
}

}  // namespace

VersionPanel::VersionPanel(QWidget* window) : QWidget(window) {
  setGeometry(window->rect());
  // The fill paints with the palette's Window colour, so the white set below shows only while this
  // is on.
  setAutoFillBackground(true);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);

  const int side = height();
  auto* picLogo = new QLabel(this);
  picLogo->setObjectName(QStringLiteral("picLogo"));
  picLogo->setGeometry(0, 0, side, side);
  picLogo->setPixmap(LogoPicture(side));
  auto* line = new QFrame(this);
  line->setFrameShape(QFrame::VLine);
  line->setGeometry(side + ToPixels(60), 0, 2, side);

  const int left = side + ToPixels(240);
  // The text gets what the square logo and a margin on both sides leave. With a panel of 500 by
  // 200 pixels and a margin of 16, left is 216 and the width 268.
  const int textWidth = width() - left - ToPixels(240);
  lblProductName_ =
      NewLabel(this, QStringLiteral("lblProductName"), QString::fromLatin1(kProductName));
  lblProductName_->setGeometry(left, ToPixels(240), textWidth, ToPixels(600));
  lblVersion_ =
      NewLabel(this, QStringLiteral("lblVersion"), Common::basCommonFunction::GetVersionText());
  lblVersion_->setGeometry(left, ToPixels(900), textWidth, ToPixels(360));
  lblNotice_ = NewLabel(this, QStringLiteral("lblNotice"), QString::fromLatin1(kMakerNotice));
  lblNotice_->setWordWrap(true);
  lblNotice_->setGeometry(left, ToPixels(1320), textWidth, ToPixels(480));
}

void VersionPanel::ApplyFonts() {
  // This pass covers the whole window, the two labels included, so their own fonts must come after
  // it or they would be overwritten.
  Common::basCommonFunction::ApplyFontToControls(parentWidget());
  Common::basCommonFunction::ApplyControlFont(lblProductName_, 2, true, false);
  Common::basCommonFunction::ApplyControlFont(lblVersion_, 1, true, false);
}

QRect VersionPanel::FreeArea() const {
  const int left = lblNotice_->x();
  // bottom() is the last row inside the label. A notice at y 88 with height 32 ends at row 119;
  // with a gap of 8 the area starts at 127, and in a panel 200 high it is 65 high.
  const int top = lblNotice_->geometry().bottom() + ToPixels(120);
  return QRect(left, top, lblNotice_->width(), height() - top - ToPixels(120));
}

}  // namespace OrvikClient2
