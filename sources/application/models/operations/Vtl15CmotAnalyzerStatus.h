#pragma once

#include "Vtl15Imo.h"

namespace Vtl15 {

// Poll of the analyzer's status for the status window; removable.
class Vtl15CmotAnalyzerStatus final : public Vtl15Imo
{
public:
    Vtl15CmotAnalyzerStatus() = default;

    Vtl15Imo* clone() const override { return new Vtl15CmotAnalyzerStatus(*this); }
    Operation type() const override { return Operation_AnalyzerStatus; }
    bool isEqual(const Vtl15Imo& other) const override;

    bool equals(const Vtl15CmotAnalyzerStatus& other) const;
};

} // namespace Vtl15
