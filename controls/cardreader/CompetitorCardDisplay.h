#pragma once

#include <QString>
#include <cstdint>

namespace OrvikClient2 {
class clsCardManager;
class clsRunnerData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

// What a reading desk shows of a competitor card once the card manager has
// dealt with it: who read it, the result, and the card memo or the
// direct-entry mark. The reader panels of every card system show a
// competitor the same way, so they all take the texts from here.
class CompetitorCardDisplay {
 public:
  // `runner` may be nullptr: a card nobody is registered with. `cardManager`
  // says whether open entries are sounded, which is when they are marked.
  static CompetitorCardDisplay Compose(int32_t cardNumber,
                                       const OrvikClient2::clsRunnerData* runner,
                                       const QString& result,
                                       const OrvikClient2::clsCardManager* cardManager);

  // The card number and the competitor (two lines), or for a card without
  // user the card number and the result.
  QString Info() const { return info_; }
  // Empty for a card without user, whose result stands in Info.
  QString Result() const { return result_; }
  QString Memo() const { return memo_; }
  // Whether the memo gets its frame: a memo or the direct-entry mark is shown.
  bool MemoFramed() const { return memoFramed_; }
  bool HasRunner() const { return hasRunner_; }

 private:
  QString info_;
  QString result_;
  QString memo_;
  bool memoFramed_ = false;
  bool hasRunner_ = false;
};

}  // namespace OrvikClientCtrl2
