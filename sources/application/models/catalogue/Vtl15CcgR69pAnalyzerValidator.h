#pragma once

#include "Vtl15CcgR43AnalyzerValidator.h"

namespace Vtl15 {

// The serial-number, PIN and firmware-text rules of the OQT-R69P simulator.
class Vtl15CcgR69pAnalyzerValidator : public Vtl15CcgR43AnalyzerValidator
{
public:
    Vtl15CcgR69pAnalyzerValidator();
    ~Vtl15CcgR69pAnalyzerValidator() override = default;

protected:
    explicit Vtl15CcgR69pAnalyzerValidator(Rules rules)
        : Vtl15CcgR43AnalyzerValidator(std::move(rules))
    {
    }
};

} // namespace Vtl15
