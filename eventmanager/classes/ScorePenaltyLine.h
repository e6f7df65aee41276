#pragma once

#include <QString>
#include <array>
#include <cstdint>

class QLabel;
class QLineEdit;

// The late-penalty sentence "RES_CAPTION_SCORE_DEDUCTION_BODY", in which
// "$1" stands for the seconds of one penalty step and "$2" for the points
// taken off per step: shown filled in on the score class list, and laid out
// as a line of two boxes in the dialogs that ask for a penalty.
namespace OrvikEventManager2::ScorePenaltyLine {

// The sentence for a penalty; empty when neither value is above 0.
QString PenaltyText(const QString& sentence, int32_t seconds, float points);

// The line from `leftTwips`, each item 90 twips after the one before: the
// text before the first placeholder, its box, the text between, the other
// box, the text after. The labels of the outer texts are hidden when their
// text is empty; the middle one always stands. A placeholder the sentence
// lacks puts its box at the end of the line, so a language text without it
// still gives both boxes. The boxes come back in line order, which is also
// the order the caller gives them in the tab chain.
std::array<QLineEdit*, 2> LayOut(const QString& sentence, const std::array<QLabel*, 3>& labels,
                                 QLineEdit* seconds, QLineEdit* points, int leftTwips, int topTwips,
                                 int boxWidthTwips);

}  // namespace OrvikEventManager2::ScorePenaltyLine
