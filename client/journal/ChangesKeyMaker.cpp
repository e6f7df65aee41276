/*
 * Draws record keys until one is new to both this process and the journal.
 */
#include "client/journal/ChangesKeyMaker.h"

#include "common/basCommonFunctionTextForms.h"

namespace OrvikClient2 {

QString ChangesKeyMaker::NewKey(const QString& nodeKey, const ReplayedKeys& journalKeys) {
  for (;;) {
    if (++keyCounter_ > kCounterLimit) keyCounter_ = 1;
    // The largest value, 100000 * 100 + 99 = 10000099, is below 62^4 = 14776336, so four
    // characters suffice.
    const QString key =
        QStringLiteral("10") + nodeKey +
        Common::basCommonFunction::ToBase62(keyCounter_ * 100 + hundredth_(random_), 4);
    if (givenKeys_.contains(key) || journalKeys.Contains(key)) continue;
    givenKeys_.insert(key);
    return key;
  }
}

}  // namespace OrvikClient2
