/*
 * Places the boxes of the runners still out and paints them. Placement is done by the setters:
 * setUpperTag fixes the height, then setPrevTag compares heights and steps to the right, so the
 * previous box has to be placed first. Draw then follows the next_ links with one shared origin
 * and base time.
 */
#include "controls/resultviews/clsRankChangeMikikan.h"

#include <QColor>

#include "client/entities/clsRunnerData.h"
#include "common/CbasGeneralText.h"
#include "common/basCommonFunctionTextForms.h"
#include "controls/resultviews/RankChangePicture.h"
#include "controls/resultviews/clsRankChangeFinish.h"
#include "platform/Format.h"

namespace OrvikClientCtrl2 {

namespace {

const QColor kBoxFace(255, 255, 204);
const QColor kBoxTime(0, 0, 128);
constexpr int kBoxNameColumns = 14;

}  // namespace

// For first place posY_ keeps its value, 0 on a new box, which centres the box on the chart
// origin.
void clsRankChangeMikikan::setUpperTag(const clsRankChangeFinish* upper) {
  upper_ = upper;
  if (upper != nullptr) posY_ = upper->Position() + upper->Height();
}

void clsRankChangeMikikan::setPrevTag(const clsRankChangeMikikan* previous) {
  prev_ = previous;
  // The exact float comparison holds because boxes under the same row compute the same sum. With a
  // width of 100, the third such box gets posX_ 200.
  if (previous != nullptr && previous->posY_ == posY_) posX_ = previous->posX_ + Width();
}

QString clsRankChangeMikikan::TimeLabel(double estimatedTime, double baseTime) {
  if (baseTime == 0) return Platform::Format::Value(estimatedTime, QStringLiteral("h\\:nn\\:ss"));
  const bool behind = estimatedTime >= baseTime;
  // The smaller time is taken from the larger, so the margin is not negative; equal times count as
  // "+".
  return (behind ? QStringLiteral("+") : QStringLiteral("-")) +
         Common::basCommonFunction::FormatLapTime(
             behind ? estimatedTime - baseTime : baseTime - estimatedTime, true)
             .trimmed();
}

QString clsRankChangeMikikan::BoxName(const OrvikClient2::clsRunnerData& runner) {
  QString name = Common::CbasGeneral::FitToWidth(runner.RunnerName(), kBoxNameColumns, false, true);
  // The padding shows nothing and takes no room.
  while (name.endsWith(u' ')) name.chop(1);
  return name;
}

void clsRankChangeMikikan::Draw(RankChangePicture& picture, float posX, float posY,
                                double baseTime) const {
  for (const clsRankChangeMikikan* box = this; box != nullptr; box = box->next_)
    box->DrawBox(picture, posX, posY, baseTime);
}

void clsRankChangeMikikan::DrawBox(RankChangePicture& picture, float posX, float posY,
                                   double baseTime) const {
  const double left = posX + posX_;
  const double top = posY + posY_ - Height() / 2;
  // The extra 15 is the part of the outline that reaches below the face.
  if (!picture.Shows(top, top + Height() + 15)) return;
  picture.OutlineBox(left + 15, top + 15, Width() - 60, Height(), Qt::black);
  picture.FillBox(left, top, Width() - 60, Height(), kBoxFace);
  picture.SetFontClass(1);
  picture.Print(left + 30, top + 30, BoxName(*runner_), Qt::black);
  const QString label = TimeLabel(estimatedTime_, baseTime);
  const double w = picture.TextWidth(label);
  // The label ends 90 inside the box's right edge.
  const double labelEnd = left + Width() - 90;
  // Painted after the name, so a long name disappears under the strip that starts 30 left of the
  // label.
  picture.FillBox(labelEnd - 30 - w, top, w + 30, Height(), kBoxFace);
  picture.Print(labelEnd - w, top + 30, label, kBoxTime);
}

}  // namespace OrvikClientCtrl2
