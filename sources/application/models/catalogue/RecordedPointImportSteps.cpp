/*
 * Brings a recording's oscillograms, RMS records and events into the archive. The oscillogram and
 * RMS steps ask for their progress size first and leave early when it is zero. The event step
 * passes through three levels: importRecordedEvents chooses the feeder factory and the time
 * shifts, importEventFiles creates the VOV feeder and checks its size, and importEventsOfRecording
 * reads the settings and the range and runs the import. The two event templates are defined here
 * and instantiated for two record types, so a further record type needs its own instantiations.
 */
#include "RecordedPointImportSteps.h"

#include "ArchiveEntryNames.h"
#include "ImportWaveformReaders.h"
#include "RecordedPointSettings.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CeimAnalyzerLogScanner.h"
#include "Vtl15CeimEventTimeWriter.h"
#include "Vtl15CeimJoinRawDataFeederFactory.h"
#include "Vtl15CeimPQRRMS.h"
#include "Vtl15CeimRUVOscillograms.h"
#include "Vtl15CeimVOVEvents.h"
#include "Vtl15CestAnalyzerIdProvider.h"
#include "Vtl15CestMetaConfigReader.h"
#include "Vtl15CmgModelCatalogue.h"
#include "Vtl15CmtDateTimeRangeSet.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15IeimArchImportStrategy.h"
#include "Vtl15IeimRawDataFeeder.h"
#include "Vtl15IeimRawDataFeederFactory.h"
#include "Vtl15IestWaveformReader.h"
#include "Vtl15IpsAnalyzerCapabilities.h"

#include <memory>

namespace Vtl15 {

namespace {

// 86,400,000,000,000; the ull on the first factor makes the whole product 64-bit, since it would
// not fit in 32.
constexpr quint64 kDayNs = 86400ull * 1000 * 1000 * 1000;

} // namespace

int recordedAnalyzerType(const Vtl15CeaArchiverTRVAR20& archive)
{
    const Vtl15CmgModelCatalogue& catalogue = Vtl15CmgModelCatalogue::instance();
    const Vtl15IpsAnalyzerCapabilities* analyzer =
        catalogue.analyzerByName(Vtl15CestAnalyzerIdProvider(archive, &catalogue).analyzerName());
    return analyzer ? analyzer->analyzerType() : -1;
}

Status importRecordedOscillograms(Vtl15IeimArchImportStrategy& strategy)
{
    Vtl15CmimArchiveImportContex& context = strategy.context();
    // A recording without oscillograms needs no settings.
    if (Vtl15CeimRUVOscillograms::progressSize(&context) == 0)
        return Status_Ok;
    Vtl15CpsMeasurementPoint point;
    const Status read = readRecordedPointSettings(strategy.archive(), point);
    if (read != Status_Ok)
        return read;
    // The recorded analyzer type says how many samples each period of a record holds.
    const int type = point.general().analyzerType();
    // The type travels as one byte. Values from 0 to 255 pass unchanged, while 300 becomes 255
    // instead of wrapping to 44, and a negative type becomes 255 as well.
    return Vtl15CeimRUVOscillograms(&context, type < 0 || type > 255 ? quint8(255) : quint8(type),
                                    point.general().nominalFrequencyCode())
        .run();
}

Status importRecordedRms(Vtl15IeimArchImportStrategy& strategy)
{
    if (Vtl15CeimPQRRMS::progressSize(&strategy.context()) == 0)
        return Status_Ok;
    // Only the stored identity is consulted here, not the point settings, so unreadable settings
    // do not stop this step. For a model the catalogue does not know, -1 is passed on.
    return Vtl15CeimPQRRMS(&strategy.context(), recordedAnalyzerType(strategy.archive())).run();
}

template <typename tSPQERecord>
Status importEventFiles(Vtl15IeimArchImportStrategy& strategy,
                        const Vtl15IeimRawDataFeederFactory& feeders,
                        const Vtl15CmtDateTimeRangeSet& timeShifts)
{
    Vtl15CmimArchiveImportContex& context = strategy.context();
    // Owned here until the function returns; the import below only borrows it by reference.
    const std::unique_ptr<Vtl15IeimRawDataFeeder> feeder =
        feeders.createFeeder(QStringLiteral("VOV"));
    if (!feeder)
        return Status_ArgumentInvalid;
    // A recording without events needs no settings and gets no event entries.
    if (feeder->size() == 0) {
        // No files at all pass silently, while files that are named but hold no bytes are
        // reported. Neither case makes the step fail.
        if (!feeder->list().isEmpty())
            context.error(QStringLiteral("EMPTY_VOV"), 0);
        return Status_Ok;
    }
    // This template is defined further down; its declaration in the header is what lets the call
    // compile here.
    return importEventsOfRecording<tSPQERecord>(strategy.archive(), context, *feeder, timeShifts);
}

// The template body is visible only in this source file, so other sources can link only against
// the record types instantiated here.
template Status importEventFiles<Vtl15SmimPQEv1Record>(Vtl15IeimArchImportStrategy&,
                                                       const Vtl15IeimRawDataFeederFactory&,
                                                       const Vtl15CmtDateTimeRangeSet&);
template Status importEventFiles<Vtl15SmimPQEv2Record>(Vtl15IeimArchImportStrategy&,
                                                       const Vtl15IeimRawDataFeederFactory&,
                                                       const Vtl15CmtDateTimeRangeSet&);

Status importRecordedEvents(Vtl15IeimArchImportStrategy& strategy)
{
    // The time shifts are an argument of the call below, so they are read before the feeder's size
    // is checked, even for a recording without events.
    const Vtl15CeimJoinRawDataFeederFactory feeders(&strategy.context());
    // Models without a time-zone step store no resynchronisations: no shifts then.
    return importEventFiles<Vtl15SmimPQEv2Record>(
        strategy, feeders,
        Vtl15CeimAnalyzerLogScanner::timeShiftRanges(
            strategy.archive().readEntry(timeShiftEntryName())));
}

template <typename tSPQERecord>
Status importEventsOfRecording(Vtl15CeaArchiverTRVAR20& archive, Vtl15ImimImportContex& context,
                               Vtl15IeimRawDataFeeder& feeder,
                               const Vtl15CmtDateTimeRangeSet& timeShifts)
{
    Vtl15CpsMeasurementPoint point;
    Status status = readRecordedPointSettings(archive, point);
    if (status != Status_Ok)
        return status;
    // Declared outside the block because only the range is needed later; the reader itself is gone
    // before the import starts. attach() has to succeed before readRange() is called, and its
    // failure is returned unchanged.
    Vtl15CmtDateTimeRange recording;
    {
        Vtl15CestMetaConfigReader meta(archive);
        status = meta.attach();
        if (status != Status_Ok)
            return status;
        recording = meta.readRange();
    }

    Vtl15CeimVOVEvents::Settings settings;
    settings.measures = point.event().checkedEventValueTypes(0);
    settings.passivePowerMethod = quint8(point.general().passivePowerMethod());
    settings.valueTypes.setOption(point.general().isNCurrentCalculationEnabled());
    settings.timeShifts = timeShifts;
    // This reader and times are both handed to events, so they are declared before it and
    // destroyed after it.
    const std::unique_ptr<Vtl15IestWaveformReader> oscillograms = importOscillogramsReader(archive);
    // The integer division drops the time of day. A begin of 129,600 s, held in nanoseconds,
    // divides to 1 and multiplies back to 86,400 s, the start of its day.
    Vtl15CeimEventTimeWriter times(
        archive, Vtl15CmtDateTime(recording.begin().nanoseconds() / kDayNs * kDayNs));
    // The callback holds context by reference, which is sound because the caller's context
    // outlives events. Its third argument is not passed on.
    Vtl15CeimVOVEvents events(
        archive, feeder, *oscillograms, recording, settings,
        [&context](const QString& kind, int size, int) { context.error(kind, quint64(size)); },
        &times);
    status = events.import <tSPQERecord>();
    // finish() runs even after a failed import. When both fail, the import's status is the one
    // returned, and an error from finish() shows only after a successful import.
    const Status indexed = times.finish();
    return status != Status_Ok ? status : indexed;
}

// With these, code that already holds a feeder can enter at this level without a feeder factory.
template Status importEventsOfRecording<Vtl15SmimPQEv1Record>(Vtl15CeaArchiverTRVAR20&,
                                                              Vtl15ImimImportContex&,
                                                              Vtl15IeimRawDataFeeder&,
                                                              const Vtl15CmtDateTimeRangeSet&);
template Status importEventsOfRecording<Vtl15SmimPQEv2Record>(Vtl15CeaArchiverTRVAR20&,
                                                              Vtl15ImimImportContex&,
                                                              Vtl15IeimRawDataFeeder&,
                                                              const Vtl15CmtDateTimeRangeSet&);

} // namespace Vtl15
