/*
 * Draws formed text on a preview page and measures where the ink lands. A test builds items,
 * PageOf puts them on a page, PreviewOf renders it at kRatio, and InkOf turns the bounds of the
 * inked pixels back into page millimetres. These are compared with the text's box, with a second
 * drawing, or with a width computed from font metrics. Clipping is checked on whole images
 * instead, and covering on single points.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFontMetricsF>
#include <QTemporaryDir>

#include "PrintTestBooks.h"
#include "client/services/PrintWorkSurface.h"
#include "common/basCommonFunctionSettings.h"
#include "platform/ScriptedPrompt.h"

namespace {

using namespace OrvikClient2;
using namespace PrintTestBooks;

// Used both to render the preview and to convert pixels back, so the two must stay the same value.
constexpr float kRatio = 2;

double MillimetresOf(int pixels) {
  // 100 pixels give 100 * 15 / 56.7 / 2, about 13.2 mm. One pixel is about 0.13 mm, so a tolerance
  // of 0.3 mm allows roughly two pixels.
  return pixels * 15 / 56.7 / kRatio;
}

struct Ink {
  double left, top, right, bottom;  // page millimetres
  double Width() const { return right - left; }
  double Height() const { return bottom - top; }
};

Ink InkOf(const std::shared_ptr<clsPrintItem>& item) {
  const QRect ink = InkBounds(PreviewOf(*PageOf({item}), kRatio).image);
  // A page without ink measures zero on all sides, so tests that divide by a width or height
  // should first make sure there is some.
  if (ink.isNull()) return {0, 0, 0, 0};
  // QRect::right() and bottom() name the last pixel inside the rectangle. Ink on pixels 10 to 19
  // is ten pixels wide, which needs the extra 1.
  return {MillimetresOf(ink.left()), MillimetresOf(ink.top()), MillimetresOf(ink.right() + 1),
          MillimetresOf(ink.bottom() + 1)};
}

QImage ImageOf(const PrintItemList& items) {
  return PreviewOf(*PageOf(items), kRatio).image;
}

// Measures the text at the reference size and scales the result in proportion, so 24 points give
// twice the width of 12. Hinting is kept off because it would round the advances and break that
// proportion. The small surface is not drawn on; it only supplies the metrics of the device.
double ReferenceWidth(const QString& text, double fontSize, const QString& face = kLatinFace) {
  QImage surface = PrintWorkSurface::NewSurface(10, 10);
  QFont font(face);
  font.setPointSizeF(clsPrintBook::kReferenceFontSize);
  font.setHintingPreference(QFont::PreferNoHinting);
  return QFontMetricsF(font, &surface).horizontalAdvance(text) * 15 / 56.7 * fontSize /
         clsPrintBook::kReferenceFontSize;
}

TEST(PrintFormedTextTest, HalfWidthGlyphsKeepTheirHeight) {
  auto normal = FormedText(QStringLiteral("WWWW"), 20, 20, 150, 20, 24);
  auto narrow = FormedText(QStringLiteral("WWWW"), 20, 20, 150, 20, 24);
  narrow->FontWidth = 50;
  const Ink wide = InkOf(normal);
  const Ink half = InkOf(narrow);
  // Guards the divisions below against an empty drawing.
  ASSERT_GT(wide.Width(), 10);
  EXPECT_NEAR(half.Width() / wide.Width(), 0.5, 0.05);
  EXPECT_NEAR(half.Height() / wide.Height(), 1.0, 0.08);
  EXPECT_NEAR(half.left, wide.left, 0.5);
}

TEST(PrintFormedTextTest, FixedScalingShrinksBothWaysJustFitOnlyTheLength) {
  const QString text = QStringLiteral("WWWWWW");
  const float length = static_cast<float>(ReferenceWidth(text, 24));
  // The text is 120 % of its box.
  const float box = length * 100 / 120;
  // The yardstick has a box twice as long as the text, so it is drawn at its natural size.
  const Ink unscaled = InkOf(FormedText(text, 20, 20, 2 * length, 30, 24));
  for (const auto scale : {otastRatioFixed, otastJustFit}) {
    auto item = FormedText(text, 20, 20, box, 30, 24);
    item->TextAutoScale = scale;
    const Ink ink = InkOf(item);
    EXPECT_LE(ink.right, 20 + box + 0.3) << scale;
    EXPECT_NEAR(ink.Width() / unscaled.Width(), 100.0 / 120, 0.03) << scale;
    // Both scalings shorten the text to 100 / 120, about 0.83 of its length. The fixed ratio
    // reduces the height by the same factor, while just-fit leaves it at 1.
    const double thickness = scale == otastRatioFixed ? 100.0 / 120 : 1.0;
    EXPECT_NEAR(ink.Height() / unscaled.Height(), thickness, 0.06) << scale;
  }
  // Without scaling the text runs past its box.
  EXPECT_GT(InkOf(FormedText(text, 20, 20, box, 30, 24)).right, 20 + box + 1);
}

TEST(PrintFormedTextTest, EqualAlignmentSpreadsTheCharactersOverTheBox) {
  auto spread = FormedText(QStringLiteral("HHHH"), 30, 20, 100, 20, 20);
  spread->TextAlign = opatEqual;
  const Ink ink = InkOf(spread);
  // The distance from the box edge to the ink of an H. The letter is symmetric, so the same
  // distance is expected on the right, where the box ends at 30 + 100 = 130 mm.
  const double bearing = InkOf(FormedText(QStringLiteral("H"), 30, 20, 100, 20, 20)).left - 30;
  EXPECT_NEAR(ink.left, 30 + bearing, 0.3);
  EXPECT_NEAR(ink.right, 130 - bearing, 0.6);

  // One character has no gap to spread: it stands at the box's start.
  auto single = FormedText(QStringLiteral("H"), 30, 20, 100, 20, 20);
  single->TextAlign = opatEqual;
  EXPECT_NEAR(InkOf(single).left, 30 + bearing, 0.3);
}

TEST(PrintFormedTextTest, ClippingLeavesOutWhatDoesNotFitAndTriesTheRest) {
  const float w = static_cast<float>(ReferenceWidth(QStringLiteral("W"), 20));
  // The box holds four and a half W. The fifth would need 5 w and is left out, but the narrow i
  // still fits in the remaining half, so the result reads "WWWWi".
  auto clipped = FormedText(QStringLiteral("WWWWWi"), 20, 20, 4.5f * w, 20, 20);
  clipped->TextOverFlow = optoftHidden;
  // Comparing the images pixel by pixel also shows that the skipped W leaves no gap before the i.
  EXPECT_EQ(ImageOf({clipped}),
            ImageOf({FormedText(QStringLiteral("WWWWi"), 20, 20, 100, 20, 20)}));
}

TEST(PrintFormedTextTest, ABoxWithoutLengthDrawsNothingAndNeverDivides) {
  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt scope(prompt);
  for (const float width : {0.0f, -4.0f}) {
    // No character fits a box of zero or negative width, so clipping leaves nothing to spread.
    auto clipped = FormedText(QStringLiteral("Orvik"), 20, 20, width, 20, 20);
    clipped->TextOverFlow = optoftHidden;
    clipped->TextAlign = opatEqual;
    EXPECT_TRUE(InkBounds(ImageOf({clipped})).isNull()) << width;
    for (const auto scale : {otastRatioFixed, otastJustFit}) {
      // Here the scale would have to come from a box length that is zero or negative; the expected
      // result is an empty page, without a message.
      auto fitted = FormedText(QStringLiteral("Orvik"), 20, 20, width, 20, 20);
      fitted->TextAutoScale = scale;
      EXPECT_TRUE(InkBounds(ImageOf({fitted})).isNull()) << width << " " << scale;
    }
  }
  EXPECT_TRUE(prompt.MessageTexts().isEmpty());
}

TEST(PrintFormedTextTest, AStretchedRunCoversWhatLiesBeneathUnstretchedTextDoesNot) {
  // Blanks draw no ink of their own: only the copied rectangles hide the line.
  auto stretched = FormedText(QStringLiteral("    "), 20, 20, 100, 20, 20);
  stretched->FontWidth = 60;
  auto plain = FormedText(QStringLiteral("    "), 20, 20, 100, 20, 20);
  const auto line = Border(10, 23, 190, 23, 0.5f);
  // The order of the items matters: the line is drawn first, so the text that follows can cover
  // it.
  const Preview hidden = PreviewOf(*PageOf({line, stretched}), kRatio);
  const Preview shown = PreviewOf(*PageOf({line, plain}), kRatio);
  EXPECT_FALSE(hidden.InkAt(22, 23)) << "inside the copied run";
  EXPECT_TRUE(hidden.InkAt(15, 23)) << "before the run";
  // 100 mm is still inside the text's box, which reaches to 120. The copied run hides the line,
  // not the whole box.
  EXPECT_TRUE(hidden.InkAt(100, 23)) << "after the run";
  EXPECT_TRUE(shown.InkAt(22, 23));
}

// Japanese program settings for the life of a test.
class JapaneseSettings {
 public:
  JapaneseSettings() {
    QFile ini(dir_.filePath(QStringLiteral("Orvik2.ini")));
    if (ini.open(QIODevice::WriteOnly)) ini.write("LANGUAGE=ja\r\n");
    // Closed before the folder is announced, so that the buffered line is on disk when the
    // settings are read.
    ini.close();
    Common::basCommonFunction::SetProgramFolder(dir_.path());
  }
  // The folder is a setting of the whole process and would otherwise reach later tests. This body
  // runs before dir_ is destroyed, so the setting is taken back while the folder still exists.
  ~JapaneseSettings() { Common::basCommonFunction::SetProgramFolder(QString()); }

 private:
  QTemporaryDir dir_;
};

TEST(PrintFormedTextTest, VerticalTextStacksFullWidthCharactersInItsColumn) {
  JapaneseSettings japanese;
  // Without the Japanese setting the measurements below would describe another layout, so the test
  // stops here.
  ASSERT_TRUE(Common::basCommonFunction::IsJapanese());
  auto column = FormedText(QStringLiteral("AB12"), 40, 20, 30, 120, 20);
  column->setFontName(kJapaneseFace);
  column->TextOrientation = opotPortrate;
  column->TextAlign = opatRight;
  const Ink ink = InkOf(column);
  // The column is one full-width character thick (the font's em, 20 pt) at the box's right edge.
  const double em = 20 * 25.4 / 72;
  EXPECT_LE(ink.right, 70.3);
  // With an em of about 7.06 mm, the column may start no further left than 70 - 7.06 - 0.3, about
  // 62.6 mm.
  EXPECT_GE(ink.left, 70 - em - 0.3);
  // Four characters one under the other.
  EXPECT_GT(ink.Height(), 3 * em);
  EXPECT_LT(ink.top, 20 + em);

  auto left = FormedText(QStringLiteral("AB12"), 40, 20, 30, 120, 20);
  left->setFontName(kJapaneseFace);
  left->TextOrientation = opotPortrate;
  EXPECT_LT(InkOf(left).right, 40 + em + 0.3) << "align 0 keeps the column at the left edge";
}

TEST(PrintFormedTextTest, VerticalStretchedTextTurnsTheFullStopUpright) {
  const QString text = QString::fromUtf8("日本。");
  auto column = FormedText(text, 40, 20, 30, 120, 20);
  column->setFontName(kJapaneseFace);
  column->TextOrientation = opotPortrate;
  // A height other than 100 percent makes this stretched text, the case in which the full stop is
  // handled apart.
  column->FontHeight = 60;
  const Ink all = InkOf(column);
  auto head = FormedText(QString::fromUtf8("日本"), 40, 20, 30, 120, 20);
  head->setFontName(kJapaneseFace);
  head->TextOrientation = opotPortrate;
  head->FontHeight = 60;
  const Ink before = InkOf(head);
  // Makes sure the shorter text left ink, since two empty measurements would agree at the top as
  // well.
  ASSERT_GT(before.Height(), 5);
  // The stretched characters stand where they stood without the full stop,
  // and the full stop follows below them.
  EXPECT_NEAR(all.top, before.top, 0.2);
  EXPECT_GT(all.bottom, before.bottom + 0.5);
}

}  // namespace
