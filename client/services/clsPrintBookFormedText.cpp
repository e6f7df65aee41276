// Formed text: characters measured at the reference size and drawn one by
// one, unstretched ones straight onto the target, stretched ones through an
// off-screen strip that reaches the target in one scaled copy, and the
// punctuation of vertical writing turned upright.
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "client/services/PrintTarget.h"
#include "client/services/PrintWorkSurface.h"
#include "client/services/basPrintManager.h"
#include "client/services/clsPrintBook.h"
#include "common/CbasGeneralText.h"
#include "common/basCommonFunctionSettings.h"
#include "common/frmTwips.h"
#include "platform/Rounding.h"

namespace OrvikClient2 {

namespace {

constexpr double kTwipsPerMillimetre = basPrintManager::kTwipsPerMillimetre;
// Surface pixels are a fixed number of twips wide, so lengths on the work surfaces convert without
// asking the target for its resolution.
constexpr double kScreenTwipsPerPixel = Common::frmTwips::kTwipsPerPixel;
// The measure box: 9000 by 12000 twips, grown when a character needs more.
constexpr int kMeasureBoxWidth = 9000 / Common::frmTwips::kTwipsPerPixel;
constexpr int kMeasureBoxHeight = 12000 / Common::frmTwips::kTwipsPerPixel;
// Strips beyond these pixel sizes (texts far thicker than any paper) are made
// smaller, with a smaller magnification, rather than allocated.
constexpr double kLargestStripAcross = 4096;
constexpr double kLargestStripAlong = 8192;

double SurfaceMillimetres(double pixels) {
  return pixels * kScreenTwipsPerPixel / kTwipsPerMillimetre;
}

double SurfacePixels(double millimetres) {
  return millimetres * kTwipsPerMillimetre / kScreenTwipsPerPixel;
}

QRectF SurfacePixels(const QRectF& millimetres) {
  return QRectF(SurfacePixels(millimetres.x()), SurfacePixels(millimetres.y()),
                SurfacePixels(millimetres.width()), SurfacePixels(millimetres.height()));
}

// The characters of a text, a surrogate pair kept whole.
QStringList Characters(const QString& text) {
  // A high or low half standing alone is still kept, as a character of its own, so no part of the
  // text is lost.
  QStringList characters;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const bool pair =
        text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
    characters << text.mid(i, pair ? 2 : 1);
    if (pair) ++i;
  }
  return characters;
}

// The punctuation of vertical writing that stands turned in its column.
bool IsTurnedInColumn(const QString& character) {
  // A surrogate pair has size 2 and so is not looked up in the list below.
  if (character.size() != 1) return false;
  switch (character.at(0).unicode()) {
    case 0x3001:  // ideographic comma
    case 0x3002:  // ideographic full stop
    case 0x300C:  // corner brackets
    case 0x300D:
    case 0x30FC:  // prolonged sound mark
      return true;
    default:
      return false;
  }
}

// One drawing of one formed text.
class FormedTextRun {
 public:
  // Everything but the reference font is held by reference, so a run must not outlive the
  // arguments it was made with. The metrics are bound to the measure box, which makes widths and
  // heights come out in the pixels of that surface. Every orientation other than opotPortrate
  // counts as horizontal.
  FormedTextRun(const FormedTextRequest& request, const QFont& referenceFont,
                PrintWorkSurface& surface, PrintFontCache& fonts, PrintTarget& target)
      : request_(request),
        reference_(referenceFont),
        surface_(surface),
        fonts_(fonts),
        target_(target),
        metrics_(referenceFont, &surface.measureBox),
        horizontal_(request.orientation != opotPortrate) {}

  // The order matters: Fit changes the factors and extent that Measure found, Align places that
  // final extent, and PrepareStrip divides by the final thickness.
  void Draw() {
    if (!Measure() || !Fit()) return;
    Align();
    if (!PrepareStrip()) return;
    DrawCharacters();
  }

 private:
  double Width(const QString& character) const {
    return SurfaceMillimetres(metrics_.horizontalAdvance(character));
  }
  double Height() const { return SurfaceMillimetres(metrics_.height()); }

  // Thickness, kept characters and extent. False when nothing can be drawn.
  bool Measure() {
    // From here on sizes run along or across the writing direction, not by width and height. A
    // vertical text in a box 20 wide and 80 high has length 80 and breadth 20.
    length_ = horizontal_ ? request_.width : request_.height;
    breadth_ = horizontal_ ? request_.height : request_.width;
    along_ = horizontal_ ? request_.stretchX : request_.stretchY;
    across_ = horizontal_ ? request_.stretchY : request_.stretchX;
    // Written as a negated test so that NaN, which fails every comparison, is turned away together
    // with zero and negative factors.
    if (!(along_ > 0 && across_ > 0 && std::isfinite(along_) && std::isfinite(across_)))
      return false;
    const QStringList characters = Characters(request_.text);
    if (horizontal_) {
      thickness_ = Height() * across_;
      if (request_.clip) {
        for (const QString& character : characters) {
          const double glyph = Width(character) * along_;
          // A character that does not fit is skipped, but later narrower ones may still be kept:
          // with length 10 and widths 6, 5 and 3, the first and third stay and the extent is 9.
          if (extent_ + glyph > length_) continue;
          kept_ << character;
          extent_ += glyph;
        }
      } else {
        kept_ = characters;
        extent_ = Width(request_.text) * along_;
      }
    } else {
      const bool fullWidth = Common::basCommonFunction::IsJapanese();
      for (QString character : characters) {
        // Replaced before measuring, so that width, thickness and drawing all refer to the
        // full-width form.
        if (fullWidth && character.size() == 1 && character.at(0).unicode() <= 255)
          character = Common::CbasGeneral::ToFullWidth(character);
        const double glyphWidth = Width(character) * across_;
        const double glyphHeight = Height() * along_;
        // Taken before the length test, so a character that is then dropped for lack of room still
        // widens the column and affects its alignment.
        thickness_ = std::max(thickness_, glyphWidth);
        if (extent_ + glyphHeight <= length_ || !request_.clip) {
          kept_ << character;
          extent_ += glyphHeight;
        }
      }
    }
    // An empty text, or a clipped one with no room for a single character, ends here. The
    // thickness must be above zero because PrepareStrip divides by it.
    return !kept_.isEmpty() && thickness_ > 0 && std::isfinite(thickness_) &&
           std::isfinite(extent_);
  }

  // False when the text would have to shrink to nothing: a box without length.
  bool Fit() {
    // An extent of 120 in a length of 90 gives the factor 0.75. With otastRatioFixed both factors
    // and the thickness shrink by it; with another scaling mode only the factor along the text
    // does, which makes the two factors differ if they were equal and sends the text through the
    // strip.
    if (!(extent_ > length_ && request_.autoScale != otastNone)) return true;
    if (!(length_ > 0)) return false;
    const double factor = length_ / extent_;
    along_ *= factor;
    if (request_.autoScale == otastRatioFixed) {
      across_ *= factor;
      thickness_ *= factor;
    }
    extent_ = length_;
    return true;
  }

  // Both alignments share one numbering: 1 is the middle, 2 the far edge, 3 even spreading, and
  // other values leave the text at the start. Across the text there is nothing to spread, so 3
  // centres like 1. A text larger than its box gets a negative offset and sticks out, on both
  // sides when centred.
  void Align() {
    const int32_t acrossAlign = horizontal_ ? request_.valign : request_.align;
    const int32_t alongAlign = horizontal_ ? request_.align : request_.valign;
    if (acrossAlign == 2) acrossOffset_ = breadth_ - thickness_;
    if (acrossAlign == 1 || acrossAlign == 3) acrossOffset_ = (breadth_ - thickness_) / 2;
    if (alongAlign == 1) alongOffset_ = (length_ - extent_) / 2;
    if (alongAlign == 2) alongOffset_ = length_ - extent_;
    // A single character has no gap to spread over; it stands at the start.
    if (alongAlign == 3 && length_ > extent_ && kept_.size() > 1)
      gap_ = (length_ - extent_) / static_cast<double>(kept_.size() - 1);
  }

  bool PrepareStrip() {
    // A thickness of 10 asks for 4800 twips across and 30000 along, one of 100 for 24000 across
    // and 60000 along, before the limits below apply.
    double acrossTwips = thickness_ * (thickness_ <= 30 ? 480 : 240);
    double alongTwips = thickness_ >= 100 ? thickness_ * 600 : 30000;
    // One factor serves both directions, so the strip keeps its proportions when either limit is
    // hit; the 1.0 keeps it from being enlarged.
    const double shrink = std::min({1.0, kLargestStripAcross * kScreenTwipsPerPixel / acrossTwips,
                                    kLargestStripAlong * kScreenTwipsPerPixel / alongTwips});
    acrossTwips *= shrink;
    alongTwips *= shrink;
    // The cast cuts fractions off, and the lower bound of 1 keeps a very thin text from asking for
    // a surface without pixels.
    const int acrossPixels = std::max(1, static_cast<int>(acrossTwips / kScreenTwipsPerPixel));
    const int alongPixels = std::max(1, static_cast<int>(alongTwips / kScreenTwipsPerPixel));
    surface_.strip = horizontal_ ? PrintWorkSurface::NewSurface(alongPixels, acrossPixels)
                                 : PrintWorkSurface::NewSurface(acrossPixels, alongPixels);
    // Worked out from the whole pixel counts rather than from the twips, so capacity and
    // magnification match the surface really allocated.
    stripAlong_ = SurfaceMillimetres(alongPixels);
    magnification_ = SurfaceMillimetres(acrossPixels) / thickness_;
    return magnification_ > 0;
  }

  void DrawCharacters() {
    // With equal factors a larger or smaller font gives the same result as stretching, so only
    // unequal ones need the strip.
    const bool stretched = along_ != across_;
    x_ = request_.left + (horizontal_ ? alongOffset_ : acrossOffset_);
    y_ = request_.top + (horizontal_ ? acrossOffset_ : alongOffset_);
    segmentStart_ = Position();
    used_ = 0;
    for (const QString& character : kept_) {
      const double cw = Width(character);
      const double ch = Height();
      const double gw = cw * (horizontal_ ? along_ : across_);
      const double gh = ch * (horizontal_ ? across_ : along_);
      // In a column each character is centred on the widest one; in a row all start at the same
      // height.
      const double centring = horizontal_ ? 0 : (thickness_ - gw) / 2;
      const bool turned = !horizontal_ && IsTurnedInColumn(character);
      // A turned character is drawn straight onto the target, so whatever the strip holds must go
      // out first and the segment end before it.
      if (turned || !stretched) {
        if (used_ > 0) Flush();
      } else if (used_ > 0 &&
                 (Position() + (horizontal_ ? gw : gh) - segmentStart_) * magnification_ >
                     stripAlong_) {
        Flush();
      }
      if (turned) {
        DrawTurned(character, ch, gh);
      } else if (stretched) {
        CollectStretched(character, cw, ch, gw, gh, centring);
      } else {
        DrawUnstretched(character, centring);
      }
      if (horizontal_)
        x_ += gw + gap_;
      else
        y_ += gh + gap_;
      // Set after the advance, so the next segment starts behind this character and its gap.
      if (turned || !stretched) {
        segmentStart_ = Position();
        used_ = 0;
      }
    }
    if (used_ > 0) Flush();
  }

  double Position() const { return horizontal_ ? x_ : y_; }

  // Copies the collected run onto the target, scaled down by the magnification.
  void Flush() {
    const double m = magnification_;
    const QRectF source = horizontal_ ? QRectF(0, 0, used_ * m, thickness_ * m)
                                      : QRectF(0, 0, thickness_ * m, used_ * m);
    const QRectF destination = horizontal_ ? QRectF(segmentStart_, y_, used_, thickness_)
                                           : QRectF(x_, segmentStart_, thickness_, used_);
    target_.Painter().drawImage(target_.Pixels(destination), surface_.strip, SurfacePixels(source));
    // The next segment starts at the cursor, so Flush has to run before the cursor moves past a
    // character not yet collected.
    segmentStart_ = Position();
    surface_.strip.fill(Qt::white);
    used_ = 0;
  }

  void RenderInMeasureBox(const QString& character) {
    surface_.measureBox.fill(Qt::white);
    QPainter painter(&surface_.measureBox);
    painter.setFont(reference_);
    painter.setPen(PrintColour(request_.colour));
    // Drawing at the ascent puts the top of the line at 0, so the character fills the rectangle
    // from 0 to its width and height that is copied afterwards.
    painter.drawText(QPointF(0, metrics_.ascent()), character);
  }

  void CollectStretched(const QString& character, double cw, double ch, double gw, double gh,
                        double centring) {
    RenderInMeasureBox(character);
    const double m = magnification_;
    // With the segment starting at 10, the cursor at 12, a glyph 3 wide and magnification 8, the
    // character lands at 16 to 40 in the strip.
    const QRectF place = horizontal_
                             ? QRectF((x_ - segmentStart_) * m, 0, gw * m, gh * m)
                             : QRectF(centring * m, (y_ - segmentStart_) * m, gw * m, gh * m);
    QPainter strip(&surface_.strip);
    strip.drawImage(SurfacePixels(place), surface_.measureBox, SurfacePixels(QRectF(0, 0, cw, ch)));
    // Measured from the segment start, so gaps between characters are included but the gap after
    // the last one is not.
    used_ = horizontal_ ? x_ + gw - segmentStart_ : y_ + gh - segmentStart_;
  }

  // Turned a quarter clockwise in a square of side ch, then copied onto a
  // square of side gh centred across the column.
  void DrawTurned(const QString& character, double ch, double gh) {
    surface_.measureBox.fill(Qt::white);
    {
      // The painter's scope closes before the box is read as an image below.
      QPainter painter(&surface_.measureBox);
      painter.setFont(reference_);
      painter.setPen(PrintColour(request_.colour));
      const double heightPixels = metrics_.height();
      const double widthPixels = metrics_.horizontalAdvance(character);
      // For a height of 40 and a width of 30 pixels the origin moves to (40, 5). After the turn
      // the text runs downward from 5 to 35 and its height spans the square from right to left.
      painter.translate(SurfacePixels(ch), (heightPixels - widthPixels) / 2);
      painter.rotate(90);
      painter.drawText(QPointF(0, metrics_.ascent()), character);
    }
    // Negative when the square is wider than the column, which then lets it stick out equally on
    // both sides.
    const double centring = (thickness_ - gh) / 2;
    target_.Painter().drawImage(target_.Pixels(QRectF(x_ + centring, y_, gh, gh)),
                                surface_.measureBox, SurfacePixels(QRectF(0, 0, ch, ch)));
  }

  void DrawUnstretched(const QString& character, double centring) {
    // Either factor would do for the size, as this is reached only when both are equal.
    const QFont& font = fonts_.Font(reference_.family(), reference_.pointSizeF() * across_,
                                    reference_.bold(), reference_.italic());
    QPainter& painter = target_.Painter();
    // The painter is the target's own, so its font and pen are put back after each character.
    const QFont savedFont = painter.font();
    const QPen savedPen = painter.pen();
    painter.setFont(font);
    painter.setPen(PrintColour(request_.colour));
    // Halves go to the even neighbour, 2.5 to 2 and 3.5 to 4; a position that gives no value
    // becomes 0.
    basPrintManager::DrawTextOut(
        painter, character,
        Platform::Rounding::ToLongHalfEven(target_.PixelsX(x_ + centring)).value_or(0),
        Platform::Rounding::ToLongHalfEven(target_.PixelsY(y_)).value_or(0));
    painter.setPen(savedPen);
    painter.setFont(savedFont);
  }

  const FormedTextRequest& request_;
  const QFont reference_;
  PrintWorkSurface& surface_;
  PrintFontCache& fonts_;
  PrintTarget& target_;
  const QFontMetricsF metrics_;
  const bool horizontal_;

  double length_ = 0;
  double breadth_ = 0;
  double along_ = 0;
  double across_ = 0;
  double thickness_ = 0;
  QStringList kept_;
  double extent_ = 0;
  double acrossOffset_ = 0;
  double alongOffset_ = 0;
  double gap_ = 0;
  double stripAlong_ = 0;
  // Strip length per length on the target; Flush divides it out again by copying a larger source
  // onto a smaller destination.
  double magnification_ = 0;
  double x_ = 0;
  double y_ = 0;
  double segmentStart_ = 0;
  // Length of the segment waiting in the strip; 0 means nothing is waiting.
  double used_ = 0;
};

}  // namespace

void clsPrintBook::DrawFormedText(const FormedTextRequest& request, const QFont& referenceFont,
                                  PrintTarget& target) {
  // Made on the first formed text and kept by the book, so later texts reuse the measure box; the
  // strip is replaced for each run.
  if (!workSurface_) workSurface_ = std::make_unique<PrintWorkSurface>();
  PrintWorkSurface& surface = *workSurface_;
  if (surface.measureBox.isNull())
    surface.measureBox = PrintWorkSurface::NewSurface(kMeasureBoxWidth, kMeasureBoxHeight);
  {
    // The measure box holds one character at the reference size.
    const QFontMetricsF metrics(referenceFont, &surface.measureBox);
    // Both sides must hold a full line height, because DrawTurned uses a square of that side. A
    // height of 1000.2 gives 1002 pixels. The size is worked out anew per call, so after a very
    // large font the box returns to its usual size.
    const int side = static_cast<int>(std::ceil(metrics.height())) + 1;
    const int width = std::max(kMeasureBoxWidth, side);
    const int height = std::max(kMeasureBoxHeight, side);
    if (surface.measureBox.width() != width || surface.measureBox.height() != height)
      surface.measureBox = PrintWorkSurface::NewSurface(width, height);
  }
  FormedTextRun(request, referenceFont, surface, fonts_, target).Draw();
}

}  // namespace OrvikClient2
