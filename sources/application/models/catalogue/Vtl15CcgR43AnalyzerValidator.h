#pragma once

#include "Vtl15CcgR35AnalyzerValidator.h"

namespace Vtl15 {

// The serial-number, PIN and firmware-text rules of the OQT-R43.
class Vtl15CcgR43AnalyzerValidator : public Vtl15CcgR35AnalyzerValidator
{
public:
    Vtl15CcgR43AnalyzerValidator();
    ~Vtl15CcgR43AnalyzerValidator() override = default;

protected:
    explicit Vtl15CcgR43AnalyzerValidator(Rules rules)
        : Vtl15CcgR35AnalyzerValidator(std::move(rules))
    {
    }
};

} // namespace Vtl15
