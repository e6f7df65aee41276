#pragma once

#include <QWidget>

class QLabel;

namespace OrvikClient2 {

// The look that the version window and the loading window share: a square
// logo over the full height on the left, a vertical line, and on the right
// the product name, the version text and the maker's notice on white.
class VersionPanel : public QWidget {
  Q_OBJECT

 public:
  // The panel fills `window`.
  explicit VersionPanel(QWidget* window);

  // Gives every control of the window the common font, the product name
  // and the version their larger bold ones. Called once the window is built.
  void ApplyFonts();

  // The area below the notice, free for the window's own controls.
  QRect FreeArea() const;

 private:
  QLabel* lblProductName_;
  QLabel* lblVersion_;
  QLabel* lblNotice_;
};

}  // namespace OrvikClient2
