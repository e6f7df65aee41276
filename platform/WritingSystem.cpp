/*
 * Folds Qt's script of a code point into coarser groups: U+304B (Hiragana) and U+D55C (Hangul)
 * both give Script_Han, while U+00E9 stays Script_Latin.
 */
#include "platform/WritingSystem.h"

namespace Platform {

QChar::Script WritingSystemOf(char32_t codePoint) {
  const QChar::Script script = QChar::script(codePoint);
  switch (script) {
    case QChar::Script_Common:
    case QChar::Script_Inherited:
    case QChar::Script_Unknown: return QChar::Script_Unknown;
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Bopomofo:
    case QChar::Script_Hangul: return QChar::Script_Han;
    default: return script;
  }
}

}  // namespace Platform
