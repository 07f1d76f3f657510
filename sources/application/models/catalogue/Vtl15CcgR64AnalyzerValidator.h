#pragma once

#include "Vtl15CcgR35AnalyzerValidator.h"

namespace Vtl15 {

// The serial-number, PIN and firmware-text rules of the OQT-R64.
class Vtl15CcgR64AnalyzerValidator : public Vtl15CcgR35AnalyzerValidator
{
public:
    Vtl15CcgR64AnalyzerValidator();
    ~Vtl15CcgR64AnalyzerValidator() override = default;

protected:
    explicit Vtl15CcgR64AnalyzerValidator(Rules rules)
        : Vtl15CcgR35AnalyzerValidator(std::move(rules))
    {
    }
};

} // namespace Vtl15
