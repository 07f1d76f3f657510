#pragma once

#include "Vtl15CeimR57IDAnalyzer.h"

namespace Vtl15 {

// The identity step of the HQZ-R57: the same record in the recording's folder as the OQT-R57's.
class Vtl15CeimHQZR57IDAnalyzer final : public Vtl15CeimR57IDAnalyzer
{
public:
    using Vtl15CeimR57IDAnalyzer::Vtl15CeimR57IDAnalyzer;
};

} // namespace Vtl15
