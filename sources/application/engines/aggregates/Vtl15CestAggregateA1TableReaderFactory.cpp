/*
 * Builds an attached table reader in stages: stored columns are grouped into records, each
 * requested column gets a model over the date-time row of its record, the rows are put in order,
 * and both go to the table. The row factory holds the state shared by the stages, because it hands
 * out the same row again for the same set and averagings. Record sizes have to be set before the
 * first row is made. Request positions are kept throughout, so an unserved request stays as an
 * empty slot.
 */
#include "Vtl15CestAggregateA1TableReaderFactory.h"

#include "AggregateColumnModels.h"
#include "AggregatesLogging.h"
#include "MergedRunCursor.h"
#include "RamSortingDateTimeReader.h"
#include "Vtl15AveragingSpan.h"
#include "Vtl15CegProgress.h"
#include "Vtl15CestAggregateA1TableReaderFactoryRows.h"
#include "Vtl15CestLinearDateTimeRow.h"
#include "Vtl15CestTableReader.h"
#include "Vtl15CmstEmptyColumnModel.h"
#include "Vtl15IeaArchiver.h"
#include "Vtl15IestRecordingSettings.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>

#include <algorithm>
#include <cmath>

namespace Vtl15 {

namespace {

using Models = AggregateColumnModels::Models;

// Priority and maximum of the progress shown while the merged time stamps are built.
constexpr uint kMergeProgressPriority = 30;
constexpr uint kMergeProgressMaximum = 0;
// A single half-period row is read as it is: its rows are the table's.
constexpr quint64 kHalfPeriodSpanNs = 10000000;

// The fields of one storage averaging, in field order: they describe one record.
struct Record
{
    // recordsOf skips columns of this value, so no record it returns carries it.
    Averaging storageAveraging = Averaging_Undefined;
    QVector<Vtl15SmstColumnDescription> columns;
};

// Records come in the order of first appearance, and each keeps its fields in list order. Columns
// with row averagings 10 s, 1 s, 10 s give two records: the first with columns one and three, the
// second with column two. The field order matters, since the description record built from it
// gives the row size.
QVector<Record> recordsOf(const Vtl15CestAggregateA1TableReaderFactory::ColumnList& columns)
{
    QVector<Record> records;
    for (const Vtl15CmstA1Files::FileColumn& column : columns) {
        // A column its type does not allow at its averaging lies in no record.
        if (column.rowAveraging == Averaging_Undefined)
            continue;
        auto it = std::find_if(records.begin(), records.end(), [&column](const Record& record) {
            return record.storageAveraging == column.rowAveraging;
        });
        if (it == records.end()) {
            records.append(Record{column.rowAveraging, {}});
            // append() may move the storage and leave the old iterator dangling, so it is taken
            // anew.
            it = records.end() - 1;
        }
        it->columns.append(column.column);
    }
    return records;
}

// Value type and averaging must both agree; the unit is not compared. With duplicates the first
// field wins. The pointer leads into the record and holds only while its column list is unchanged.
const Vtl15SmstColumnDescription* firstMatch(const Record& record,
                                             const Vtl15CmgValueTypeWithUnit& request)
{
    for (const Vtl15SmstColumnDescription& column : record.columns) {
        if (column.valueType() == request.valueType() && column.averaging() == request.averaging())
            return &column;
    }
    return nullptr;
}

// Which reference current a request gets: 0 the main, 1 the additional, 2 none.
int referenceClass(double reference, double mainReference, double additionalReference)
{
    if (std::isnan(reference))
        return 2;
    // Exact comparison is enough here, because tddReferenceValue returns one of the two references
    // unchanged. When both are equal the answer is 0, and all such requests share one walk.
    if (reference == mainReference)
        return 0;
    return reference == additionalReference ? 1 : 2;
}

bool isLinearHalfPeriod(const QVector<Vtl15IestRowReader*>& readers)
{
    // The size is tested first, since first() needs a vector that is not empty.
    return readers.size() == 1 && readers.first()->span().nanoseconds() == kHalfPeriodSpanNs
        && dynamic_cast<Vtl15CestLinearDateTimeRow*>(readers.first()) != nullptr;
}

} // namespace

// Uses the same grouping and matching as create, so the two agree on which requests have a stored
// field.
bool Vtl15CestAggregateA1TableReaderFactory::serves(const ColumnList& columns,
                                                    const Vtl15CmgValueTypeWithUnit& request)
{
    const QVector<Record> records = recordsOf(columns);
    return std::any_of(records.cbegin(), records.cend(), [&request](const Record& record) {
        return firstMatch(record, request) != nullptr;
    });
}

double Vtl15CestAggregateA1TableReaderFactory::tddReferenceValue(
    const ColumnList& columns, const Vtl15CmgValueTypeWithUnit& request, double mainReference,
    double additionalReference, const Vtl15IestRecordingSettings& settings)
{
    // The set is read from the first column alone, so the list is expected to hold columns of one
    // set. An empty list counts as set 0.
    const int kind = columns.isEmpty() ? 0 : columns.first().column.a1Kind();
    const quint8 averaging = quint8(request.averaging());
    // The main averaging is tested first: if both averagings are equal, even a column with the
    // alternate flag gets the main reference.
    if (averaging == settings.averagingTime(kind))
        return mainReference;
    if (request.valueType().alternate() && averaging == settings.additionalAveragingTime())
        return additionalReference;
    return qQNaN();
}

std::unique_ptr<Vtl15IestTableReader> Vtl15CestAggregateA1TableReaderFactory::create(
    const Vtl15IeaArchiver& archive, Averaging averaging, const ColumnList& columns,
    const QVector<Vtl15CmgValueTypeWithUnit>& requests, const Vtl15CmtDateTimeRange& range,
    double mainReference, double additionalReference, const QSharedPointer<RamSortingCache>& cache,
    const Vtl15IestRecordingSettings& settings)
{
    if (archive.entryNames().isEmpty() || columns.isEmpty()) {
        qWarning() << "Archive file or column order vector is invalid";
        return nullptr;
    }
    const quint8 frequencyCode = settings.nominalFrequencyCode();
    Vtl15CestAggregateA1TableReaderFactoryRows rows(archive, frequencyCode);
    // Rows made but not handed to a table are released with the factory's result.
    struct RowOwner
    {
        // Filled only when a column model cannot be made. The struct is declared before the
        // models, so these are destroyed first, and the rows they were set up with go after them.
        QVector<Vtl15IestRowReader*> rows;
        ~RowOwner() { qDeleteAll(rows); }
    } unclaimed;

    // The column models check their fields against the record the descriptions give; the rows
    // hold the stored records to that size, so a cut entry cannot be read past its end.
    const QVector<Record> records = recordsOf(columns);
    // The row factory reads the size at the moment it makes a row, so this loop has to run before
    // any rowReaderFor call.
    for (const Record& record : records)
        rows.setRecordSize(
            record.storageAveraging,
            quint64(Vtl15CmstAggregateColumnDescriptionRecord(record.columns).rowSize()));

    // One slot per request. An empty slot means that no record has served the request yet.
    Models result(size_t(requests.size()));
    const QVector<quint8> channels = settings.currentChannels();
    for (const Record& record : records) {
        const Vtl15CmstAggregateColumnDescriptionRecord fields(record.columns);
        QVector<quint8> averagings;
        for (const Vtl15SmstColumnDescription& column : record.columns) {
            if (!averagings.contains(column.averaging()))
                averagings.append(column.averaging());
        }
        for (quint8 a : qAsConst(averagings)) {
            // The columns of one averaging read through one row; requests with different
            // reference currents are made in separate walks.
            const int k = a == record.storageAveraging
                ? 0
                : Vtl15CestAggregateA1TableReaderFactoryRows::rowsPerRecord(
                    frequencyCode, Averaging(a), record.storageAveraging);
            // -1 marks a request this row does not read; 0 to 2 is the index into references.
            QVector<int> classes(requests.size(), -1);
            double references[3] = {mainReference, additionalReference, qQNaN()};
            for (int r = 0; r < requests.size(); ++r) {
                const Vtl15CmgValueTypeWithUnit& request = requests.at(r);
                // A filled slot is left alone, so the first record that serves a request keeps it.
                if (result[size_t(r)] || quint8(request.averaging()) != a)
                    continue;
                const Vtl15SmstColumnDescription* match = firstMatch(record, request);
                if (!match)
                    continue;
                // An array read value by value must hold a value for every row of its record.
                if (k > 0 && isArrayDataType(match->dataType())
                    && elementCountOf(match->dataType()) < k) {
                    qWarning() << "Column reads past the end of its row" << int(match->dataType())
                               << k;
                    // The empty model fills the slot: later records no longer try this request,
                    // and the table keeps its column.
                    result[size_t(r)].reset(new Vtl15CmstEmptyColumnModel(request));
                    continue;
                }
                classes[r] = referenceClass(tddReferenceValue(columns, request, mainReference,
                                                              additionalReference, settings),
                                            mainReference, additionalReference);
            }
            // Only a requested column makes the row of its averaging.
            if (std::all_of(classes.begin(), classes.end(), [](int c) { return c < 0; }))
                continue;
            // The search cannot fail, because a was collected from these same columns. Any column
            // of this averaging would do, since the row depends only on set, averaging and storage
            // averaging.
            const auto first = std::find_if(
                record.columns.begin(), record.columns.end(),
                [a](const Vtl15SmstColumnDescription& column) { return column.averaging() == a; });
            Vtl15IestRowReader* row = rows.rowReaderFor(*first, record.storageAveraging);
            for (int c = 0; c < 3; ++c) {
                if (!classes.contains(c))
                    continue;
                // Requests of other classes stay default-constructed, which keeps the positions in
                // masked and made equal to those of the requests.
                QVector<Vtl15CmgValueTypeWithUnit> masked(requests.size());
                for (int r = 0; r < requests.size(); ++r) {
                    if (classes.at(r) == c)
                        masked[r] = requests.at(r);
                }
                AggregateColumnModels::Setup setup;
                setup.row = row->rowDataReference();
                setup.record = row->recordStartReference();
                setup.pairChannels = channels;
                setup.referenceCurrent = references[c];
                Models made;
                if (AggregateColumnModels::create(fields, masked, setup, made) != Status_Ok) {
                    // The early return gives the rows made so far to the owner, which deletes
                    // them.
                    unclaimed.rows = rows.rowReaders();
                    return nullptr;
                }
                for (int r = 0; r < requests.size(); ++r) {
                    if (classes.at(r) == c && made[size_t(r)])
                        result[size_t(r)] = std::move(made[size_t(r)]);
                }
            }
        }
    }

    // A copy: sorting and prepending leave the factory's own list in the order of making.
    QVector<Vtl15IestRowReader*> readers = rows.rowReaders();
    const Vtl15CmtDateTimeSpan tableSpan = averagingSpan(frequencyCode, averaging);
    std::stable_sort(readers.begin(), readers.end(),
                     [tableSpan](const Vtl15IestRowReader* x, const Vtl15IestRowReader* y) {
                         return rowSpanSortsBefore(x->span(), y->span(), tableSpan);
                     });
    // No row of the table's span stands in front, so the row of a stored column with the table's
    // averaging is fetched or made, even if nobody requested that column.
    if (readers.isEmpty() || readers.first()->span() != tableSpan) {
        for (const Vtl15CmstA1Files::FileColumn& column : columns) {
            if (column.column.averaging() != averaging
                || column.rowAveraging == Averaging_Undefined)
                continue;
            Vtl15IestRowReader* master = rows.rowReaderFor(column.column, column.rowAveraging);
            // rowReaderFor may return a row that is already in the list. It is removed first, so
            // that the table does not receive, and later delete, the same row twice.
            readers.removeAll(master);
            readers.prepend(master);
            break;
        }
    }

    // One unserved request makes this false, and then no merged time stamps are set up.
    const bool everyColumn = std::all_of(
        result.begin(), result.end(),
        [](const std::unique_ptr<Vtl15ImstAggregateColumnModel>& m) { return bool(m); });
    if (!isLinearHalfPeriod(readers) && averaging == Averaging_All && everyColumn) {
        // The callback captures nothing, so it may be called after create has returned.
        // processEvents runs pending event handlers on this thread in the middle of the build.
        auto onBuild = []() {
            Vtl15CegProgress progress(Vtl15IegProgress::ProgressType_Processing,
                                      kMergeProgressPriority, kMergeProgressMaximum);
            progress.slotSetValue(0);
            QCoreApplication::processEvents();
        };
        // The merging reader takes all rows made, including one added just above, and goes to the
        // front of the list.
        readers.prepend(new RamSortingDateTimeReader(rows.rowReaders(), cache, onBuild));
    }

    for (int r = 0; r < requests.size(); ++r) {
        if (!result[size_t(r)])
            qCDebug(lcAggregates) << "no stored column of" << requests.at(r);
    }
    QVector<Vtl15ImstAggregateColumnModel*> models;
    models.reserve(requests.size());
    // release() gives up ownership, since the table takes bare pointers. An empty slot becomes a
    // null pointer at its own position, so column i still belongs to request i.
    for (std::unique_ptr<Vtl15ImstAggregateColumnModel>& model : result)
        models.append(model.release());
    auto table = std::make_unique<Vtl15CestTableReader>(readers, models, range);
    if (table->attach() != Status_Ok) {
        qWarning() << "Can't attach a table reader";
        return nullptr;
    }
    return table;
}

} // namespace Vtl15
