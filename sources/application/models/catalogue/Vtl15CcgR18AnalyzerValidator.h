#pragma once

#include "Vtl15CcgTableAnalyzerValidator.h"

namespace Vtl15 {

// The serial-number, PIN and firmware-text rules of the OQT-R18.
class Vtl15CcgR18AnalyzerValidator : public Vtl15CcgTableAnalyzerValidator
{
public:
    Vtl15CcgR18AnalyzerValidator();
    ~Vtl15CcgR18AnalyzerValidator() override = default;

protected:
    explicit Vtl15CcgR18AnalyzerValidator(Rules rules)
        : Vtl15CcgTableAnalyzerValidator(std::move(rules))
    {
    }
};

} // namespace Vtl15
