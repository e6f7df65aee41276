/*
 * Turns the miss times of the timed runners into two co-ordinates each. Place builds one vector
 * per runner plus a zero vector, CentredDistances makes a symmetric matrix of them, Diagonalise
 * reduces it by repeated Rotate calls, and the eigenvectors of the two largest eigenvalues become
 * the axes. Miss times, modified laps and leg lengths must be calculated beforehand. Co-ordinates
 * are then moved so that the zero vector is the origin and scaled so that the largest is 100 in
 * size.
 */
#include "lapanalysis/analysis/basRunnerMap.h"

#include <cmath>

#include "lapanalysis/analysis/clsAnalyzedGeneralData.h"
#include "lapanalysis/analysis/clsAnalyzedRunnerData.h"
#include "platform/DateText.h"
#include "platform/RuntimeError.h"

namespace Telvane2::basRunnerMap {

namespace {

constexpr int kMinMapRunners = 5;
constexpr int kMaxMapRunners = 32766;
// A hard stop for the sweeps; the growing threshold normally ends them much earlier.
constexpr int kMaxSweeps = 32767;
// As the method has always written it, not the exact square root of two.
constexpr double kSqrtTwo = 1.41421356;

// Square matrix stored row by row in one block; the indices are not checked.
class SquareMatrix {
 public:
  explicit SquareMatrix(size_t size) : size_(size), values_(size * size, 0.0) {}
  double& operator()(size_t row, size_t column) { return values_[row * size_ + column]; }
  double operator()(size_t row, size_t column) const { return values_[row * size_ + column]; }
  size_t Size() const { return size_; }

 private:
  size_t size_;
  std::vector<double> values_;
};

[[noreturn]] void Fail(Platform::ErrorCode code, const char* text) {
  throw Platform::RuntimeError(code, QString::fromLatin1(text));
}

// Squared city-block distances between the miss vectors, double centred.
SquareMatrix CentredDistances(const std::vector<std::vector<double>>& points) {
  const size_t n = points.size();
  SquareMatrix b(n);
  for (size_t i = 0; i < n; ++i)
    for (size_t j = i + 1; j < n; ++j) {
      // City-block distance: the vectors (30, 0) and (0, 10) are 40 apart, so 1600 is stored.
      double d = 0.0;
      for (size_t k = 0; k < points[i].size(); ++k) d += std::fabs(points[i][k] - points[j][k]);
      b(i, j) = b(j, i) = d * d;
    }
  std::vector<double> rowMean(n, 0.0);
  std::vector<double> columnMean(n, 0.0);
  double grand = 0.0;
  for (size_t i = 0; i < n; ++i)
    for (size_t j = 0; j < n; ++j) {
      rowMean[i] += b(i, j);
      columnMean[j] += b(i, j);
      grand += b(i, j);
    }
  const double count = static_cast<double>(n);
  grand = grand / count / count;
  // Taking off the row and column means and adding back the grand mean makes each row and column
  // sum to zero, up to rounding. The result plays the part of a matrix of inner products, whose
  // eigenvectors give co-ordinates.
  for (size_t i = 0; i < n; ++i)
    for (size_t j = 0; j < n; ++j)
      b(i, j) = -0.5 * (b(i, j) - rowMean[i] / count - columnMean[j] / count + grand);
  return b;
}

// One Jacobi rotation that makes b(p, q) zero and applies the same turn to V. It needs b(p, q) to
// be non-zero, because with equal diagonal elements r would otherwise be zero and divide below.
void Rotate(SquareMatrix& b, SquareMatrix& v, size_t p, size_t q) {
  const double a = b(p, p);
  const double d = b(q, q);
  const double c = b(p, q);
  const double mean = (a + d) * 0.5;
  const double half = (a - d) * 0.5;
  const double r = std::sqrt(c * c + half * half);
  double cosine;
  double sine;
  // The branch keeps the cosine at about 0.707 or more, so dividing by it is harmless. With a = d
  // = 2 and c = 1, half is 0 and r is 1, and the diagonal becomes 1 and 3.
  if (half > 0) {
    cosine = std::sqrt(1 + half / r) / kSqrtTwo;
    sine = c / (2 * cosine * r);
    b(p, p) = mean + r;
    b(q, q) = mean - r;
  } else {
    cosine = std::sqrt(1 - half / r) / kSqrtTwo;
    sine = -c / (2 * cosine * r);
    b(p, p) = mean - r;
    b(q, q) = mean + r;
  }
  b(p, q) = b(q, p) = 0.0;
  const size_t n = b.Size();
  for (size_t s = 0; s < n; ++s) {
    if (s == p || s == q) continue;
    // Both old values are read before either is overwritten, and each result is mirrored to keep B
    // symmetric.
    const double bp = b(p, s);
    const double bq = b(q, s);
    b(s, p) = b(p, s) = cosine * bp + sine * bq;
    b(s, q) = b(q, s) = -sine * bp + cosine * bq;
  }
  for (size_t s = 0; s < n; ++s) {
    const double vp = v(s, p);
    const double vq = v(s, q);
    v(s, p) = cosine * vp + sine * vq;
    v(s, q) = -sine * vp + cosine * vq;
  }
}

// Threshold Jacobi: eigenvalues on B's diagonal, eigenvectors in V's columns.
// The threshold grows each sweep, and a row is left at its first element
// below it.
void Diagonalise(SquareMatrix& b, SquareMatrix& v, double threshold) {
  const size_t n = b.Size();
  for (int sweep = 0; sweep < kMaxSweeps; ++sweep) {
    double largest = 0.0;
    for (size_t p = 0; p < n; ++p)
      for (size_t q = p + 1; q < n; ++q) largest = std::max(largest, std::fabs(b(p, q)));
    if (largest < threshold) return;
    for (size_t p = 0; p + 1 < n; ++p)
      for (size_t q = p + 1; q < n; ++q) {
        // Leaves this row for the current sweep; larger elements further right are met again in a
        // later sweep, since the test above looks at the whole upper triangle.
        if (std::fabs(b(p, q)) < threshold) break;
        Rotate(b, v, p, q);
      }
    threshold *= 1.05;
  }
}

}  // namespace

void Place(const std::vector<std::shared_ptr<clsAnalyzedRunnerData>>& fullSet, int controlCount,
           clsAnalyzedGeneralData& general) {
  std::vector<clsAnalyzedRunnerData*> mapRunners;
  for (const auto& record : fullSet) {
    // Runners without a time get the origin even if a later check leaves Place early.
    if (Platform::DateText::Parse(record->Result())) {
      mapRunners.push_back(record.get());
    } else {
      record->SetQuillonX(0.0);
      record->SetQuillonY(0.0);
    }
  }
  if (mapRunners.size() < static_cast<size_t>(kMinMapRunners)) return;
  if (mapRunners.size() > static_cast<size_t>(kMaxMapRunners)) Fail(Platform::ErrorCode::Overflow, "Overflow");

  const int legCount = controlCount + 1;
  // The last point is a run without any miss.
  std::vector<std::vector<double>> points(mapRunners.size() + 1,
                                          std::vector<double>(static_cast<size_t>(legCount), 0.0));
  // A leg without a modified lap has no miss time of its own, so the runner's total miss is
  // charged to it by the leg's share: a share of 0.1 and a total of 5 minutes give 30 seconds.
  for (size_t i = 0; i < mapRunners.size(); ++i) {
    clsAnalyzedRunnerData& r = *mapRunners[i];
    for (int k = 1; k <= legCount; ++k)
      points[i][static_cast<size_t>(k - 1)] =
          r.ModifiedLapTime(k) != 0.0 ? r.MissTime(k).Value() : general.LegLength(k) * r.MissTimeTotal().Value();
  }

  SquareMatrix b = CentredDistances(points);
  const size_t n = b.Size();
  double threshold = 0.0;
  for (size_t i = 0; i < n; ++i) {
    double rowSum = 0.0;
    for (size_t j = 0; j < n; ++j) rowSum += std::fabs(b(i, j));
    threshold = std::max(threshold, rowSum);
  }
  // The cut-off is a millionth of the largest absolute row sum, so it follows the size of the
  // data.
  threshold *= 1e-6;
  if (threshold == 0.0) {
    // Nobody lost time: every run coincides with the faultless centre.
    for (clsAnalyzedRunnerData* r : mapRunners) {
      r->SetQuillonX(0.0);
      r->SetQuillonY(0.0);
    }
    return;
  }

  SquareMatrix v(n);
  // V starts as the identity, so that the rotations build up the eigenvectors in its columns.
  for (size_t i = 0; i < n; ++i) v(i, i) = 1.0;
  Diagonalise(b, v, threshold);

  std::vector<double> eigen(n);
  for (size_t j = 0; j < n; ++j) eigen[j] = b(j, j);
  // Selection sort by absolute size, each eigenvector column moving with its value. City-block
  // distances can give negative eigenvalues, so a large negative one may come to the front, which
  // the check below catches before the square roots.
  for (size_t j = 0; j + 1 < n; ++j) {
    size_t candidate = j;
    for (size_t k = j + 1; k < n; ++k)
      if (std::fabs(eigen[k]) > std::fabs(eigen[candidate])) candidate = k;
    if (candidate == j) continue;
    std::swap(eigen[j], eigen[candidate]);
    for (size_t s = 0; s < n; ++s) std::swap(v(s, j), v(s, candidate));
  }
  if (eigen[0] < 0 || eigen[1] < 0) Fail(Platform::ErrorCode::InvalidArgument, "Invalid procedure call or argument");

  const double root[2] = {std::sqrt(eigen[0]), std::sqrt(eigen[1])};
  const size_t reference = n - 1;
  double scale = 0.0;
  std::vector<double> y(2 * n);
  // Holds the two co-ordinates of point k at 2k and 2k + 1, measured from the faultless run.
  for (size_t k = 0; k < n; ++k)
    for (size_t w = 0; w < 2; ++w) y[2 * k + w] = root[w] * (v(k, w) - v(reference, w));
  for (size_t k = 0; k < mapRunners.size(); ++k)
    for (size_t w = 0; w < 2; ++w) scale = std::max(scale, std::fabs(y[2 * k + w]));
  if (scale == 0.0) Fail(Platform::ErrorCode::DivisionByZero, "Division by zero");
  const double factor = 100.0 / scale;
  // The last check that can fail comes before the first write, so a failure leaves no half-updated
  // map.
  for (size_t k = 0; k < 2 * mapRunners.size(); ++k)
    if (!std::isfinite(factor * y[k])) Fail(Platform::ErrorCode::Overflow, "Overflow");
  // The farthest co-ordinate is exactly 100, whatever the rounding of the factor.
  const auto scaled = [&](double value) { return std::fabs(value) == scale ? std::copysign(100.0, value) : factor * value; };
  for (size_t k = 0; k < mapRunners.size(); ++k) {
    mapRunners[k]->SetQuillonX(scaled(y[2 * k]));
    mapRunners[k]->SetQuillonY(scaled(y[2 * k + 1]));
  }
}

}  // namespace Telvane2::basRunnerMap
