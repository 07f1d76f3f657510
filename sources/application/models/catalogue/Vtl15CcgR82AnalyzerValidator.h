#pragma once

#include "Vtl15CcgR69AnalyzerValidator.h"

namespace Vtl15 {

// The serial-number, PIN and firmware-text rules of the OQT-R82.
class Vtl15CcgR82AnalyzerValidator : public Vtl15CcgR69AnalyzerValidator
{
public:
    Vtl15CcgR82AnalyzerValidator();
    ~Vtl15CcgR82AnalyzerValidator() override = default;

protected:
    explicit Vtl15CcgR82AnalyzerValidator(Rules rules)
        : Vtl15CcgR69AnalyzerValidator(std::move(rules))
    {
    }
};

} // namespace Vtl15
