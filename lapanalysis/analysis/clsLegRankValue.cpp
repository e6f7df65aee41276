/*
 * Passes the stored rank and both display flags unchanged to the shared rank formatter.
 */
#include "lapanalysis/analysis/clsLegRankValue.h"

#include "lapanalysis/common/basTelvaneCommonFormat.h"

namespace Telvane2 {

QString clsLegRankValue::ToString(bool useHyphen, bool useParentheses) const {
  return basTelvaneCommon::FormatRankNumber(value_, useHyphen, useParentheses);
}

}  // namespace Telvane2
