#pragma once

#include "PqaRecordedPoint.h"
#include "Vtl15CmtDateTimeRangeSet.h"
#include "Vtl15CmtDateTimeSpan.h"
#include "Vtl15SmstColumnDescription.h"
#include "Vtl15Status.h"

#include <QtCore/QStringList>
#include <QtCore/QVector>

#include <memory>

class QSqlQuery;

namespace Vtl15 {

class Vtl15CeimAggregateTimeWriter;
class Vtl15CmimSqlImportContex;

// Imports the aggregated rows of an earlier-generation analysis file (its SQLite table "pqa",
// one row per interval, one column per quantity) into the user A1 files of the archive: for each
// A1 file of the recorded point's user schema the columns it holds are selected by their fixed
// names, packed into its records and indexed by their end times. Importer thread only; the
// context must outlive it.
class Vtl15CeimR26AnalysisAggregate
{
public:
    // point: the recorded point as the archive's stored settings give it; mainsType: the mains
    // type code of its general settings (whether the 15-minute reactive values are computed).
    Vtl15CeimR26AnalysisAggregate(Vtl15CmimSqlImportContex* context, const PqaRecordedPoint& point,
                                  quint8 mainsType);
    virtual ~Vtl15CeimR26AnalysisAggregate();

    Vtl15CeimR26AnalysisAggregate(const Vtl15CeimR26AnalysisAggregate&) = delete;
    Vtl15CeimR26AnalysisAggregate& operator=(const Vtl15CeimR26AnalysisAggregate&) = delete;

    // The bytes the import will report: the records of every A1 file times their size.
    quint64 progressSize();
    // Status_Ok also when the file holds no aggregated rows (nothing is written then);
    // Status_Analysis_DataError (logged "no data in sql base") for an A1 file none of whose
    // columns the table holds, and for a table that cannot be read or rows that do not fit;
    // Status_Terminated on a stop. A column the table lacks beside others it holds keeps its
    // no-value bytes (logged "aggregate column without values in the analysis file").
    Status import();

    // Whether the recording computes its 15-minute reactive values from P and S.
    static bool computesReactiveValues(quint8 mainsType);

private:
    struct File
    {
        QString entry;
        quint8 rowAveraging = 0;
        QVector<Vtl15SmstColumnDescription> columns;
        QStringList names;
    };

    QVector<File> files() const;
    qint64 rowCount(const QStringList& names) const;
    Status importFile(const File& file);
    // A file of half-period arrays: one record takes as many consecutive rows as its arrays
    // have elements.
    Status importGroupedFile(const File& file);
    // firstSpan: the length of the first row's range; zero takes the default of its averaging.
    Status writeTimes(const File& file, const QVector<Vtl15CmtDateTime>& ends,
                      Vtl15CmtDateTimeSpan firstSpan = Vtl15CmtDateTimeSpan());

    Vtl15CmimSqlImportContex* m_context = nullptr;
    PqaRecordedPoint m_point;
    bool m_reactiveComputed = false;
    std::unique_ptr<Vtl15CeimAggregateTimeWriter> m_timeWriter;
    Vtl15CmtDateTimeRangeSet m_ranges;
};

} // namespace Vtl15
