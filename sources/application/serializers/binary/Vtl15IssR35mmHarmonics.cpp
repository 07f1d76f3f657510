#include "Vtl15IssR35mmHarmonics.h"

namespace Vtl15 {

Vtl15IssR35mmHarmonics::Vtl15IssR35mmHarmonics(Vtl15CmmR35Harmonics* record)
    : m_record(record)
{
}

Vtl15IssR35mmHarmonics::~Vtl15IssR35mmHarmonics() = default;

} // namespace Vtl15
