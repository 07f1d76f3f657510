#pragma once

#include "Vtl15CcgTableAnalyzerValidator.h"

namespace Vtl15 {

// The serial-number, PIN and firmware-text rules of the OQT-R35B.
class Vtl15CcgR35bAnalyzerValidator : public Vtl15CcgTableAnalyzerValidator
{
public:
    Vtl15CcgR35bAnalyzerValidator();
    ~Vtl15CcgR35bAnalyzerValidator() override = default;

protected:
    explicit Vtl15CcgR35bAnalyzerValidator(Rules rules)
        : Vtl15CcgTableAnalyzerValidator(std::move(rules))
    {
    }
};

} // namespace Vtl15
