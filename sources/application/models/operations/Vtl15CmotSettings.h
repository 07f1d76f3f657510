#pragma once

#include "Vtl15Imo.h"

namespace Vtl15 {

// Base of the nine settings telegram operations. They carry no settings: the drivers take them
// from, or store them into, the settings documents, and the requester learns the outcome from
// the status. Equal by type alone; only the date-time read is removable; the analyzer's refusal
// to move its clock back and a missing norm file do not disconnect it.
class Vtl15CmotSettings : public Vtl15Imo
{
public:
    bool isEqual(const Vtl15Imo& other) const override;

    bool equals(const Vtl15CmotSettings& other) const { return type() == other.type(); }

protected:
    Vtl15CmotSettings() = default;
};

} // namespace Vtl15
