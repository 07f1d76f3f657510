#pragma once

#include "Vtl15CcgR18AnalyzerValidator.h"

namespace Vtl15 {

// The serial-number, PIN and firmware-text rules of the OQT-R18P simulator.
class Vtl15CcgR18pAnalyzerValidator : public Vtl15CcgR18AnalyzerValidator
{
public:
    Vtl15CcgR18pAnalyzerValidator();
    ~Vtl15CcgR18pAnalyzerValidator() override = default;

protected:
    explicit Vtl15CcgR18pAnalyzerValidator(Rules rules)
        : Vtl15CcgR18AnalyzerValidator(std::move(rules))
    {
    }
};

} // namespace Vtl15
