#pragma once

#include "RamSortingCache.h"
#include "Vtl15CmstA1Files.h"
#include "Vtl15CmtDateTimeRange.h"
#include "Vtl15IestTableReader.h"

#include <QtCore/QSharedPointer>
#include <QtCore/QVector>

#include <memory>

namespace Vtl15 {

class Vtl15IeaArchiver;
class Vtl15IestRecordingSettings;

// The single door to the aggregated tables of an archive: turns requested quantities at an
// averaging over a time range into an attached table reader over the A1 entries. Each requested
// column is found among the stored fields of the column list (each field with the storage
// averaging of its record), read by the column model of its stored type, over the date-time row
// of its record; the row whose span is the table's averaging gives the table's rows, and the
// table of all averagings (20) merges every row's time stamps in memory. Synchronous, on the
// caller's thread (often a report or plot thread); the cache is shared by the caller's tables.
class Vtl15CestAggregateA1TableReaderFactory
{
public:
    using ColumnList = QVector<Vtl15CmstA1Files::FileColumn>;

    // Column i of the table is request i. Null, with a warning, for an archive without entries or
    // an empty column list ("Archive file or column order vector is invalid"), a stored type
    // without a column model, and a table that cannot attach ("Can't attach a table reader"):
    // among others a request no stored field serves, and a cut or damaged data entry whose
    // records are shorter than the column list describes them. mainReference and additionalReference are
    // the reference currents of the TDD columns of the main and the additional averaging.
    static std::unique_ptr<Vtl15IestTableReader>
    create(const Vtl15IeaArchiver& archive, Averaging averaging, const ColumnList& columns,
           const QVector<Vtl15CmgValueTypeWithUnit>& requests, const Vtl15CmtDateTimeRange& range,
           double mainReference, double additionalReference,
           const QSharedPointer<RamSortingCache>& cache,
           const Vtl15IestRecordingSettings& settings);

    // Whether a stored field of the column list serves the request: create makes no table of a
    // request it does not serve (a quantity the recording does not keep).
    static bool serves(const ColumnList& columns, const Vtl15CmgValueTypeWithUnit& request);

    // The reference current of a requested TDD column: the main reference for a column of the
    // main averaging, the additional one for a column of the additional averaging that carries
    // the alternate flag, NaN otherwise.
    static double tddReferenceValue(const ColumnList& columns,
                                    const Vtl15CmgValueTypeWithUnit& request, double mainReference,
                                    double additionalReference,
                                    const Vtl15IestRecordingSettings& settings);
};

} // namespace Vtl15
