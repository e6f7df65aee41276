/*
 * Prints a results list line by line down the page, with a header box, one row a runner and an
 * optional qualification border. Print builds the fonts and reports errors; PrintLines does the
 * layout. Its cursor p counts lines, not millimetres, and starts from the book's printed height,
 * so successive lists continue down the same page.
 */
#include "lapanalysis/print/ResultPrintLayout.h"

#include <algorithm>

#include "common/CbasGeneralText.h"
#include "lapanalysis/analysis/clsResultsHolder.h"
#include "lapanalysis/common/basTelvaneCommonSettings.h"
#include "lapanalysis/model/clsLapData.h"
#include "lapanalysis/print/clsPrintBook.h"
#include "platform/NumberText.h"
#include "platform/Prompt.h"

namespace Telvane2 {

ResultPrintLayout::ResultPrintLayout(clsResultsHolder& holder, clsPrintBook& book)
    : holder_(holder), book_(book) {}

float ResultPrintLayout::ListWidth(bool printId, bool printAge) {
  return 141.0f + (printId ? 17.0f : 0.0f) + (printAge ? 5.0f : 0.0f);
}

void ResultPrintLayout::Print(float lineInterval, bool printNewPage, bool printId, bool printAge) {
  try {
    // Built inside the try, so a std::exception from a font setting is reported in the message box
    // like one from the printing, and neither reaches the caller.
    font_.emplace(std::initializer_list<const char*>{"RESULT_CLASS", "RESULT_STANDARD",
                                                     "RESULT_RANKFIXED", "RESULT_SEED"});
    PrintLines(lineInterval, printNewPage, printId, printAge);
  } catch (const std::exception&) {
    Platform::Prompt::Message message;
    message.text = basTelvaneCommon::GetResourceText(QStringLiteral("RES_MESSAGE_ERROR_HAPPEN"));
    message.title = QStringLiteral("Telvane2");
    message.buttons = Platform::Prompt::Buttons::Ok;
    Platform::Prompt::Current().ShowMessage(message);
  }
}

void ResultPrintLayout::PrintLines(float lineInterval, bool printNewPage, bool printId,
                                   bool printAge) {
  const int count = holder_.Count();
  if (count == 0) return;
  const float width = ListWidth(printId, printAge);
  if (book_.Width() != width)
    book_.SetVirtualSize(width, 0, true, PRINTBOOK_ALIGN_CENTER, PRINTBOOK_VALIGN_MIDDLE);
  const float lineHeight = 5.0f * std::max(lineInterval, 1.0f);
  // Kept fractional, as is p, because the header and the border take up parts of lines.
  const float linesPerPage = book_.Height() / lineHeight;
  float p = book_.PrintedAreaHeight() / lineHeight;
  const bool mixed = holder_.DataSetIsMix;
  const int left = PRINTBOOK_ALIGN_LEFT;
  const int center = PRINTBOOK_ALIGN_CENTER;
  const int right = PRINTBOOK_ALIGN_RIGHT;
  const int middle = PRINTBOOK_VALIGN_MIDDLE;
  const auto newPageUnlessRoom = [&](float lines) {
    if (linesPerPage - p < lines) {
      book_.NewPage();
      p = 0;
    }
  };

  // Four lines keep the header, which uses two, from standing alone at the foot of a page.
  newPageUnlessRoom(4);
  book_.DrawBox(0, lineHeight * p, width, 1.8f * lineHeight, 0, 8, false);
  book_.DrawBox(0, lineHeight * p, 0.04f * width, 1.8f * lineHeight, 0, 8, true);
  QString header = holder_.DataSetName();
  if (basTelvaneCommon::IsJapanese() && !mixed)
    header = Common::CbasGeneral::ToFullWidth(header, true, true, true, true, false);
  book_.PrintText(header, (*font_)("RESULT_CLASS"), 0.07f * width, lineHeight * p, 0.8f * width,
                  1.8f * lineHeight, left, middle, false, 1, 0, true);
  p += 2;

  // A cut-off rank of 0 means that no border is printed.
  bool borderDone = holder_.CutOffRank == 0;
  for (int n = 1; n <= count; ++n) {
    const std::shared_ptr<clsLapData> runner = holder_.Item(n);
    newPageUnlessRoom(1);
    const std::optional<double> rank = Platform::NumberText::ToNumber(runner->Rank);
    // The border goes once before the first runner ranked past the cut-off: with cut-off 3 and
    // ranks 1, 2, 3, 3, 5 it precedes the 5. Ranks that are not numbers never trigger it.
    if (!borderDone && rank && *rank > holder_.CutOffRank) {
      borderDone = true;
      book_.PrintText(
          QStringLiteral("---------  ") +
              basTelvaneCommon::GetResourceText(QStringLiteral("RES_META_QUAL_BORDER")) +
              QStringLiteral("  ---------"),
          (*font_)("RESULT_STANDARD"), 2, lineHeight * p, width - 4, lineHeight, center, middle);
      p += 1.1f;
      newPageUnlessRoom(1);
    }
    // Read only after the border step, which may have moved p or started a new page.
    const float top = lineHeight * p;
    float x = 0;
    // Prints one cell and moves x past it, so the order of the calls below is the column order.
    const auto field = [&](const QString& text, const char* font, float fieldWidth, int align,
                           bool cut = false) {
      book_.PrintText(text, (*font_)(font), x, top, fieldWidth, lineHeight, align, middle, false, 1,
                      0, cut);
      x += fieldWidth;
    };
    field(holder_.RankShown(n), "RESULT_STANDARD", 15, right);
    if (mixed)
      field(QLatin1Char('(') + runner->ClassName() + QLatin1Char(')'), "RESULT_SEED", 20, center,
            true);
    else
      field(runner->RankFix, "RESULT_RANKFIXED", 4, center);
    if (printId)
      field(QLatin1Char('(') + QString::number(runner->ID) + QLatin1Char(')'), "RESULT_STANDARD",
            17, center);
    if (!mixed) field(runner->Seed, "RESULT_SEED", 6, center, true);
    field(runner->RunnerName, "RESULT_STANDARD", mixed ? 45 : 50, left);
    field(runner->Result(), "RESULT_STANDARD", 22, right);
    x += 3;
    if (printAge) field(runner->Age, "RESULT_STANDARD", 5, center);
    x += 3;
    // Takes what the earlier columns leave, up to 15 mm beyond the list width: without ID and age
    // in a single class, 141 + 15 - 103 = 53 mm.
    field(runner->ClubName, "RESULT_STANDARD", width + 15 - x, left, true);
    p += 1;
  }
  book_.setPrintedAreaWidth(184);
  // The extra line separates this list from one that continues on the same page.
  book_.setPrintedAreaHeight((p + 1) * lineHeight);
  if (printNewPage) book_.NewPage();
}

}  // namespace Telvane2
