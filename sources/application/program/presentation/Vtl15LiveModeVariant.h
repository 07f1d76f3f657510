#pragma once

#include <QtCore/QString>

namespace Vtl15 {

// The kinds of live data, in the order of the live screen's tabs. The text form of a variant is
// the key under which live models, tables and plots share their waveform information.
enum LiveModeVariant {
    LiveModeVariant_Waveforms = 0,
    LiveModeVariant_Timeplot = 1,
    LiveModeVariant_Measurements = 2,
    LiveModeVariant_Phasor = 3,
    LiveModeVariant_Harmonics = 4,
    LiveModeVariant_Interharmonics = 5
};

// "Vtl15::LiveModeVariant_Waveforms" ...; another value logs
// "unknown livemode variant identifier: " with the value and gives "??? [<value>]".
QString liveModeVariantName(int variant);

} // namespace Vtl15
