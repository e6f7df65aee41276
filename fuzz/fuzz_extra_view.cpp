// Extra-view table files: the input is one table file as an extra-view style
// writes it, read into sheets whose shown columns, widths and alignments are
// worked out as the window shows them.
#include "FuzzSupport.h"
#include "client/styles/ExtraViewTable.h"

using namespace OrvikClient2;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  OrvikFuzz::Init();
  const auto sheets = ExtraViewTable::ReadExtraViewText(OrvikFuzz::Bytes(data, size));
  if (!sheets) return 0;
  for (const ExtraViewSheet& sheet : *sheets)
    for (const ExtraViewColumn& column : ExtraViewTable::ShownColumns(sheet)) {
      ExtraViewTable::ColumnWidthTwips(column.width);
      ExtraViewTable::ColumnAlignment(column.align);
    }
  return 0;
}
