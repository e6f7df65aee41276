// The score data's readers of outside input over a small score event: the
// first byte picks the control point table, the class table (read by the
// main data and for its score columns) or "SCORE" change records, one a
// line, replayed as a later batch; the rest is the input.
#include <exception>

#include "FuzzSupport.h"
#include "ScoreDataTestSupport.h"
#include "client/data/basTableFile.h"
#include "common/CclsSplit.h"

using namespace OrvikClient2;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  OrvikFuzz::Init();
  if (size < 1) return 0;
  const int reader = data[0] % 3;
  QStringList classLines{QStringLiteral("Class,Competition Time,Deduction Rate,Deduction Point"),
                         QStringLiteral("S,60,60,1"), QStringLiteral("T,,,")};
  QStringList scoreLines{QStringLiteral("Code,Unit,S,T"), QStringLiteral("31,31,10,5+"),
                         QStringLiteral(",9999,F,F")};
  if (reader < 2) {
    const QString path = OrvikFuzz::WriteScratchFile(QStringLiteral("Score.dat"),
                                                     OrvikFuzz::Bytes(data + 1, size - 1));
    (reader == 0 ? scoreLines : classLines) =
        basTableFile::ReadTableFile(path).value_or(QStringList());
  }
  Testing::ScoreDataHarness harness;
  harness.SetTables(classLines,
                    {QStringLiteral("Start Number,Class,Name,Start Time,Card Number"),
                     QStringLiteral("1,S,Ann,10:00:00,501"), QStringLiteral("2,T,Bea,10:00:00,502"),
                     QStringLiteral("3,S,Cid,,503")});
  harness.SetScoreLines(scoreLines);
  harness.Load();
  if (reader == 2) {
    for (const QString& line : OrvikFuzz::Lines(data + 1, size - 1)) {
      Common::CclsSplit record;
      record.setExpression(QStringLiteral(","), line);
      try {
        harness.score.GotChangesData(record, false);
      } catch (const std::exception&) {
        // The journal lists the failed line and goes on.
      }
    }
  }
  harness.Batch({});
  return 0;
}
