// SPORTident bytes: the first byte picks the reader. 0: the frame scanner fed
// byte by byte; 1: a card 5 memory image; 2 to 5: the block replies of cards
// 6, 8 (and 9, 10, 11, p, t), SIAC and radio auto-send records, cut into
// blocks of the size the second byte gives.
#include <exception>

#include "FuzzSupport.h"
#include "client/base/clsSICardData.h"
#include "client/readers/clsSIReadingBinary.h"

using namespace OrvikClient2;

namespace {
constexpr double kDownload = 46000.5;

void Inspect(const clsSICardData& card) {
  card.OrvikFormat();
  card.CardNumberToString();
  for (int i = 1; i <= card.PunchCountWithoutStart(); ++i) card.PunchTimeWithoutStart(i);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  OrvikFuzz::Init();
  if (size < 2) return 0;
  const QByteArray body = OrvikFuzz::Bytes(data + 2, size - 2);
  try {
    clsSICardData card;
    switch (data[0] % 6) {
      case 0: {
        clsSIReadingBinary reader;
        for (const char byte : body) reader.Read(static_cast<uint8_t>(byte));
        break;
      }
      case 1:
        card.SetCardBinary5(body, kDownload, data[1] & 1, data[1] & 2, data[1] & 4);
        Inspect(card);
        break;
      default: {
        SIMessageTable blocks;
        const int blockSize = 1 + data[1];
        for (qsizetype from = 0, key = 0; from < body.size(); from += blockSize, ++key)
          blocks.Add(body.mid(from, blockSize), QString::number(key));
        const int kind = data[0] % 6;
        if (kind == 2) card.SetCardBinary6(blocks, kDownload);
        if (kind == 3) card.SetCardBinary8(blocks, kDownload);
        if (kind == 4) card.SetCardBinarySIAC(blocks, kDownload);
        if (kind == 5) card.SetCardBinaryRadioAutoSend(blocks, kDownload);
        Inspect(card);
      }
    }
  } catch (const std::exception&) {
    // A refused memory image is an answer.
  }
  return 0;
}
