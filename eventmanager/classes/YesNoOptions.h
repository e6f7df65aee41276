#pragma once

#include <QWidget>
#include <array>

class QButtonGroup;
class QLabel;
class QRadioButton;

namespace OrvikEventManager2 {

// A caption with the options "RES_YES" and "RES_NO" beside it, as the course
// windows ask for the lift-up start and the punching finish. Neither may be
// chosen; when a missing choice is refused both option captions turn bold,
// and choosing either sets them back.
class YesNoOptions : public QWidget {
  Q_OBJECT

 public:
  // `optionLeft` (twips) is where the first option stands.
  YesNoOptions(QWidget* parent, const char* captionKey, int optionLeft, int widthTwips);

  QLabel* Caption() const { return caption_; }
  QRadioButton* Option(int index) const { return options_[index]; }
  bool IsChosen() const;
  bool IsYes() const;
  void Choose(bool yes);
  void ChooseNeither();
  // A record's choice: `yes` or no when it is defined, else neither.
  void ShowChoice(bool defined, bool yes);
  // Both option captions bold (a refused missing choice), or normal again.
  void ShowMissing(bool missing = true);
  bool ShowsMissing() const;

 signals:
  // The user or the code chose an option.
  void Chosen(bool yes);

 private:
  QLabel* caption_;
  QButtonGroup* group_;
  std::array<QRadioButton*, 2> options_{};
};

}  // namespace OrvikEventManager2
