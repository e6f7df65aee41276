#pragma once

#include <QString>

// The file dialogs of the client system library.
namespace OrvikClient2::basClient {

// `FilterValue` holds description and pattern pairs joined by "|"
// ("Data|*.dat|All|*.*"). An empty folder or file name leaves the dialog's
// choice to the platform. The chosen path, empty when cancelled or failed.
QString ShowOpenDialog(const QString& TitleValue, const QString& FilterValue,
                       const QString& DefaultFileName = QString(),
                       const QString& DefaultFolder = QString());
// The same for saving; with `NoCaution` an existing file is chosen without
// asking before it would be overwritten.
QString ShowSaveDialog(const QString& TitleValue, const QString& FilterValue,
                       const QString& DefaultFileName = QString(),
                       const QString& DefaultFolder = QString(), bool NoCaution = false);

}  // namespace OrvikClient2::basClient
