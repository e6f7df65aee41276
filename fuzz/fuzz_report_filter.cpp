// A report view's stored settings and its conditions' texts, which other
// nodes send: the input is read as a whole settings value and as one
// condition text, and each is written again.
#include "FuzzSupport.h"
#include "controls/resultviews/ReportViewSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  OrvikFuzz::Init();
  const QString text = OrvikFuzz::Text(data, size);
  OrvikClientCtrl2::ReportViewSettings settings;
  settings.Read(text);
  (void)settings.Text();
  OrvikClientCtrl2::clsReportFilterItem condition;
  (void)condition.setSerializedValue(text);
  (void)condition.SerializedValue();
  return 0;
}
