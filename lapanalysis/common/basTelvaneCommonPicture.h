#pragma once

#include <QString>

class QImage;

namespace Telvane2 {
class clsPictureBox;
}

// Saving a drawn picture as a PNG file, for the chart images of the site export.
namespace Telvane2::basTelvaneCommon {

// True when this build can write PNG images.
bool IsPngWriterAvailable();
// The picture as PNG, through a save file, so that a failure leaves no
// half-written image; false when it could not be written.
bool SavePictureAsPng(const clsPictureBox& pictureBox, const QString& filePath);
// The same for an image already drawn; safe on any thread.
bool SaveImageAsPng(const QImage& image, const QString& filePath);

}  // namespace Telvane2::basTelvaneCommon
