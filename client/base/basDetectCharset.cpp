/*
 * Guesses the code set of a byte buffer by letting six scorers rate its beginning and taking the
 * best. Each scorer walks the bytes through a ByteWalk, collects points for sequences that fit its
 * code set and has them scaled to a common measure, so the results can be compared. A scorer that
 * meets an unmistakable mark returns the certain value instead, which ends the search at once. The
 * scorers are independent of each other and keep no state.
 */
#include "client/base/basDetectCharset.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/CbasGeneralFiles.h"

namespace OrvikClient2::basDetectCharset {

namespace {

constexpr int kCertain = 9999;
constexpr qsizetype kExaminedBytes = 1000;

// The bytes a scorer walks: positions 0 to min(last, 999); look-ahead may read
// further, up to the last byte of the buffer.
class ByteWalk {
 public:
  // The walk keeps a reference to the buffer, not a copy, so the buffer must outlive it.
  explicit ByteWalk(const QByteArray& bytes)
      : bytes_(bytes), end_(std::min(bytes.size(), kExaminedBytes)) {}

  qsizetype End() const { return end_; }
  bool Has(qsizetype index) const { return index < bytes_.size(); }
  // The index is not checked here; beyond End() a caller asks Has() first. The cast matters
  // because char may be signed, and bytes from 0x80 up would then compare as negative.
  uchar At(qsizetype index) const { return static_cast<uchar>(bytes_[index]); }
  // True when the `count` bytes after `index` exist and each lies in [low, high].
  bool NextAllIn(qsizetype index, int count, uchar low, uchar high) const {
    for (int i = 1; i <= count; ++i) {
      if (!Has(index + i)) return false;
      const uchar b = At(index + i);
      if (b < low || b > high) return false;
    }
    return true;
  }
  // Points times 100 over two points per examined byte, halves to even.
  int Score(int points) const {
    // An empty buffer would otherwise divide by zero.
    if (end_ == 0) return 0;
    // Scorers give one point for a single-byte character and two per byte for a recognised longer
    // one. Ten bytes holding four ASCII characters and three double-byte ones earn 4 + 12 = 16
    // points, and 1600 / 20 gives 80.
    return static_cast<int>(std::nearbyint(points * 100.0 / (2.0 * static_cast<double>(end_))));
  }

 private:
  const QByteArray& bytes_;
  qsizetype end_;
};

bool InRange(uchar b, uchar low, uchar high) {
  return b >= low && b <= high;
}
bool IsSevenBit(uchar b) {
  return b <= 0x7F;
}

// The character's place in the Base64 alphabet, 0 to 63, or -1 for a byte outside it, which is how
// ScoreUtf7 notices the end of a run.
int Base64Value(uchar b) {
  static const QByteArray alphabet =
      QByteArrayLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/");
  return static_cast<int>(alphabet.indexOf(static_cast<char>(b)));
}

}  // namespace

// The scorers take no part in this reading; the shared reader settles the encoding itself.
std::optional<QStringList> ReadTextFileLines(const QString& path, bool removeQuotes, QList<int>* damagedLines) {
  return Common::CbasGeneral::ReadTextLines(path, removeQuotes, damagedLines);
}

QString DetectCharset(const QByteArray& bytes) {
  using Scorer = int (*)(const QByteArray&);
  struct Candidate {
    const char* name;
    Scorer scorer;
  };
  // Asked in this order; only the first three can be certain.
  static const std::array<Candidate, 6> candidates{{{"JIS", ScoreJis},
                                                    {"UNICODE", ScoreUnicode},
                                                    {"UTF8", ScoreUtf8},
                                                    {"UTF7", ScoreUtf7},
                                                    {"SJIS", ScoreShiftJis},
                                                    {"EUC", ScoreEuc}}};
  std::array<int, 6> scores{};
  for (size_t i = 0; i < candidates.size(); ++i) {
    scores[i] = candidates[i].scorer(bytes);
    if (scores[i] >= kCertain) return QString::fromLatin1(candidates[i].name);
  }
  // An empty buffer scores 0 with every scorer, so the tie order below answers "SJIS" for it.
  const int best = *std::max_element(scores.begin(), scores.end());
  // Ties favour Shift_JIS most and EUC-JP least.
  for (size_t i : {4, 1, 0, 3, 2, 5})
    if (scores[i] >= best) return QString::fromLatin1(candidates[i].name);
  return QString();
}

int ScoreJis(const QByteArray& bytes) {
  static const std::array<std::pair<uchar, uchar>, 6> designations{
      {{0x28, 0x42}, {0x28, 0x4A}, {0x28, 0x49}, {0x24, 0x40}, {0x24, 0x42}, {0x24, 0x44}}};
  const ByteWalk walk(bytes);
  int points = 0;
  for (qsizetype i = 0; i < walk.End(); ++i) {
    const uchar b = walk.At(i);
    // An escape byte that begins none of the listed designations earns nothing, but does not rule
    // the code set out.
    if (b == 0x1B) {
      if (walk.Has(i + 2)) {
        for (const auto& [first, second] : designations)
          if (walk.At(i + 1) == first && walk.At(i + 2) == second) return kCertain;
      }
    } else if (IsSevenBit(b)) {
      ++points;
    }
  }
  return walk.Score(points);
}

int ScoreUnicode(const QByteArray& bytes) {
  const ByteWalk walk(bytes);
  int points = 0;
  // Bytes are taken in pairs, low byte first, so the mark FF FE is recognised at even positions
  // only. An odd last byte earns nothing.
  for (qsizetype i = 0; i < walk.End(); i += 2) {
    if (walk.At(i) == 0xFF && walk.Has(i + 1) && walk.At(i + 1) == 0xFE) return kCertain;
    if (!walk.Has(i + 1)) break;
    const uchar high = walk.At(i + 1);
    // A single high byte in one of these ranges discards all points gathered so far.
    if (InRange(high, 0x34, 0x4D) || InRange(high, 0xA0, 0xD7) || InRange(high, 0xE0, 0xF7))
      return 0;
    points += 4;
  }
  return walk.Score(points);
}

int ScoreUtf8(const QByteArray& bytes) {
  const ByteWalk walk(bytes);
  int points = 0;
  qsizetype i = 0;
  while (i < walk.End()) {
    const uchar b = walk.At(i);
    if (b == 0xEF && walk.Has(i + 2) && walk.At(i + 1) == 0xBB && walk.At(i + 2) == 0xBF)
      return kCertain;
    if (b >= 0xC0) {
      // The lead byte tells how many continuation bytes follow.
      const int following = b >= 0xFC ? 5 : b >= 0xF8 ? 4 : b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : 1;
      // A complete sequence is skipped as a whole: 0xE3 with two continuation bytes earns 6 points
      // and moves on by 3. A broken one earns nothing and moves on by one byte, so the next byte
      // is judged afresh.
      if (walk.NextAllIn(i, following, 0x80, 0xBF)) {
        points += 2 * (following + 1);
        i += following + 1;
        continue;
      }
    } else if (IsSevenBit(b)) {
      ++points;
    }
    ++i;
  }
  return walk.Score(points);
}

int ScoreUtf7(const QByteArray& bytes) {
  const ByteWalk walk(bytes);
  int points = 0;
  bool inRun = false;
  int count = 0;  // alphabet characters in the run so far
  int mask = 0;   // the leftover bits of the run's last character
  int lastValue = 0;
  for (qsizetype i = 0; i < walk.End(); ++i) {
    const uchar b = walk.At(i);
    if (!inRun) {
      if (b == '+') {
        inRun = true;
        count = 0;
        mask = 0;
      } else if (IsSevenBit(b)) {
        ++points;
      }
      continue;
    }
    const int value = Base64Value(b);
    if (value >= 0) {
      ++count;
      // Each character carries six bits, and those beyond the last full byte are left over. Three
      // characters make 18 bits, leaving 2 and the mask 3; four make 24, leaving none and the mask
      // 0.
      mask = (1 << ((6 * count) % 8)) - 1;
      lastValue = value;
    } else {
      inRun = false;
      // Only a run closed by "-" earns points; the byte that ends any other run is passed over
      // without being counted.
      if (b != '-') continue;
      // "+-" stands for a plus sign. Otherwise fewer than six bits may be left over, all zero:
      // "+MEI-" has three characters, and the last, value 8, has its two low bits clear, so it
      // earns 2 * 5 = 10 points for five bytes.
      if (count == 0)
        points += 4;
      else if (count >= 3 && (6 * count) % 8 < 6 && (lastValue & mask) == 0)
        points += 2 * (count + 2);
    }
  }
  return walk.Score(points);
}

int ScoreShiftJis(const QByteArray& bytes) {
  const ByteWalk walk(bytes);
  int points = 0;
  qsizetype i = 0;
  while (i < walk.End()) {
    const uchar b = walk.At(i);
    if (InRange(b, 0x81, 0x9F) || InRange(b, 0xE0, 0xEF)) {
      if (walk.Has(i + 1)) {
        const uchar next = walk.At(i + 1);
        // 0x7F is no valid second byte. After a failed pair only the first byte is skipped, so the
        // second can still count by itself.
        if (InRange(next, 0x40, 0x7E) || InRange(next, 0x80, 0xFC)) {
          points += 4;
          i += 2;
          continue;
        }
      }
    } else if (InRange(b, 0xA1, 0xDF) || IsSevenBit(b)) {
      ++points;
    }
    ++i;
  }
  return walk.Score(points);
}

// Bytes 0xB0 0xA1 form one pair here, 4 points and a score of 100, while ScoreShiftJis takes them
// as two single-byte characters and gives 50. That difference lets EUC text win although ties go
// to Shift_JIS.
int ScoreEuc(const QByteArray& bytes) {
  const ByteWalk walk(bytes);
  int points = 0;
  qsizetype i = 0;
  while (i < walk.End()) {
    const uchar b = walk.At(i);
    if (b == 0x8E && walk.NextAllIn(i, 1, 0xA1, 0xDF)) {
      points += 4;
      i += 2;
    } else if (b == 0x8F && walk.NextAllIn(i, 2, 0xA1, 0xFE)) {
      points += 6;
      i += 3;
    } else if (InRange(b, 0xA1, 0xFE) && walk.NextAllIn(i, 1, 0xA1, 0xFE)) {
      points += 4;
      i += 2;
    } else {
      if (IsSevenBit(b)) ++points;
      ++i;
    }
  }
  return walk.Score(points);
}

}  // namespace OrvikClient2::basDetectCharset
