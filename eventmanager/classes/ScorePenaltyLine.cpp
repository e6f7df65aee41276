/*
 * Fills the late-penalty sentence with its numbers, or splits it around its two placeholders to
 * set labels and edit boxes on one line. Both functions search for the same placeholders, so a
 * language text may name them in either order. No state is kept between calls; the layout changes
 * just the widgets it is handed.
 */
#include "eventmanager/classes/ScorePenaltyLine.h"

#include <QFontMetricsF>
#include <QLabel>
#include <cmath>
#include <QLineEdit>

#include "common/frmTwips.h"
#include "eventmanager/imports/basScorePointFile.h"

namespace OrvikEventManager2::ScorePenaltyLine {

namespace {

// LayOut steps over a placeholder by two characters, so both have to stay that long.
const QString kSecondsPlaceholder = QStringLiteral("$1");
const QString kPointsPlaceholder = QStringLiteral("$2");
constexpr int kPenaltyLineGapTwips = 90;
constexpr int kPenaltyLineBoxHeight = 300;

}  // namespace

// One value above 0 is enough for a text; the other is then filled in as it stands, 0 included.
QString PenaltyText(const QString& sentence, int32_t seconds, float points) {
  if (seconds <= 0 && points <= 0) return QString();
  QString text = sentence;
  text.replace(kSecondsPlaceholder, QString::number(seconds));
  return text.replace(kPointsPlaceholder, basScorePointFile::PointText(points));
}

std::array<QLineEdit*, 2> LayOut(const QString& sentence, const std::array<QLabel*, 3>& labels,
                                 QLineEdit* seconds, QLineEdit* points, int leftTwips, int topTwips,
                                 int boxWidthTwips) {
  using Common::frmTwips::ToPixels;
  struct Placeholder {
    qsizetype at;
    QLineEdit* box;
  };
  // A missing placeholder counts as standing after the whole text.
  const auto found = [&](const QString& placeholder, QLineEdit* box) {
    const qsizetype at = sentence.indexOf(placeholder);
    return Placeholder{at < 0 ? sentence.size() : at, box};
  };
  Placeholder first = found(kSecondsPlaceholder, seconds);
  Placeholder second = found(kPointsPlaceholder, points);
  // With both placeholders missing the positions are equal and seconds stay first.
  if (second.at < first.at) std::swap(first, second);
  const auto after = [&](const Placeholder& placeholder) {
    return std::min(placeholder.at + 2, sentence.size());
  };
  // "Per $1 s: $2 pts" has its placeholders at 4 and 10 and gives "Per ", " s: " and " pts".
  const QString texts[3] = {sentence.left(first.at),
                            sentence.mid(after(first), std::max<qsizetype>(0, second.at - after(first))),
                            sentence.mid(after(second))};

  const int top = ToPixels(topTwips);
  const int boxHeight = ToPixels(kPenaltyLineBoxHeight);
  int x = ToPixels(leftTwips);
  const auto placeLabel = [&](QLabel* label, const QString& text, bool alwaysShown) {
    label->setText(text);
    label->setVisible(alwaysShown || !text.isEmpty());
    // Asks for the label's own flag: isVisible would also be false while the parent window is not
    // shown yet. A hidden label takes neither width nor gap.
    if (label->isHidden()) return;
    // Rounded up, so the last letter is never cut.
    const int width = static_cast<int>(std::ceil(QFontMetricsF(label->font()).horizontalAdvance(text))) + 1;
    label->setGeometry(x, top, width, boxHeight);
    x += width + ToPixels(kPenaltyLineGapTwips);
  };
  const auto placeBox = [&](QLineEdit* box) {
    box->setGeometry(x, top, ToPixels(boxWidthTwips), boxHeight);
    box->show();
    x += box->width() + ToPixels(kPenaltyLineGapTwips);
  };
  // Each call moves x on, so the calls have to run from left to right.
  placeLabel(labels[0], texts[0], false);
  placeBox(first.box);
  placeLabel(labels[1], texts[1], true);
  placeBox(second.box);
  placeLabel(labels[2], texts[2], false);
  return {first.box, second.box};
}

}  // namespace OrvikEventManager2::ScorePenaltyLine
