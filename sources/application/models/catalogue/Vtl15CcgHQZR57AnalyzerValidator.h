#pragma once

#include "Vtl15CcgR35AnalyzerValidator.h"

namespace Vtl15 {

// The serial-number, PIN and firmware-text rules of the HQZ-R57.
class Vtl15CcgHQZR57AnalyzerValidator : public Vtl15CcgR35AnalyzerValidator
{
public:
    Vtl15CcgHQZR57AnalyzerValidator();
    ~Vtl15CcgHQZR57AnalyzerValidator() override = default;

protected:
    explicit Vtl15CcgHQZR57AnalyzerValidator(Rules rules)
        : Vtl15CcgR35AnalyzerValidator(std::move(rules))
    {
    }
};

} // namespace Vtl15
