#pragma once

#include <QString>
#include <QTypeInfo>
#include <QtGlobal>

namespace Telvane2 {

// One recorded drawing item of a print book page, in virtual units already
// multiplied by the virtual zoom in force when it was recorded.
struct clsPrintBookLine {
  enum Mode { kText = 0, kBox = 1, kLine = 2, kCircle = 3 };

  int PrintObjectMode = kText;
  float Left = 0;
  float Top = 0;
  float Width = 0;
  float Height = 0;
  qint32 ForeColor = 0;
  float Radius = 0;
  float DrawWidth = 0;
  bool Fill = false;
  QString TextExpression;
  int TextAlign = 0;
  int TextValign = 0;
  bool IsLandscape = false;
  float ChrHeight = 0;
  bool AutoStringCut = false;
  QString TextFontName;
  float TextFontSize = 0;
  bool TextFontItalic = false;
  bool TextFontBold = false;
  bool TextFontUnderline = false;
};

}  // namespace Telvane2

// Pages of thousands of items grow without copying each one.
Q_DECLARE_TYPEINFO(Telvane2::clsPrintBookLine, Q_RELOCATABLE_TYPE);
