#pragma once

#include <QColor>
#include <QWidget>
#include <array>

class QFrame;
class QLabel;

namespace OrvikClientCtrl2 {

class ctlFloatButton;

// What every item of the operator window's side panel shares: a fixed width,
// a title row with minimise, open, up and down buttons, and a body below it.
// An item never moves, hides or destroys itself: it only raises its events and
// the panel answers them. Items that can be closed add a detail and a hide
// button to their body.
class ctlSideItem : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kWidthTwips = 2565;
  static constexpr int kMinimisedHeightTwips = 270;
  static constexpr int kTitleHeightTwips = 255;
  // The body starts below the title row: a title its font makes taller
  // moves the body down.
  static constexpr int kBodyTopTwips = kTitleHeightTwips;
  static inline const QColor kTitleColor{64, 64, 128};
  static inline const QColor kBodyColor{224, 224, 224};
  static inline const QColor kAlertTitleColor{128, 0, 0};
  enum class TitleButton { Minimise, Open, Up, Down };

  ctlSideItem(int openHeightTwips, QWidget* parent = nullptr);

  bool IsMinimised() const { return minimised_; }
  int OpenHeightTwips() const { return openHeightTwips_; }
  QString Title() const;
  QColor TitleColor() const { return titleColor_; }
  ctlFloatButton* TitleRowButton(TitleButton which) const {
    return titleButtons_[static_cast<size_t>(which)];
  }

 signals:
  void DownClicked();
  void UpClicked();
  void Closed();
  void Resized();

 protected:
  void setTitle(const QString& title);
  // The title row and its four buttons in one colour (the alert look or the normal one).
  void setTitleColor(const QColor& color);
  // The item's content lies on this, from the top of the body down to the open height.
  QWidget* Body() const { return body_; }
  // The title row with the title and its buttons, for an item that hides its frame.
  QWidget* TitleRow() const { return titleRow_; }
  // A round detail or hide button of the body, captioned from the resource key.
  ctlFloatButton* AddBodyButton(const char* captionKey, int leftTwips, int topTwips);
  // The detail button's face and caption in the alert look or the normal one.
  static void SetDetailButtonLook(ctlFloatButton* button, bool alert);
  // The title row, its buttons and the detail button together in the alert
  // look or the normal one.
  void ShowAlertLook(ctlFloatButton* detailButton, bool alert);
  // A transparent label of the body at a place in twips from the item's top;
  // its text is shown as plain text, as texts from other computers are.
  QLabel* AddBodyLabel(const char* name, int leftTwips, int topTwips, int widthTwips,
                       int heightTwips);
  // A label of the body for a text of several lines: the lines wrap where
  // they are too long, and the label grows downwards for them.
  QLabel* AddBodyLinesLabel(const char* name, int leftTwips, int topTwips, int widthTwips,
                            int heightTwips);
  // An auto-sized label's text: the label as wide as it, its height kept.
  static void SetAutoSizedText(QLabel* label, const QString& text);
  // A status text, repeated as the label's tooltip.
  static void SetStatusText(QLabel* label, const QString& text);
  // A text of several lines joined by CR LF, as a label shows it; a label
  // made by AddBodyLinesLabel grows to hold it.
  static void SetLinesText(QLabel* label, const QString& text);
  // A filled box of the body with a thin border, hidden until the item shows it.
  QFrame* AddBodyBox(const char* name, int leftTwips, int topTwips, int widthTwips,
                     int heightTwips, const QColor& fill, const QColor& border);

 private:
  void SetMinimised(bool minimised);
  void ApplySize();

  int openHeightTwips_;
  bool minimised_ = false;
  QColor titleColor_ = kTitleColor;
  QWidget* titleRow_;
  QLabel* lblTitle_;
  QWidget* body_;
  std::array<ctlFloatButton*, 4> titleButtons_{};
};

}  // namespace OrvikClientCtrl2
