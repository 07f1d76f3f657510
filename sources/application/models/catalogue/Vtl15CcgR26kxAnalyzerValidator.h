#pragma once

#include "Vtl15CcgR26AnalyzerValidator.h"

namespace Vtl15 {

// The serial-number, PIN and firmware-text rules of the OQT-R26Kx.
class Vtl15CcgR26kxAnalyzerValidator : public Vtl15CcgR26AnalyzerValidator
{
public:
    Vtl15CcgR26kxAnalyzerValidator();
    ~Vtl15CcgR26kxAnalyzerValidator() override = default;

protected:
    explicit Vtl15CcgR26kxAnalyzerValidator(Rules rules)
        : Vtl15CcgR26AnalyzerValidator(std::move(rules))
    {
    }
};

} // namespace Vtl15
