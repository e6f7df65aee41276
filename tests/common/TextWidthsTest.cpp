#include <gtest/gtest.h>

#include "common/TextWidths.h"

namespace {

using Cache = Common::WidthCache<int, int>;

// Measures each key it is asked for as its own width, counting the measures.
class CountedCache {
 public:
  // The measures one pass over `count` keys from `first` on takes.
  int Pass(int first, int count) {
    int measured = 0;
    for (int key = first; key < first + count; ++key)
      EXPECT_EQ(cache.Get(key, 1, [&] {
        ++measured;
        return key;
      }), key);
    return measured;
  }
  Cache cache;
};

// A pass over more keys than a generation holds would measure most of them
// again at each pass: told the size of its passes, the cache keeps them all.
// Told of smaller passes again, it holds no more than its usual bound: two
// generations of kMaxKeys keys, the older forgotten as new keys come.
TEST(WidthCacheTest, KeepsEveryKeyOfThePassesItFollowsAndForgetsThoseNotMetAgain) {
  constexpr int kKeys = Cache::kMaxKeys + Cache::kMaxKeys / 2;
  CountedCache counted;
  counted.cache.FollowPass(kKeys);
  EXPECT_EQ(counted.Pass(0, kKeys), kKeys);
  EXPECT_EQ(counted.Pass(0, kKeys), 0) << "a second pass over the same keys";
  counted.cache.FollowPass(100);
  EXPECT_EQ(counted.Pass(kKeys, 2 * Cache::kMaxKeys), 2 * Cache::kMaxKeys) << "other keys";
  EXPECT_EQ(counted.Pass(0, 100), 100) << "the first keys, two generations later";
}

}  // namespace
