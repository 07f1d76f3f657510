#pragma once

#include <QtCore/QVector>
#include <QtCore/QtGlobal>

namespace Vtl15 {

// The settings of a recording's measurement point that the aggregated table readers need beside
// the stored rows: the nominal frequency (row lengths of the half-period values), the current
// channels (the order of the stored current pairs) and the averaging times (the reference current
// of the TDD columns). The archive's stored settings are read into the settings document by a
// higher library, whose adapter implements this; answers must not change while a reader is made.
class Vtl15IestRecordingSettings
{
public:
    virtual ~Vtl15IestRecordingSettings() = default;

    // 0 50 Hz, 1 60 Hz, 2 DC.
    virtual quint8 nominalFrequencyCode() const = 0;
    // The current channels of the point's mains type, ascending, with N (10) when the N current
    // is recorded.
    virtual QVector<quint8> currentChannels() const = 0;
    // The averaging code of an averaging kind (the A1 set code of the columns), and the
    // additional averaging code.
    virtual quint8 averagingTime(int kind) const = 0;
    virtual quint8 additionalAveragingTime() const = 0;
};

} // namespace Vtl15
