/*
 * Stores the given line type without checking it against LineType.
 */
#include "Vtl15CmgrCurveLine.h"

namespace Vtl15 {

Vtl15CmgrCurveLine::Vtl15CmgrCurveLine(int type)
    : m_type(type)
{
}

} // namespace Vtl15
