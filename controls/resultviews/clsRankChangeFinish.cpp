/*
 * Paints finish rows stacked from top to bottom, finds the row under the pointer and sets line or
 * symbol markers beside a row. The rows form a linked list in which setPrevTag derives each row's
 * place from the one above, and Draw follows the links downwards. Every painting method first asks
 * the picture whether its vertical span shows.
 */
#include "controls/resultviews/clsRankChangeFinish.h"

#include <QColor>

#include "client/entities/clsRunnerData.h"
#include "controls/resultviews/RankChangePicture.h"

namespace OrvikClientCtrl2 {

namespace {

const QColor kRowShadow(0, 0, 0);
const QColor kRowLight(238, 238, 238);
const QColor kRowDark(224, 224, 224);
const QColor kRowFrame(160, 160, 160);
const QColor kRowSelected(255, 0, 0);
const QColor kRowRankFixed(192, 0, 0);
const QColor kRowRank(0, 0, 128);
const QColor kMarkerLight(255, 255, 204);
const QColor kMarkerShade(170, 170, 85);

}  // namespace

// Index and offset are worked out once, at this call, so rows must be linked from the top down and
// linked again after a height above them changes. Below a row with index 1, offset 300 and height
// 270 comes index 2 at offset 570. Null leaves both values as they are.
void clsRankChangeFinish::setPrevTag(clsRankChangeFinish* previous) {
  prev_ = previous;
  if (previous == nullptr) return;
  index_ = previous->index_ + 1;
  position_ = previous->position_ + previous->Height();
}

// Covers this row and those after it, so the whole list needs a call on its first row. Returns
// null when no row is hit.
const OrvikClient2::clsRunnerData* clsRankChangeFinish::Draw(RankChangePicture& picture,
                                                             float posX, float posY, float curX,
                                                             float curY) const {
  const OrvikClient2::clsRunnerData* selected = nullptr;
  for (const clsRankChangeFinish* row = this; row != nullptr; row = row->next_) {
    // Once a row is hit no lower row can be.
    if (row->DrawRow(picture, posX, posY, selected ? 0 : curX, selected ? 0 : curY))
      selected = row->runner_;
  }
  return selected;
}

bool clsRankChangeFinish::DrawRow(RankChangePicture& picture, float posX, float posY, float curX,
                                  float curY) const {
  const float top = posY + position_;
  const float width = Width();
  const float height = Height();
  // Both edges count as inside, so a pointer exactly on a border lies in two rows; Draw keeps the
  // upper one by no longer passing the real pointer on. The test precedes the visibility check, so
  // a row that isn't painted still reports its hit.
  const bool hit = posX <= curX && curX <= posX + width && top <= curY && curY <= top + height;
  if (!picture.Shows(top, top + height + 15)) return hit;
  const QColor& background = index_ % 2 == 0 ? kRowLight : kRowDark;
  // The shadow goes first; the box then covers all but a strip of 15 at the right and bottom.
  picture.FillBox(posX + 15, top + 15, width, height, kRowShadow);
  picture.FillBox(posX, top, width, height, background);
  if (hit) picture.OutlineBox(posX + 15, top + 15, width - 30, height - 30, kRowSelected);
  picture.OutlineBox(posX, top, width, height, kRowFrame);
  if (runner_->RankFixFlag()) picture.FillBox(posX + 45, top + 45, 30, 30, kRowRankFixed);
  picture.SetFontClass(2);
  const QString rank = runner_->RankToString();
  const float nameLeft = layout_.nameLeft;
  // Right-aligned, ending 90 units before the name whatever the rank's width.
  picture.Print(posX + nameLeft - 90 - picture.TextWidth(rank), top + 30, rank, kRowRank);
  picture.Print(posX + nameLeft, top + 30, runner_->RunnerName(), Qt::black);
  const QString result = runner_->ResultToString(-1, false);
  const double resultWidth = picture.TextWidth(result);
  const float resultEnd = width - 60;
  // Clears the ground for the result, cutting off a long name that reaches into it; it must stay
  // between printing the name and printing the result.
  picture.FillBox(posX + resultEnd - resultWidth - 30, top + 30, resultWidth + 30, height - 60,
                  background);
  picture.Print(posX + resultEnd - resultWidth, top + 30, result, Qt::black);
  return hit;
}

void clsRankChangeFinish::DrawLine(RankChangePicture& picture, const QString& expression,
                                   float posX, float posY) const {
  // The lines at y and y + 15 make a light stroke with a darker one under it, the lower one at the
  // middle of the row.
  const double y = posY + position_ + Height() / 2 - 15;
  const double x1 = posX + Width() + layout_.lineLabelEnd + 60;
  const double x2 = picture.ScaleWidth() - 360;
  // The label stands out a row's height above and below the line.
  if (!picture.Shows(y - Height(), y + Height())) return;
  picture.Line(x1, y, x2, y, kMarkerLight);
  picture.Line(x1, y + 15, x2, y + 15, kMarkerShade);
  picture.SetFontClass(1);
  const double w = picture.TextWidth(expression);
  const double h = picture.TextHeight();
  const double end = posX + Width() + layout_.lineLabelEnd;
  // The black copy, 15 units right and down, is printed first so that the light text lies over it
  // as if casting a shadow.
  picture.Print(end - w + 15, y - h / 2 + 30, expression, Qt::black);
  picture.Print(end - w, y - h / 2 + 15, expression, kMarkerLight);
}

// The text ends 195 units left of the row and the arrow 30 units left of it, both measured so that
// they grow leftwards, away from the row.
void clsRankChangeFinish::DrawSymbol(RankChangePicture& picture, const QString& expression,
                                     float posX, float posY) const {
  const double top = posY + position_ + 60;
  if (!picture.Shows(top, top + Height())) return;
  picture.SetFontClass(1);
  const double w = picture.TextWidth(expression);
  picture.Print(posX - 180 - w, top + 15, expression, Qt::black);
  picture.Print(posX - 195 - w, top, expression, kMarkerLight);
  const QString arrow = QStringLiteral(">");
  picture.Print(posX - 30 - picture.TextWidth(arrow), top, arrow, kMarkerLight);
}

}  // namespace OrvikClientCtrl2
