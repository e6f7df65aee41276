// The texts of a style's print layout: placeholders between "%%" with
// formats in brackets, filled in one pass with values that hold the marks
// themselves.
#include "FuzzSupport.h"
#include "client/services/PrintPlaceholders.h"
#include "platform/RuntimeError.h"

using namespace OrvikClient2;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  OrvikFuzz::Init();
  const QString text = QString::fromUtf8(OrvikFuzz::Bytes(data, size));
  int calls = 0;
  try {
    const QString filled = FillPrintPlaceholders(text, [&](const QString& name, const QString& format) {
      ++calls;
      return std::optional<QString>(name.size() % 2 ? name + format + QStringLiteral("%%[") : QString());
    });
    if (calls > 101) __builtin_trap();
    (void)filled;
  } catch (const Platform::RuntimeError&) {
    // An unclosed format is refused.
  }
  return 0;
}
