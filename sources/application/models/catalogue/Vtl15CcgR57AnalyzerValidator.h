#pragma once

#include "Vtl15CcgR35AnalyzerValidator.h"

namespace Vtl15 {

// The serial-number, PIN and firmware-text rules of the OQT-R57.
class Vtl15CcgR57AnalyzerValidator : public Vtl15CcgR35AnalyzerValidator
{
public:
    Vtl15CcgR57AnalyzerValidator();
    ~Vtl15CcgR57AnalyzerValidator() override = default;

protected:
    explicit Vtl15CcgR57AnalyzerValidator(Rules rules)
        : Vtl15CcgR35AnalyzerValidator(std::move(rules))
    {
    }
};

} // namespace Vtl15
