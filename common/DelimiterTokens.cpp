#include "common/DelimiterTokens.h"

namespace Common::DelimiterTokens {

const QStringList& AllTokens() {
  static const QStringList tokens{kCommandEnd,
                                  kOptionDelimiter,
                                  kLineDelimiter,
                                  kRequestDelimiter,
                                  kItemDelimiter,
                                  kDurableHeaderDelimiter,
                                  kLineBreak,
                                  kEscapedComma,
                                  kCloudVersionDelimiter,
                                  kEmitCardDelimiter,
                                  kEmitOnlineDelimiter,
                                  kSystemCheckDelimiter,
                                  kReportFilterFieldDelimiter,
                                  kReportFilterPartDelimiter,
                                  kReportFilterIdDelimiter,
                                  kResultScreenItemDelimiter,
                                  kResultScreenFieldDelimiter,
                                  kResultScreenStatusDelimiter,
                                  kResultScreenIdDelimiter};
  return tokens;
}

bool ContainsDelimiterToken(const QString& text) {
  return ContainsDelimiterToken(text, AllTokens());
}

bool ContainsDelimiterToken(const QString& text, const QStringList& tokens) {
  if (text.contains(u'\r') || text.contains(u'\n')) return true;
  // Every token starts and ends with a slash and holds none inside, so a
  // token can only form across the text's edge by borrowing the slash of a
  // neighbouring delimiter. Framed with slashes, the text holds a token
  // exactly where a piece between two slashes is what the token holds
  // between its own: the pieces are compared in place, so that the check of
  // a field allocates nothing.
  for (const QString& token : tokens)
    if (token.size() < 2) return true;
  for (const QStringView piece : QStringView(text).tokenize(u'/')) {
    for (const QString& token : tokens)
      if (token.size() == piece.size() + 2 && QStringView(token).sliced(1, piece.size()) == piece)
        return true;
  }
  return false;
}

bool CouldSplitCommaEscapedField(const QString& field) {
  for (const QString& segment : field.split(u','))
    if (ContainsDelimiterToken(segment)) return true;
  return false;
}

}  // namespace Common::DelimiterTokens
