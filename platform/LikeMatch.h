#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace Platform {

// The runtime's Like operator, binary comparison (case and width matter; UTF-16
// code units): "#" one ASCII digit, "?" one character, "*" any run, "[abc]",
// "[a-z]", "[!a-z]" one character of (not of) the list; inside brackets "*", "?",
// "#" and "[" stand for themselves and "-" first or last is a hyphen; "[]" matches
// nothing (zero characters). Every other character stands for itself. The whole
// text must match. A malformed pattern (an unclosed "[" or a range such as "z-a")
// matches no text, where the runtime would raise an error.
bool Like(const QString& text, const QString& pattern);

// A pattern of Like read once, for matching many texts against it.
class LikePattern {
 public:
  explicit LikePattern(const QString& pattern);
  ~LikePattern();
  LikePattern(LikePattern&&) noexcept;
  LikePattern& operator=(LikePattern&&) noexcept;

  // Like(text, pattern).
  bool Matches(const QString& text) const;

 private:
  struct Element;
  static std::optional<std::vector<Element>> Compile(const QString& pattern);

  // Empty for a malformed pattern.
  std::optional<std::vector<Element>> elements_;
};

}  // namespace Platform
