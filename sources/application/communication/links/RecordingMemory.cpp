#include "RecordingMemory.h"

#include "CommonRepresentationsAveraging.h"
#include "Vtl15AveragingSpan.h"
#include "Vtl15CmgMap.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15ImimMeasurerSchema.h"

namespace Vtl15 {

namespace {

// The waveform logging rows of the oscillogram section: voltage and current, periodic source.
constexpr int kVoltageWaveform = 0;
constexpr int kCurrentWaveform = 1;

const Vtl15CmgMap<quint8, int>& waveformRecordSizes()
{
    static const Vtl15CmgMap<quint8, int> sizes = Vtl15CmgMap<quint8, int>()
        << qMakePair(quint8(0), 614) << qMakePair(quint8(1), 512);
    return sizes;
}

// The length of the records of averaging code at the nominal frequency, in nanoseconds: the
// half-period values come in records of 200 ms (20 or 24 half periods each), so their period
// counts 200 ms; 0 for a code without a length.
quint64 recordPeriodNsOf(quint8 code, quint8 nominalFrequencyCode)
{
    if (!CommonRepresentations::isAcceptedAveraging(code))
        return 0;
    const Averaging averaging =
        code == Averaging_HalfPeriod ? Averaging_200ms : CommonRepresentations::toAveraging(code);
    return averagingSpan(nominalFrequencyCode, averaging).nanoseconds();
}

} // namespace

int waveformRecordSizeOf(quint8 nominalFrequencyCode)
{
    return waveformRecordSizes().value(nominalFrequencyCode, 0);
}

double estimateRecordingMemory(const Vtl15ImimMeasurerSchema& schema, int waveformRecordSize,
                               const Vtl15CpsMeasurementPoint& point)
{
    const Vtl15CpsGeneral& general = point.general();
    // The period of the schema's own records: the user's averaging, or the norm's for its records.
    const quint64 periodNs = recordPeriodNsOf(general.averagingTime(schema.recordKind()),
                                              general.nominalFrequencyCode());
    if (periodNs == 0)
        return 0.0;

    double bytes = schema.columnDescriptions().rowSize();
    const Vtl15CpsOscillogram& waveforms = point.oscillogram();
    const quint8 mains = general.mainsType();
    if (waveforms.isChecked(Vtl15CpsOscillogram::OscillogramSource_Periodic, kVoltageWaveform)) {
        const int channels =
            general.channelSet(mains, general.isNpeVoltageEnabled(), false, true).size();
        bytes += double(waveformRecordSize) * channels;
    }
    if (waveforms.isChecked(Vtl15CpsOscillogram::OscillogramSource_Periodic, kCurrentWaveform)) {
        const int channels =
            general.channelSet(mains, general.isNCurrentEnabled(), false, false).size();
        bytes += double(waveformRecordSize) * channels;
    }
    return bytes * 1e9 / double(periodNs);
}

} // namespace Vtl15
