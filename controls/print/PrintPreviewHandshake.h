#pragma once

#include <QString>
#include <cstdint>
#include <memory>

class QWidget;

namespace OrvikClient2 {
class clsClientSystem;
class clsPrintBook;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2::PrintPreviewHandshake {

// A host's answer to the print manager's ShowPreview: shows the book in a
// modal preview window owned by `host` and sets `executePrint` when its user
// chose to print. Anything that goes wrong on the way leaves the flag as the
// print manager raised it, so nothing is printed. The device name, paper
// size and copy count go to the window as they are; the target page is left
// alone.
void Answer(QWidget* host, OrvikClient2::clsClientSystem* clientSystem,
            const std::shared_ptr<OrvikClient2::clsPrintBook>& book, const QString& deviceName,
            int32_t paperSize, int32_t copyCount, bool& executePrint);

}  // namespace OrvikClientCtrl2::PrintPreviewHandshake
