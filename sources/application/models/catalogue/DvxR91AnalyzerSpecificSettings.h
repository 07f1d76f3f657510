#pragma once

#include "Vtl15CcgR57AnalyzerValidator.h"

namespace Vtl {

// The serial-number, PIN and firmware-text rules of the DVX-R91.
class DvxR91AnalyzerSpecificSettings : public Vtl15::Vtl15CcgR57AnalyzerValidator
{
public:
    DvxR91AnalyzerSpecificSettings();
    ~DvxR91AnalyzerSpecificSettings() override = default;

protected:
    explicit DvxR91AnalyzerSpecificSettings(Rules rules)
        : Vtl15::Vtl15CcgR57AnalyzerValidator(std::move(rules))
    {
    }
};

} // namespace Vtl
