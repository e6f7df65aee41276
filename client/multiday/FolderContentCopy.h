#pragma once

#include <QString>

namespace OrvikClient2 {

// Copies everything below `source` into `target` (made when missing),
// replacing files of the same name. Each listed name becomes one safe path
// component that must land inside `target`; links are not followed, so a
// loop cannot run away. A source that is no folder copies nothing; failures
// of single files are passed over.
void CopyFolderContent(const QString& source, const QString& target);

}  // namespace OrvikClient2
