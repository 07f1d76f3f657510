#pragma once

#include "Vtl15CcgR43AnalyzerValidator.h"

namespace Vtl15 {

// The serial-number, PIN and firmware-text rules of the OQT-R69.
class Vtl15CcgR69AnalyzerValidator : public Vtl15CcgR43AnalyzerValidator
{
public:
    Vtl15CcgR69AnalyzerValidator();
    ~Vtl15CcgR69AnalyzerValidator() override = default;

protected:
    explicit Vtl15CcgR69AnalyzerValidator(Rules rules)
        : Vtl15CcgR43AnalyzerValidator(std::move(rules))
    {
    }
};

} // namespace Vtl15
