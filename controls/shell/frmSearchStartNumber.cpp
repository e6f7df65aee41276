#include "controls/shell/frmSearchStartNumber.h"

#include <QLineEdit>
#include <QListView>

#include "controls/shell/ControlFactory.h"
#include "controls/shell/SelectTextOnFocus.h"
#include "platform/SoundPlayer.h"

namespace OrvikClientCtrl2 {

frmSearchStartNumber::frmSearchStartNumber(QWidget* parent)
    : OrvikClient2::frmEmitSearchStartNumber(
          {"RES_CONTROL_SEARCH_START_NUMBER", "RES_CONTROL_SEARCH_KEYWORD", "RES_CLIENT_CONTROL_OK",
           "RES_CLIENT_CONTROL_CANCEL"},
          parent) {
  SelectTextOnFocus(KeywordText());
}

// A single line is taken whether it is selected or not; of more, the selected
// one; with none, a beep.
int frmSearchStartNumber::ChosenRow() const {
  const int row = ResultList()->model()->rowCount() == 1
                      ? 0
                      : OrvikClient2::frmEmitSearchStartNumber::ChosenRow();
  if (row < 0) Platform::SoundPlayer::Current().Beep(Platform::SoundPlayer::kDefaultBeep);
  return row;
}

ORVIK_REGISTER_CONTROL(frmSearchStartNumber)

}  // namespace OrvikClientCtrl2
