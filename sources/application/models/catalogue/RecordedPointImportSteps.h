#pragma once

#include "Vtl15Status.h"

namespace Vtl15 {

class Vtl15CeaArchiverTRVAR20;
class Vtl15CmtDateTimeRangeSet;
class Vtl15IeimArchImportStrategy;
class Vtl15IeimRawDataFeeder;
class Vtl15IeimRawDataFeederFactory;
class Vtl15ImimImportContex;

// The import steps the R35 family and the recording-folder models (the R57 line and the R91
// meters) share: each reads the recording's files through the strategy's context (the point's
// day folders or the recording folder its card layout names) and the settings stored by the
// configuration step. Importer thread only.

// The recording's RUV oscillograms ("O/D1", "O/M1", "O/B1"); Status_Ok without work when the
// recording has none, Status_OperationError when its stored settings cannot be read.
Status importRecordedOscillograms(Vtl15IeimArchImportStrategy& strategy);
// The recording's PQR RMS records ("R/…").
Status importRecordedRms(Vtl15IeimArchImportStrategy& strategy);
// The recording's VOV events ("E/…" with their time indexes), each marked by whether an
// oscillogram is stored at its begin and end: 30-byte records through the joining feeder, shifted
// by the clock resynchronisations the archive keeps.
Status importRecordedEvents(Vtl15IeimArchImportStrategy& strategy);
// The same step over the "VOV" feeder of feeders with records of the type tSPQERecord
// (Vtl15SmimPQEv1Record or Vtl15SmimPQEv2Record): Status_Ok without work when the files hold no
// byte ("EMPTY_VOV" told to the context when the feeder names empty files), Status_ArgumentInvalid
// when the factory gives no feeder.
template <typename tSPQERecord>
Status importEventFiles(Vtl15IeimArchImportStrategy& strategy,
                        const Vtl15IeimRawDataFeederFactory& feeders,
                        const Vtl15CmtDateTimeRangeSet& timeShifts);
// The events feeder gives into archive (an analysis file's as a card's): the stored point's
// settings and recorded range, records of the type tSPQERecord (Vtl15SmimPQEv1Record or
// Vtl15SmimPQEv2Record), each shifted by the time shifts it falls into; their damage is told to
// the context.
template <typename tSPQERecord>
Status importEventsOfRecording(Vtl15CeaArchiverTRVAR20& archive, Vtl15ImimImportContex& context,
                               Vtl15IeimRawDataFeeder& feeder,
                               const Vtl15CmtDateTimeRangeSet& timeShifts);

// The analyzer type of the archive's stored identity's model; -1 when the catalogue does not
// know it.
int recordedAnalyzerType(const Vtl15CeaArchiverTRVAR20& archive);

} // namespace Vtl15
