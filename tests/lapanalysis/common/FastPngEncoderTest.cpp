/*
 * Encodes small generated images as PNG and decodes them again with Qt's own reader, which knows
 * nothing of the encoder under test. The helpers build images of opposite kinds: flat colour,
 * random noise, and antialiased lines on white. Comparing pixels instead of bytes leaves the
 * encoder free to choose its filters and compression.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <cstdint>

#include "lapanalysis/common/FastPngEncoder.h"
#include "support/TestSeeds.h"

namespace {

using Telvane2::FastPngEncoder;

// RGB32 has no transparency, so the fill colour comes back from the file unchanged.
QImage Filled(int width, int height, QColor colour) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

// The same seed gives the same image, so a failure can be repeated.
QImage Noise(int width, int height, std::uint32_t seed) {
  QImage image(width, height, QImage::Format_RGB32);
  QRandomGenerator random(seed);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.setPixel(x, y, random.generate() | 0xFF000000u);
  return image;
}

// Lines across a background: rows like the one above, runs of one colour,
// and the blended edges of antialiased lines.
QImage Lines() {
  QImage image = Filled(301, 97, Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::red, 2));
  painter.drawLine(0, 0, 300, 96);
  painter.setPen(Qt::blue);
  // Twelve vertical lines, at x = 10, 35 and so on up to 285.
  for (int x = 10; x < 300; x += 25) painter.drawLine(x, 0, x, 96);
  return image;
}

// Each image decodes back to exactly its pixels.
TEST(FastPngEncoderTest, DecodesToTheSamePixels) {
  // An ASSERT inside the lambda leaves the lambda, not the test, and so skips the remaining images
  // of that seed.
  TestSupport::ForEachSeed({7}, [](std::uint32_t seed) {
    const struct {
      const char* name;
      QImage image;
    } cases[] = {
        {"one pixel", Filled(1, 1, QColor(1, 2, 3))},
        {"one column", Noise(1, 40, seed)},
        {"one row", Noise(40, 1, seed)},
        {"one colour", Filled(64, 64, QColor(200, 100, 50))},
        {"noise", Noise(123, 45, seed)},
        {"lines", Lines()},
        {"with alpha, drawn opaque", Lines().convertToFormat(QImage::Format_ARGB32_Premultiplied)},
        // Tall enough to be deflated in bands of rows side by side.
        {"many rows", Noise(37, 1000, seed)},
        {"many rows like the one above", Filled(300, 2000, Qt::white)},
    };
    for (const auto& each : cases) {
      SCOPED_TRACE(each.name);
      const QByteArray png = FastPngEncoder::Encode(each.image);
      ASSERT_FALSE(png.isEmpty());
      // The format is named, so the reader does not have to guess it from the data.
      const QImage decoded = QImage::fromData(png, "PNG");
      ASSERT_FALSE(decoded.isNull());
      // Both sides are compared as RGB32. For the image with an alpha channel this means that its
      // opaque form is what has to survive.
      EXPECT_EQ(decoded.convertToFormat(QImage::Format_RGB32), each.image.convertToFormat(QImage::Format_RGB32));
    }
  });
}

TEST(FastPngEncoderTest, NoImageGivesNoFile) {
  // A null image gives an empty array, which a caller can tell from a real file by isEmpty().
  EXPECT_TRUE(FastPngEncoder::Encode(QImage()).isEmpty());
}

}  // namespace
