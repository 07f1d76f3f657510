#pragma once

#include "FakePartialGroups.h"

#include "OqtMeterRecordingConfiguration.h"

// Test point record whose group list is a FakePartialGroups.
class FakePartialRecord final : public Vtl15::OqtMeterRecordingConfiguration
{
public:
    FakePartialGroups partialGroups;

    using Vtl15::OqtMeterRecordingConfiguration::groups;

    Vtl15::Vtl15CmsR35Groups& groups() override { return partialGroups; }
};
