/*
 * Translates between paper names, driver paper codes and Qt page sizes. One table serves both
 * directions: a size it lacks becomes kPaperUser, and that code leads back only to an invalid
 * QPageSize. The measurements of such a paper therefore have to travel separately, to
 * CustomPageSize.
 */
#include "platform/PrinterPaper.h"

#include <QSizeF>
#include <algorithm>

#include "platform/Rounding.h"

namespace Platform::PrinterPaper {

int32_t PaperCodeForName(const QString& paperName) {
  if (paperName == QLatin1String("A3")) return kPaperA3;
  if (paperName == QLatin1String("A4") || paperName.isEmpty()) return kPaperA4;
  if (paperName == QLatin1String("A5")) return kPaperA5;
  if (paperName == QLatin1String("B4")) return kPaperB4;
  if (paperName == QLatin1String("B5")) return kPaperB5;
  return kPaperUser;
}

namespace {

// One row pairs a code with a Qt size; both lookups stop at the first match, so a repeated code or
// size would hide the later row.
struct StandardPaper {
  int32_t code;
  QPageSize::PageSizeId size;
};

// The driver paper numbers of the standard sizes printers offer.
constexpr StandardPaper kStandardPapers[] = {
    {1, QPageSize::Letter},
    {3, QPageSize::Tabloid},
    {4, QPageSize::Ledger},
    {5, QPageSize::Legal},
    {6, QPageSize::Statement},
    {7, QPageSize::Executive},
    {kPaperA3, QPageSize::A3},
    {kPaperA4, QPageSize::A4},
    {kPaperA5, QPageSize::A5},
    {kPaperB4, QPageSize::JisB4},
    {kPaperB5, QPageSize::JisB5},
    {15, QPageSize::Quarto},
    {19, QPageSize::Envelope9},
    {20, QPageSize::Envelope10},
    {21, QPageSize::Envelope11},
    {22, QPageSize::Envelope12},
    {23, QPageSize::Envelope14},
    {27, QPageSize::EnvelopeDL},
    {28, QPageSize::EnvelopeC5},
    {29, QPageSize::EnvelopeC3},
    {30, QPageSize::EnvelopeC4},
    {31, QPageSize::EnvelopeC6},
    {32, QPageSize::EnvelopeC65},
    {33, QPageSize::EnvelopeB4},
    {34, QPageSize::EnvelopeB5},
    {35, QPageSize::EnvelopeB6},
    {36, QPageSize::EnvelopeItalian},
    {37, QPageSize::EnvelopeMonarch},
    {38, QPageSize::EnvelopePersonal},
    {42, QPageSize::B4},
    {43, QPageSize::Postcard},
    {66, QPageSize::A2},
    {70, QPageSize::A6},
    {88, QPageSize::JisB6},
};

}  // namespace

QPageSize PageSizeForCode(int32_t paperCode) {
  for (const StandardPaper& paper : kStandardPapers)
    if (paper.code == paperCode) return QPageSize(paper.size);
  return QPageSize();
}

// Compares Qt's size ids, not measurements: JisB4 gives 12 and B4 gives 42, while a custom size
// matches no row.
int32_t CodeForPageSize(const QPageSize& pageSize) {
  for (const StandardPaper& paper : kStandardPapers)
    if (paper.size == pageSize.id()) return paper.code;
  return kPaperUser;
}

QPageSize CustomPageSize(float width, float height) {
  // Twips are twentieths of a point.
  auto points = [](float millimetres) {
    // For example, 210 mm is 11905.95 twips, rounded to 11906, which is 595.3 points. A side the
    // rounding gives no value for becomes 0.
    return Platform::Rounding::ToLongHalfEven(millimetres * kCustomTwipsPerMillimetre).value_or(0) /
           20.0;
  };
  // ExactMatch keeps a paper that is merely close to a standard size from being taken for it.
  return QPageSize(QSizeF(points(std::min(width, height)), points(std::max(width, height))),
                   QPageSize::Point, QString(), QPageSize::ExactMatch);
}

}  // namespace Platform::PrinterPaper
