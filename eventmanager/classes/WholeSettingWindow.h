#pragma once

#include <QWidget>

class QKeyEvent;
class QPushButton;

namespace OrvikEventManager2 {

// What the windows that collect one setting for all courses share: a fixed
// size without minimise and maximise buttons, centred on the owner, OK and
// Cancel at the bottom right. Each opening starts from the design state; a
// host keeps one window and opens it again with Open. The windows change no
// data: their `Selected` reports the value to the host.
class WholeSettingWindow : public QWidget {
  Q_OBJECT

 public:
  // Shows the window without blocking; a window not on show is loaded
  // afresh and centred on its owner first. Then it takes the focus.
  void Open();

  QPushButton* OkButton() const { return cmdOK_; }
  QPushButton* CancelButton() const { return cmdCancel_; }

 protected:
  WholeSettingWindow(QWidget* owner, const char* captionKey, int widthTwips, int heightTwips);
  // Applies the common font, fits the captions and links the buttons; the
  // subclass calls it once its controls stand.
  void FinishLayout();
  // Back to the design state: nothing chosen, the boxes empty.
  virtual void Reset() = 0;
  // OK: raises `Selected` and closes, or leaves the window open.
  virtual void Confirm() = 0;
  // For a window whose boxes leave Enter and Escape to it: Enter clicks OK,
  // Escape Cancel; false for any other key.
  bool AnswerEnterAndEscape(QKeyEvent* event);

 private:
  QPushButton* cmdOK_;
  QPushButton* cmdCancel_;
  int widthTwips_;
  int heightTwips_;
};

}  // namespace OrvikEventManager2
