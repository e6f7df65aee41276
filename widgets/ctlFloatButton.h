#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <array>

class QLabel;

namespace Platform {
class Timer;
}

namespace OrvikClientCtrl2 {

// The flat, owner-drawn button of the control library: a body (none, a
// rounded or plain rectangle, or a square under a picture), a picture and up
// to two caption lines, with a look of its own while the mouse is over it
// and while the left button is held on it. It takes no keys; hosts react to
// Click. The colour, width and font setters only store: a host that restyles
// a button calls ReDraw afterwards.
class ctlFloatButton : public QWidget {
  Q_OBJECT

 public:
  enum FloatButtonStyleConst {
    fbsIconButton = 0,
    fbsRoundButton = 1,
    fbsRectangleButton = 2,
    fbsIconRoundButton = 3,
    fbsIconRectangleButton = 4,
    fbsIconBox = 5,
    fbsIconButtonLeftAlign = 6,
    fbsIconBoxLeftAlign = 7,
    fbsIconBoxRightAlign = 8,
  };
  // The looks DrawImage draws.
  enum Look { kNormal = 0, kOnMouse = 1, kPressed = 2 };
  // The leave check runs every second tick of this timer.
  static constexpr int kLeaveTimerMs = 25;

  explicit ctlFloatButton(QWidget* parent = nullptr);
  ~ctlFloatButton() override;

  QColor BackColor() const { return backColor_; }
  void setBackColor(const QColor& color);
  void ReDraw() { DrawCurrentState(); }
  // Both looks of the first caption line take the common font of size class 1.
  void ApplyCommonCaptionFont();
  // Draws a look without changing the mouse state; other values do nothing.
  void DrawImage(int mode);

  QString Caption1() const;
  void setCaption1(const QString& text);
  QString Caption2() const;
  void setCaption2(const QString& text);
  QColor ForeColor1() const;
  void setForeColor1(const QColor& color);
  QColor ForeColor2() const;
  void setForeColor2(const QColor& color);
  QColor ForeColorOnMouse1() const;
  void setForeColorOnMouse1(const QColor& color);
  QColor ForeColorOnMouse2() const;
  void setForeColorOnMouse2(const QColor& color);
  // The pen mix mode of the body (1 to 16, 13 copies the pen).
  int DrawMode() const { return drawMode_; }
  void setDrawMode(int mode) { drawMode_ = mode; }
  QColor FillColor() const { return fillColor_; }
  // Styles 1 and 2 recolour the body at once; the others at the next drawing.
  void setFillColor(const QColor& color);
  QColor FillColorOnMouse() const { return fillColorOnMouse_; }
  void setFillColorOnMouse(const QColor& color) { fillColorOnMouse_ = color; }
  QColor BorderColor() const { return borderColor_; }
  void setBorderColor(const QColor& color);
  QColor BorderColorOnMouse() const { return borderColorOnMouse_; }
  void setBorderColorOnMouse(const QColor& color) { borderColorOnMouse_ = color; }
  int BorderWidth() const { return borderWidth_; }
  void setBorderWidth(int width) { borderWidth_ = width; }
  int BorderWidthOnMouse() const { return borderWidthOnMouse_; }
  void setBorderWidthOnMouse(int width) { borderWidthOnMouse_ = width; }
  QFont Font1() const;
  void setFont1(const QFont& font);
  QFont Font2() const;
  void setFont2(const QFont& font);
  QFont FontOnMouse1() const;
  void setFontOnMouse1(const QFont& font);
  QFont FontOnMouse2() const;
  void setFontOnMouse2(const QFont& font);
  // A null picture is replaced by the matching built-in disc. Only Picture redraws.
  QPixmap Picture() const { return pictures_[kNormal]; }
  void setPicture(const QPixmap& picture);
  QPixmap PictureOnMouse() const { return pictures_[kOnMouse]; }
  void setPictureOnMouse(const QPixmap& picture);
  QPixmap PictureOnMouseDown() const { return pictures_[kPressed]; }
  void setPictureOnMouseDown(const QPixmap& picture);
  int Style() const { return style_; }
  // Any value is kept; only 0 to 8 lay out and draw.
  void setStyle(int style);

  bool IsMouseOn() const { return mouseOn_; }
  bool IsPressed() const { return pressed_; }
  // The caption labels of a line (0 or 1) in the normal and on-mouse looks.
  QLabel* CaptionLabel(int line) const { return lblCaption_[line]; }
  QLabel* CaptionOnMouseLabel(int line) const { return lblCaptionOnMouse_[line]; }
  // What the control has painted on its surface (bodies of styles 3 and 4,
  // pictures), without the body shape of styles 1 and 2.
  const QImage& Surface() const { return surface_; }
  bool IsBodyShapeShown() const { return shapeShown_; }
  QColor BodyShapeFillColor() const { return shapeFill_; }

 signals:
  void Click();
  void MouseIn();
  void MouseOut();

 protected:
  // Whether the pointer is over this control (or one of its parts) now.
  virtual bool IsPointerOver() const;

  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  struct LookColors {
    QColor fill;
    QColor border;
    int borderWidth;
  };

  void HandleMouseDown(Qt::MouseButton button);
  void HandleMouseMove();
  void HandleMouseUp(Qt::MouseButton button);
  void SetMouseOn(bool flag);
  void OnLeaveTimer();
  void DrawCurrentState() { DrawState(mouseOn_, pressed_); }
  void DrawState(bool onMouse, bool pressed);
  void ShowCaptions(bool onMouse, bool bothLines);
  void ClearSurface();
  void PaintPicture(Look look, int x, int y, const QColor& background = QColor());
  void DrawIconBody(bool onMouse, Look look);
  void ArrangeCaptions();
  // The height of the captions stacked at the bottom.
  int StackCaptionsAtBottom();
  // The tallest of the pictures.
  int PictureHeight() const;
  void ApplyStyle();
  LookColors ColorsOf(bool onMouse) const;

  std::array<QLabel*, 2> lblCaption_{};
  std::array<QLabel*, 2> lblCaptionOnMouse_{};
  std::array<QPixmap, 3> pictures_;
  Platform::Timer* timMouse_;
  QImage surface_;
  QColor backColor_;
  bool mouseOn_ = false;
  bool pressed_ = false;
  int tickCount_ = 0;
  int style_ = fbsIconButton;
  QColor fillColor_{204, 204, 204};
  QColor fillColorOnMouse_{170, 170, 255};
  QColor borderColor_{0, 0, 0};
  QColor borderColorOnMouse_{0, 0, 0};
  int borderWidth_ = 0;
  int borderWidthOnMouse_ = 0;
  int drawMode_ = 13;
  // Where the captions stacked at the bottom begin (the height without them).
  int captionsTop_ = 0;
  // The pen of the icon bodies keeps its width while a look has no border.
  int penWidth_ = 1;
  // The body of styles 1 and 2.
  bool shapeShown_ = false;
  bool shapeRounded_ = true;
  QColor shapeFill_{128, 128, 128};
  QColor shapeBorder_{0, 0, 0};
  int shapeBorderWidth_ = 0;
};

}  // namespace OrvikClientCtrl2
