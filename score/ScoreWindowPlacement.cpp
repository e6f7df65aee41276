/*
 * Chooses the main window's place and writes a place as text that Choose can read back. A wrong
 * part count, an unreadable number or too large a size falls back to the whole work area.
 */
#include "score/ScoreWindowPlacement.h"

#include <QStringList>

#include "common/frmTwips.h"

namespace OrvikScore2::ScoreWindowPlacement {

namespace {

using Common::frmTwips::kTwipsPerPixel;

constexpr int kSmallScreenHeight = 768;

}  // namespace

QRect Choose(const QSize& workAreaPixels, const QString& savedValue) {
  const QRect whole(0, 0, workAreaPixels.width() * kTwipsPerPixel,
                    workAreaPixels.height() * kTwipsPerPixel);
  if (workAreaPixels.height() <= kSmallScreenHeight || savedValue.isEmpty()) return whole;
  const QStringList parts = savedValue.split(u',');
  if (parts.size() != 4) return whole;
  float values[4];
  for (int i = 0; i < 4; ++i) {
    bool ok = false;
    values[i] = parts.at(i).trimmed().toFloat(&ok);
    if (!ok) return whole;
  }
  // Only the size is tested, so left and top are taken as saved. A width equal to the work area's
  // already gives the whole area.
  if (values[2] >= whole.width() || values[3] >= whole.height())
    return whole;
  return QRect(qRound(values[0]), qRound(values[1]), qRound(values[2]), qRound(values[3]));
}

QString ToText(const QRect& twips) {
  return QStringLiteral("%1,%2,%3,%4")
      .arg(twips.left())
      .arg(twips.top())
      .arg(twips.width())
      .arg(twips.height());
}

}  // namespace OrvikScore2::ScoreWindowPlacement
