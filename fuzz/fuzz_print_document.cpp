// Print documents: the input is one document, read into a print book whose
// texts are broken into lines, which is paginated and whose first page is
// drawn into a preview. Every message box is answered by a script.
#include <QImage>
#include <exception>

#include "FuzzSupport.h"
#include "client/services/clsPrintBook.h"
#include "client/services/clsPrintManager.h"
#include "platform/ScriptedPrompt.h"

using namespace OrvikClient2;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  OrvikFuzz::Init();
  static Platform::ScriptedPrompt prompt;
  static Platform::ScopedPrompt promptScope(prompt);
  static clsPrintManager manager;
  const QString path =
      OrvikFuzz::WriteScratchFile(QStringLiteral("print.xml"), OrvikFuzz::Bytes(data, size));
  try {
    std::unique_ptr<clsPrintBook> book = manager.ParseXmlFile(path, QString());
    if (book && manager.CheckBook(*book) && book->CreatePages()) {
      QImage picture;
      book->DrawPreview(picture, 1, 0.25f);
    }
  } catch (const std::exception&) {
    // A refused document is an answer.
  }
  return 0;
}
