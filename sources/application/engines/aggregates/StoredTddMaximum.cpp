/*
 * Finds a maximum by opening a table reader with just the needed columns and letting a pool thread
 * walk its rows. The calling thread then processes events until an atomic flag reports the end.
 * Reader, flag and result belong to the calling function, so it must not return before the scan
 * has finished. Other handlers of the application can run during the call.
 */
#include "StoredTddMaximum.h"

#include "Vtl15NumericUtilities.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEventLoop>
#include <QtCore/QRunnable>
#include <QtCore/QThread>
#include <QtCore/QThreadPool>

#include <atomic>
#include <limits>

namespace Vtl15 {

namespace {

constexpr quint8 kTddMeasureType = 51;
constexpr quint8 kTimeFlagsMeasureType = 231;
constexpr qint32 kAverageCurrentUnit = 6;
constexpr double kLowest = std::numeric_limits<double>::lowest();
// Pause between two rounds of events while the scan runs.
constexpr unsigned long kPollIntervalMs = 1;

// Scans every row's columns but the first; the reader is used only by the pool thread until
// done is set.
class TddScan final : public QRunnable
{
public:
    TddScan(Vtl15IestTableReader& reader, std::atomic<bool>& done, double& maximum)
        : m_reader(reader)
        , m_done(done)
        , m_maximum(maximum)
    {
        // The pool deletes the task after run(), so the caller keeps no pointer to it.
        setAutoDelete(true);
    }

    void run() override
    {
        double m = kLowest;
        for (Vtl15CmtDateTime t = m_reader.seekFirstNotBefore(m_reader.range().begin());
             t.isValid(); t = m_reader.seekNext()) {
            // Column 0 holds the time flags, which are requested first and are no TDD value.
            for (int c = 1; c < m_reader.columnCount(); ++c) {
                const double v = m_reader.value(c);
                // A comparison with NaN is false, so missing values drop out without a test of
                // their own.
                if (v > m)
                    m = v;
            }
        }
        m_maximum = m;
        // Must stay the last statement: the store publishes m_maximum to the waiting thread, and
        // once the flag is seen the caller may destroy the reader, the flag and the result.
        m_done.store(true);
    }

private:
    Vtl15IestTableReader& m_reader;
    std::atomic<bool>& m_done;
    double& m_maximum;
};

} // namespace

double maximumOfStoredTdd(const Vtl15IeaArchiver& archive, Averaging averaging,
                          const Vtl15CestAggregateA1TableReaderFactory::ColumnList& columns,
                          const QVector<QPair<Vtl15CmgValueType, quint8>>& selected,
                          const Vtl15CmtDateTimeRange& range, bool restricted,
                          quint8 restrictedAveraging, const Vtl15IestRecordingSettings& settings)
{
    // The time flags as the column list stores them (an imported schema gives them order 0).
    Vtl15CmgValueType timeFlags(kTimeFlagsMeasureType, 254, 254);
    for (const Vtl15CmstA1Files::FileColumn& file : columns) {
        if (quint8(file.column.valueType().measureType()) == kTimeFlagsMeasureType) {
            timeFlags = file.column.valueType();
            break;
        }
    }
    QVector<Vtl15CmgValueTypeWithUnit> requests{Vtl15CmgValueTypeWithUnit(timeFlags, averaging, 0)};
    for (const QPair<Vtl15CmgValueType, quint8>& quantity : selected) {
        // With restrictedAveraging 1, a TDD quantity at averaging 3 is skipped; unrestricted, it
        // is requested at its own averaging.
        if (quantity.first.measureType() != kTddMeasureType
            || (restricted && quantity.second != restrictedAveraging))
            continue;
        requests.append(Vtl15CmgValueTypeWithUnit(quantity.first, Averaging(quantity.second),
                                                  kAverageCurrentUnit));
    }
    const std::unique_ptr<Vtl15IestTableReader> reader =
        Vtl15CestAggregateA1TableReaderFactory::create(archive, averaging, columns, requests, range,
                                                       qQNaN(), qQNaN(), nullptr, settings);
    // A single column means that only the time flags were found; returning here avoids starting a
    // worker.
    if (!reader || reader->columnCount() == 1 || reader->rowCount() == 0)
        return invalidDouble();
    std::atomic<bool> done{false};
    double maximum = kLowest;
    QThreadPool::globalInstance()->start(new TddScan(*reader, done, maximum));
    while (!done.load()) {
        // Clicks and key presses stay queued until the scan ends, while other events such as
        // timers are still delivered.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(kPollIntervalMs);
    }
    return maximum == kLowest ? std::numeric_limits<double>::quiet_NaN() : maximum;
}

} // namespace Vtl15
