#pragma once

#include "Vtl15CcgTableAnalyzerValidator.h"

namespace Vtl15 {

// The serial-number, PIN and firmware-text rules of the OQT-R35.
class Vtl15CcgR35AnalyzerValidator : public Vtl15CcgTableAnalyzerValidator
{
public:
    Vtl15CcgR35AnalyzerValidator();
    ~Vtl15CcgR35AnalyzerValidator() override = default;

protected:
    explicit Vtl15CcgR35AnalyzerValidator(Rules rules)
        : Vtl15CcgTableAnalyzerValidator(std::move(rules))
    {
    }
};

} // namespace Vtl15
