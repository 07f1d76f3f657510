#include "Vtl15IssR35mmParameters.h"

namespace Vtl15 {

Vtl15IssR35mmParameters::Vtl15IssR35mmParameters(Vtl15CmmR35Parameters* record)
    : m_record(record)
{
}

Vtl15IssR35mmParameters::~Vtl15IssR35mmParameters() = default;

} // namespace Vtl15
