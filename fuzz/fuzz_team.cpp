// The team system's readers of outside input over a small team event: the
// first byte picks the team class table, the team table or "TEAM" change
// records, one a line, replayed as a later batch; the rest is the input.
#include <exception>

#include "FuzzSupport.h"
#include "TeamSystemTestSupport.h"
#include "client/data/basTableFile.h"
#include "common/CclsSplit.h"

using namespace OrvikClient2;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  OrvikFuzz::Init();
  if (size < 1) return 0;
  const int reader = data[0] % 3;
  QStringList classLines{QStringLiteral("Class,Ranking Type,Restriction Type,Restriction Param"),
                         QStringLiteral("T,Last Finish,Share Control,31+;!32"),
                         QStringLiteral("U,Total,Maximum Time,60")};
  QStringList teamLines{QStringLiteral("Class,Team Number,Member1,Member2,Category"),
                        QStringLiteral("T,1,1,2,A"), QStringLiteral("U,2,2,3,A")};
  if (reader < 2) {
    const QString path = OrvikFuzz::WriteScratchFile(QStringLiteral("Team.dat"),
                                                     OrvikFuzz::Bytes(data + 1, size - 1));
    (reader == 0 ? classLines : teamLines) =
        basTableFile::ReadTableFile(path).value_or(QStringList());
  }
  Testing::TeamSystemHarness harness;
  harness.SetRunners(3);
  harness.SetTeamLines(classLines, teamLines);
  harness.Load();
  if (reader == 2) {
    for (const QString& line : OrvikFuzz::Lines(data + 1, size - 1)) {
      Common::CclsSplit record;
      record.setExpression(QStringLiteral(","), line);
      try {
        harness.teams.GotChangesData(record, false);
      } catch (const std::exception&) {
        // The journal lists the failed line and goes on.
      }
    }
  }
  harness.Batch({}, {{1, Testing::Finish(1800)}, {2, Testing::Finish(1900, 500)}});
  return 0;
}
