#pragma once

#include "FakeNormDocuments.h"
#include "FakeSettingsDocuments.h"

// The settings documents with the norm settings of their points, as the settings presenter gives
// both (the card format that keeps the norm files asks for them).
class FakeSettingsWithNorms final : public FakeSettingsDocuments, public VtlTest::FakeNormDocuments
{
};
