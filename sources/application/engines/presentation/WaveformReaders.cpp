/*
 * Chooses and builds the reader for each kind of waveform data in an archive. Each function first
 * looks for the index entry of its data, such as "O/B1" or "R/B1", and where the reader needs them
 * takes layout and value types from the recording's settings point. A missing index gives either
 * an empty reader or null: null is kept for the two RMS sources, because createRmsReader() uses it
 * to move on to the next one. The settings point is needed only while a reader is built.
 */
#include "WaveformReaders.h"

#include "Vtl15CestEmptyOscillogramsReader.h"
#include "Vtl15CestInrushEventsOscillogramsReader.h"
#include "Vtl15CestO1Schema.h"
#include "Vtl15CestOscillogramsReaderW2.h"
#include "Vtl15CestPointPresentationProvider.h"
#include "Vtl15CestRMSReader.h"
#include "Vtl15CestRMSfromOscillogramsReader.h"
#include "Vtl15CestSignalsReader.h"
#include "Vtl15CestTransientReader.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15IeaArchiver.h"

namespace Vtl15 {

namespace {

// Event period data types and parameters of the recording settings.
constexpr int kWaveformPeriods = 0;
// Data type and parameter are the two arguments of eventPeriodValue(), in that order; both count
// from 0, so swapped arguments would compile unnoticed.
constexpr int kRmsPeriods = 1;
constexpr int kWholeRecord = 0;
constexpr int kBeforeTrigger = 1;
constexpr quint8 kInrushStartMode = 4;

// Whether the archive holds an index entry with storage.
bool hasIndex(const Vtl15IeaArchiver& archive, const QString& name)
{
    // Both conditions are needed: a lookup that succeeds without giving a storage counts as no
    // index.
    IedDataStoragePtr storage;
    return archive.entry(name, storage) == Status_Ok && storage;
}

// The point of the archive's recording; unfilled (with the provider's warning) without a
// settings image.
std::unique_ptr<Vtl15CpsMeasurementPoint> recordingPoint(const Vtl15IeaArchiver& archive)
{
    // The provider receives the point by reference and is dropped at once. The pointer returned is
    // never null, so callers dereference it without a test.
    auto point = std::make_unique<Vtl15CpsMeasurementPoint>();
    Vtl15CestPointPresentationProvider provider(archive, *point);
    return point;
}

// Returns the concrete reader type, because the computed RMS reader needs it, and null without an
// index, so that each caller decides what stands in.
std::unique_ptr<Vtl15CestOscillogramsReaderW2>
oscillogramsReader(const Vtl15IeaArchiver& archive, const Vtl15CpsMeasurementPoint& point)
{
    if (!hasIndex(archive, QStringLiteral("O/B1")))
        return nullptr;
    WaveformLayout layout;
    // A point without a layout still gives a reader; it locates no period.
    oscillogramLayout(point, layout);
    const Vtl15CestO1Schema schema(point.oscillogram(), point.general());
    // The inrush reader takes the same arguments, so start mode 4 changes only the class that
    // reads them.
    if (point.additional().startMode() == kInrushStartMode)
        return std::make_unique<Vtl15CestInrushEventsOscillogramsReader>(
            archive, layout, schema.waveformValueTypes(), schema.rmsValueTypes());
    return std::make_unique<Vtl15CestOscillogramsReaderW2>(
        archive, layout, schema.waveformValueTypes(), schema.rmsValueTypes());
}

} // namespace

// Negative periods are raised to 0 before the narrowing to 16 bits; a stored -1 would otherwise
// become 65535.
Status oscillogramLayout(const Vtl15CpsMeasurementPoint& point, WaveformLayout& layout)
{
    const int type = point.general().analyzerType();
    const quint16 pre =
        quint16(qMax(0, point.eventPeriod().eventPeriodValue(kWaveformPeriods, kBeforeTrigger)));
    const quint16 whole =
        quint16(qMax(0, point.eventPeriod().eventPeriodValue(kWaveformPeriods, kWholeRecord)));
    // An analyzer type that does not fit a byte becomes 255 instead of wrapping: 256 would
    // otherwise pass as type 0.
    return oscillogramLayout(type < 0 || type > 255 ? quint8(255) : quint8(type),
                             point.general().nominalFrequencyCode(), pre, whole, layout);
}

// Here the whole record goes before the part ahead of the trigger, the reverse of the order in
// oscillogramLayout(). The periods are handed on as they are, without the clamp used there.
Status rmsLayout(const Vtl15CpsMeasurementPoint& point, WaveformLayout& layout)
{
    const int type = point.general().analyzerType();
    return makeRmsLayout(type < 0 || type > 255 ? quint8(255) : quint8(type),
                         point.general().nominalFrequencyCode(),
                         point.eventPeriod().eventPeriodValue(kRmsPeriods, kWholeRecord),
                         point.eventPeriod().eventPeriodValue(kRmsPeriods, kBeforeTrigger), layout);
}

std::unique_ptr<Vtl15IestWaveformReader> createOscillogramsReader(const Vtl15IeaArchiver& archive)
{
    const std::unique_ptr<Vtl15CpsMeasurementPoint> point = recordingPoint(archive);
    std::unique_ptr<Vtl15IestWaveformReader> reader = oscillogramsReader(archive, *point);
    // Replaces null with the empty reader, so the caller can use the result without a test.
    if (!reader)
        return std::make_unique<Vtl15CestEmptyOscillogramsReader>();
    return reader;
}

std::unique_ptr<Vtl15IestWaveformReader> createStoredRmsReader(const Vtl15IeaArchiver& archive)
{
    // A recording without RMS values (the R26 family records none) asks for no layout of them.
    if (!hasIndex(archive, QStringLiteral("R/B1")))
        return nullptr;
    const std::unique_ptr<Vtl15CpsMeasurementPoint> point = recordingPoint(archive);
    WaveformLayout layout;
    rmsLayout(*point, layout);
    // The stored RMS reader is one class for both cases and learns of an inrush recording through
    // this flag.
    const bool inrush = point->additional().startMode() == kInrushStartMode;
    const Vtl15CestO1Schema schema(point->oscillogram(), point->general());
    return std::make_unique<Vtl15CestRMSReader>(archive, layout, schema.rmsValueTypes(), inrush);
}

std::unique_ptr<Vtl15IestWaveformReader> createSignalsReader(const Vtl15IeaArchiver& archive)
{
    // One of the two sets is enough for a real reader; only an archive with neither gets the empty
    // one.
    if (!hasIndex(archive, QStringLiteral("S/B1")) && !hasIndex(archive, QStringLiteral("S/B2")))
        return std::make_unique<Vtl15CestEmptyOscillogramsReader>();
    // The control signals are read for the RMS quantities of the recording's schema.
    const std::unique_ptr<Vtl15CpsMeasurementPoint> point = recordingPoint(archive);
    const Vtl15CestO1Schema schema(point->oscillogram(), point->general());
    return std::make_unique<Vtl15CestSignalsReader>(archive, schema.rmsValueTypes());
}

std::unique_ptr<Vtl15IestWaveformReader> createTransientsReader(const Vtl15IeaArchiver& archive)
{
    // Transients need no settings, so the point is not read here.
    if (!hasIndex(archive, QStringLiteral("T/B1")))
        return std::make_unique<Vtl15CestEmptyOscillogramsReader>();
    return std::make_unique<Vtl15CestTransientReader>(archive);
}

std::unique_ptr<Vtl15IestWaveformReader>
createRmsFromOscillogramsReader(const Vtl15IeaArchiver& archive)
{
    const std::unique_ptr<Vtl15CpsMeasurementPoint> point = recordingPoint(archive);
    // Converted to a shared_ptr because the RMS reader is handed shared ownership of the
    // oscillogram reader that it computes from.
    std::shared_ptr<Vtl15CestOscillogramsReaderW2> oscillograms =
        oscillogramsReader(archive, *point);
    if (!oscillograms)
        return nullptr;
    WaveformLayout layout;
    // Worked out a second time because oscillogramsReader() keeps its layout to itself; the same
    // point gives the same values.
    oscillogramLayout(*point, layout);
    return std::make_unique<Vtl15CestRMSfromOscillogramsReader>(std::move(oscillograms), layout);
}

std::unique_ptr<Vtl15IestWaveformReader> createRmsReader(const Vtl15IeaArchiver& archive)
{
    // The order is the preference: stored values win over computed ones. An archive with "O/B1"
    // but no "R/B1" gets computed RMS, one with neither gets the empty reader, so the result is
    // never null.
    if (std::unique_ptr<Vtl15IestWaveformReader> stored = createStoredRmsReader(archive))
        return stored;
    if (std::unique_ptr<Vtl15IestWaveformReader> computed =
            createRmsFromOscillogramsReader(archive))
        return computed;
    return std::make_unique<Vtl15CestEmptyOscillogramsReader>();
}

} // namespace Vtl15
