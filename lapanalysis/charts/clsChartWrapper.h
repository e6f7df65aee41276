#pragma once

#include <QFont>
#include <QString>

namespace Telvane2 {

class clsPictureBox;
class clsPrintBook;

// The one drawing interface of the split chart over its targets, in chart
// units: a picture box draws at once, a chart unit being one pixel; a print
// book records items, three chart units making one virtual unit. One
// wrapper serves one drawing.
class clsChartWrapper {
 public:
  // Clears the picture and styles its font with the library's common font.
  void SetPictureBoxObject(clsPictureBox* pictureBox);
  // Texts are recorded and measured in the library's common font.
  void SetPrintBookObject(clsPrintBook* printBook);

  void SetDrawWidth(float width);
  void SetForeColor(qint32 color);
  void SetFillColor(qint32 color);
  void SetFillStyle(int style);
  void SetCurrentX(float x);
  void SetCurrentY(float y);

  void DrawLine(float x1, float y1, float x2, float y2);
  void DrawBox(float x1, float y1, float x2, float y2);
  void PrintText(const QString& expression);
  void DrawCircle(float x, float y, float radius);
  float TextWidth(const QString& expression) const;
  float TextHeight(const QString& expression) const;
  void EndDraw();

 private:
  enum TargetKind { kPrintBook = 0, kPictureBox = 1 };
  int targetKind_ = kPrintBook;
  clsPictureBox* pictureBox_ = nullptr;
  clsPrintBook* printBook_ = nullptr;
  QFont bookFont_;
  float drawWidth_ = 0;
  qint32 foreColor_ = 0;
  qint32 fillColor_ = 0;
  float currentX_ = 0;
  float currentY_ = 0;
  int fillStyle_ = 0;
};

}  // namespace Telvane2
