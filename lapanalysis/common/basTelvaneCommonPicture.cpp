#include "lapanalysis/common/basTelvaneCommonPicture.h"

#include <QImageWriter>
#include <QSaveFile>

#include "lapanalysis/charts/clsPictureBox.h"

namespace Telvane2::basTelvaneCommon {

bool IsPngWriterAvailable() {
  return QImageWriter::supportedImageFormats().contains("png");
}

bool SavePictureAsPng(const clsPictureBox& pictureBox, const QString& filePath) {
  QSaveFile file(filePath);
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (!pictureBox.Image().save(&file, "PNG")) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

}  // namespace Telvane2::basTelvaneCommon
