/*
 * Both forms drop the folder part first and end in ToSingleFileName, so neither returns an empty
 * name.
 */
#include "lapanalysis/model/basTelvaneFileNames.h"

#include "common/CbasGeneralFiles.h"
#include "common/CbasGeneralText.h"

namespace Telvane2::basTelvaneFileNames {

namespace {

namespace gen = Common::CbasGeneral;

QString AfterLastSeparator(const QString& name) {
  // A missing separator gives -1, so the whole name is kept from position 0.
  const int last = qMax(name.lastIndexOf(QLatin1Char('\\')), name.lastIndexOf(QLatin1Char('/')));
  return name.mid(last + 1);
}

}  // namespace

QString ToSingleFileName(const QString& name) {
  const QString single =
      gen::ToSinglePathComponent(gen::RemoveInvalidFileNameChars(AfterLastSeparator(name)));
  return single.isEmpty() ? QStringLiteral("lapdata") : single;
}

QString FileNameForm(const QString& name) {
  const QString cleaned = gen::RemoveInvalidFileNameChars(AfterLastSeparator(name));
  // Width conversion comes before escaping: full-width characters lie beyond 255 and would
  // otherwise become "u" codes, not ASCII.
  const QString form = gen::EscapeNonAnsiChars(
      gen::ToHalfWidth(gen::LowerCaseAscii(cleaned), true, true, true, true, false, false));
  // The width conversion may have made separators of full-width ones.
  return ToSingleFileName(form);
}

}  // namespace Telvane2::basTelvaneFileNames
