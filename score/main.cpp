#include <QApplication>

#include "score/basScore.h"
#include "score/frmScoreMain.h"

// The score-orienteering desk; it ends with its main window. A second start
// ends at once, silently.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (OrvikScore2::basScore::Main() == nullptr) return 0;
  return QApplication::exec();
}
