#pragma once

#include "Vtl15CmgValueType.h"
#include "Vtl15CmtDateTime.h"
#include "Vtl15SmgrDot.h"
#include "Vtl15Status.h"

#include <QtCore/QVector>

namespace Vtl15 {

// Reader of one kind of stored waveform (RMS series, oscillograms, control signals, transients):
// whether a quantity has samples at an instant, and those samples as time-value points (the time
// as nanoseconds since 1970 UTC). A reader belongs to the thread that opened it.
class Vtl15IestWaveformReader
{
public:
    virtual ~Vtl15IestWaveformReader() = default;

    // Maps the kind's index and opens it; 0 when already open.
    virtual Status open() = 0;
    // Releases what open took; 0 when not open.
    virtual Status close() = 0;
    virtual bool isAvailable(const Vtl15CmgValueType& valueType, Vtl15CmtDateTime t) = 0;
    // The samples around t; empty when there are none. useDescriptorCount reads records that carry
    // a value count in place of a period mask.
    virtual Vtl15SmgrDots read(const Vtl15CmgValueType& valueType, Vtl15CmtDateTime t,
                               bool useDescriptorCount) = 0;
    virtual const QVector<Vtl15CmgValueType>& auxiliaryValueTypes() const = 0;
    // The quantities the reader can deliver.
    virtual const QVector<Vtl15CmgValueType>& valueTypes() const = 0;
};

} // namespace Vtl15
