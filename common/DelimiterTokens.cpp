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
  // neighbouring delimiter; framing the text with slashes finds those too.
  const QString framed = u'/' + text + u'/';
  for (qsizetype at = framed.indexOf(u'/'); at >= 0; at = framed.indexOf(u'/', at + 1)) {
    const QStringView rest = QStringView(framed).mid(at);
    for (const QString& token : tokens)
      if (rest.startsWith(token)) return true;
  }
  return false;
}

bool CouldSplitCommaEscapedField(const QString& field) {
  for (const QString& segment : field.split(u','))
    if (ContainsDelimiterToken(segment)) return true;
  return false;
}

}  // namespace Common::DelimiterTokens
