#pragma once

#include <QtGlobal>
#include <algorithm>

namespace Common::CbasGeneral {

// Walks a text of `size` UTF-16 code units, read through `unitAt(i)`, and
// calls `line(start, end)` for each line, the last one (up to `size`)
// included. CR CR LF is one line end (text that passed a CR LF conversion
// twice), as are CR LF, LF and CR alone (files from other programs). In a
// longer run of CRs before an LF the last three end one line with the LF and
// each CR before them one alone. Shared by the readers of decoded text and of
// raw UTF-16 bytes, so both cut alike.
template <class UnitAt, class Line>
void ForEachTextLine(qsizetype size, UnitAt unitAt, Line line) {
  qsizetype lineStart = 0;
  auto endLine = [&](qsizetype end, qsizetype nextStart) {
    line(lineStart, end);
    lineStart = nextStart;
  };
  // Most units end no line: a block of them is passed over at once, after
  // a test without branches.
  constexpr qsizetype kBlock = 16;
  qsizetype i = 0;
  while (i < size) {
    if (i + kBlock <= size) {
      unsigned mayEndLine = 0;
      for (qsizetype k = 0; k < kBlock; ++k) mayEndLine |= unitAt(i + k) <= u'\r';
      if (mayEndLine == 0) {
        i += kBlock;
        continue;
      }
    }
    for (const qsizetype blockEnd = std::min(i + kBlock, size); i < blockEnd;) {
      const char16_t c = unitAt(i);
      if (c == u'\n') {
        endLine(i, i + 1);
        ++i;
      } else if (c != u'\r') {
        ++i;
      } else {
        qsizetype runEnd = i;
        while (runEnd < size && unitAt(runEnd) == u'\r') ++runEnd;
        const bool beforeLf = runEnd < size && unitAt(runEnd) == u'\n';
        const qsizetype alone = beforeLf ? std::max<qsizetype>(runEnd - i - 3, 0) : runEnd - i;
        for (qsizetype k = i; k < i + alone; ++k) endLine(k, k + 1);
        if (beforeLf) {
          endLine(i + alone, runEnd + 1);
          ++runEnd;
        }
        i = runEnd;
      }
    }
  }
  line(lineStart, size);
}

}  // namespace Common::CbasGeneral
