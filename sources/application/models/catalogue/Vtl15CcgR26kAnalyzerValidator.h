#pragma once

#include "Vtl15CcgR26AnalyzerValidator.h"

namespace Vtl15 {

// The serial-number, PIN and firmware-text rules of the OQT-R26K.
class Vtl15CcgR26kAnalyzerValidator : public Vtl15CcgR26AnalyzerValidator
{
public:
    Vtl15CcgR26kAnalyzerValidator();
    ~Vtl15CcgR26kAnalyzerValidator() override = default;

protected:
    explicit Vtl15CcgR26kAnalyzerValidator(Rules rules)
        : Vtl15CcgR26AnalyzerValidator(std::move(rules))
    {
    }
};

} // namespace Vtl15
