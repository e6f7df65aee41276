#pragma once

#include <QByteArray>

class QImage;

namespace Telvane2 {

// Encodes an opaque image as an 8-bit RGB PNG, tuned for charts: each row
// takes the Sub or the Up filter, whichever leaves the smaller sum of bytes,
// and the rows are deflated at a fast level. A chart is runs of one colour
// and rows like the one above, which these two filters turn into zeros;
// trying all five filters per row and deflating at the default level, as
// Qt's writer does, costs about twice as much for somewhat smaller files.
class FastPngEncoder {
 public:
  // The PNG file's bytes; empty when the image is empty or the
  // compressor fails.
  static QByteArray Encode(const QImage& image);
};

}  // namespace Telvane2
