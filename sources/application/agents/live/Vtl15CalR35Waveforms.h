#pragma once

#include "Vtl15Status.h"

#include <QtCore/QObject>

namespace Vtl15 {

class Vtl15CmlR35;

// Writes the per-wire samples of the latest live waveforms record of the R35 family into the
// live waveforms data (L1, L2, L3, N), with the sampling rate of the record's data format and the
// mains frequency of the latest aggregate values. Stateless; GUI thread. A QObject only so that
// its texts are translated in its own context.
class Vtl15CalR35Waveforms : public QObject
{
    Q_OBJECT

public:
    Vtl15CalR35Waveforms() = default;
    ~Vtl15CalR35Waveforms() override = default;

    // Status_ArgumentInvalid, after "invalid data format:", for a data format without a sampling
    // rate; every wire then stays cleared.
    virtual Status adapt(const Vtl15CmlR35& data);

    // Samples per second of a data format: 10240 for formats 0 and 1, 5120 for format 2, and 0
    // for another one.
    static double samplingRate(int dataFormat);
};

} // namespace Vtl15
