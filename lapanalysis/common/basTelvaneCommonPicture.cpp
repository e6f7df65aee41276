/*
 * Encodes the whole picture in memory, then writes the bytes through QSaveFile, which replaces the
 * target only on commit.
 */
#include "lapanalysis/common/basTelvaneCommonPicture.h"

#include <QImageWriter>
#include <QSaveFile>

#include "lapanalysis/charts/clsPictureBox.h"
#include "lapanalysis/common/FastPngEncoder.h"

namespace Telvane2::basTelvaneCommon {

bool IsPngWriterAvailable() {
  return QImageWriter::supportedImageFormats().contains("png");
}

bool SavePictureAsPng(const clsPictureBox& pictureBox, const QString& filePath) {
  return SaveImageAsPng(pictureBox.Image(), filePath);
}

bool SaveImageAsPng(const QImage& image, const QString& filePath) {
  const QByteArray png = FastPngEncoder::Encode(image);
  // Checked before the file is opened, so a failed encoding leaves an existing picture alone.
  if (png.isEmpty()) return false;
  QSaveFile file(filePath);
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (file.write(png) != png.size()) {
    // After a short write the temporary file is dropped and the target stays unchanged.
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

}  // namespace Telvane2::basTelvaneCommon
