#pragma once

#include "Vtl15CcgTableAnalyzerValidator.h"

namespace Vtl15 {

// The serial-number, PIN and firmware-text rules of the OQT-R26.
class Vtl15CcgR26AnalyzerValidator : public Vtl15CcgTableAnalyzerValidator
{
public:
    Vtl15CcgR26AnalyzerValidator();
    ~Vtl15CcgR26AnalyzerValidator() override = default;

protected:
    explicit Vtl15CcgR26AnalyzerValidator(Rules rules)
        : Vtl15CcgTableAnalyzerValidator(std::move(rules))
    {
    }
};

} // namespace Vtl15
