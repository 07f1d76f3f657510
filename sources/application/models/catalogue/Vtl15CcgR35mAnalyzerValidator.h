#pragma once

#include "Vtl15CcgTableAnalyzerValidator.h"

namespace Vtl15 {

// The serial-number, PIN and firmware-text rules of the OQT-R35M.
class Vtl15CcgR35mAnalyzerValidator : public Vtl15CcgTableAnalyzerValidator
{
public:
    Vtl15CcgR35mAnalyzerValidator();
    ~Vtl15CcgR35mAnalyzerValidator() override = default;

protected:
    explicit Vtl15CcgR35mAnalyzerValidator(Rules rules)
        : Vtl15CcgTableAnalyzerValidator(std::move(rules))
    {
    }
};

} // namespace Vtl15
