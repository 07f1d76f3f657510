#pragma once

#include "Vtl15CcgR57AnalyzerValidator.h"

namespace Vtl {

// The serial-number, PIN and firmware-text rules of the DVX-R91-PS.
class DvxR91psAnalyzerSpecificSettings : public Vtl15::Vtl15CcgR57AnalyzerValidator
{
public:
    DvxR91psAnalyzerSpecificSettings();
    ~DvxR91psAnalyzerSpecificSettings() override = default;

protected:
    explicit DvxR91psAnalyzerSpecificSettings(Rules rules)
        : Vtl15::Vtl15CcgR57AnalyzerValidator(std::move(rules))
    {
    }
};

} // namespace Vtl
