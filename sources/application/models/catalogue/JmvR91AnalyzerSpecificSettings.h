#pragma once

#include "Vtl15CcgR57AnalyzerValidator.h"

namespace Vtl {

// The serial-number, PIN and firmware-text rules of the JMV-R91.
class JmvR91AnalyzerSpecificSettings : public Vtl15::Vtl15CcgR57AnalyzerValidator
{
public:
    JmvR91AnalyzerSpecificSettings();
    ~JmvR91AnalyzerSpecificSettings() override = default;

protected:
    explicit JmvR91AnalyzerSpecificSettings(Rules rules)
        : Vtl15::Vtl15CcgR57AnalyzerValidator(std::move(rules))
    {
    }
};

} // namespace Vtl
