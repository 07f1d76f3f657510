#pragma once

// The shared code tables, texts and conversions of namespace CommonRepresentations in one include.

#include "CommonRepresentationsAveraging.h"
#include "CommonRepresentationsChannels.h"
#include "CommonRepresentationsClamps.h"
#include "CommonRepresentationsFrameCodes.h"
#include "CommonRepresentationsMeasureGroups.h"
#include "CommonRepresentationsTexts.h"
#include "CommonRepresentationsVoltages.h"
#include "DoubleInterval.h"
#include "ToleranceRange.h"
