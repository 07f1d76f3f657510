// fuzz-links: vtl_engines_import
// Imports arbitrary bytes as one day's aggregate file of a point that records P and the
// frequency at 10 minutes. Whatever the bytes, the import ends with a status; when it succeeds
// every row entry holds whole rows and the recorded ranges are whole ascending pairs.

#include "ArchiveEntryNames.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CeimPQAAggregateSeparate.h"
#include "Vtl15CeimRawDataFeeder.h"
#include "Vtl15CmimPQAv4_5HeaderReader.h"
#include "Vtl15CmimR35SchemaSeparate.h"
#include "Vtl15IeimRawDataFeederFactory.h"
#include "Vtl15ImimImportContex.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QtEndian>

#include <cstdint>
#include <cstdlib>

namespace {

// Each input is laid down as the bytes of a single day, imported into a scratch archive in the
// temporary folder and judged by what the archive then holds. OneDay hands the bytes to the import
// through a feeder, Point answers its questions about what is recorded, and Context gives it the
// archive to write to. All three have to be filled in before import() runs. A refusal ends the
// check; success leads to the tests on row sizes and range order.
constexpr quint64 kFirstDayNs = 1704067200ull * 1000 * 1000 * 1000;
// Span 4, status 1, second status 1, coefficients 4 + 4, frequency 2, P 4.
constexpr qint64 kRowBytes = 20;

class Point final : public Vtl15::Vtl15IestA1SchemaSettings
{
public:
    bool isChecked(quint8 m, quint8 c, qint32 v, int kind) const override
    {
        // Exactly two combinations pass, both with kind 0, v 130 and c 0: m 5 and m 4. Another
        // accepted combination could widen the row and make the size test abort on good imports.
        return kind == 0 && v == 130 && ((m == 5 && c == 0) || (m == 4 && c == 0));
    }
    bool isAvailable(quint8 m, quint8 c, qint32 v, int kind) const override
    {
        return isChecked(m, c, v, kind);
    }
    bool isForced(quint8, quint8, qint32) const override { return false; }
    bool isForcedByNorm(quint8, quint8, qint32) const override { return false; }
    bool isStandardAggregated(quint8, quint8, qint32) const override { return false; }
    bool isFastStreamAggregated(quint8, quint8, qint32) const override { return false; }
    bool isNCurrentCalculationEnabled() const override { return false; }
    bool isMinimumCurrentEnabled() const override { return false; }
    quint8 averagingTime(int kind) const override { return kind == 0 ? 13 : 3; }
    bool keepsVoltageCurrentExtremes() const override { return false; }
    int measureSetCode(int) const override { return 4; }
    quint8 nominalFrequencyCode() const override { return 0; }
    bool isFirmwareSupported() const override { return true; }
    bool isNormIeee519() const override { return false; }
    bool isNormMicroinstallations() const override { return false; }
    bool isNormPowerFifteenMinutes() const override { return false; }
    bool isNormTanPhiFifteenMinutes() const override { return false; }
    QPair<int, int> harmonicOrderRange(quint8) const override { return {0, 0}; }
    QString firmwareVersion() const override { return QStringLiteral("1.50"); }
    QString minimumFirmware(FirmwareFeature) const override { return QString(); }
};

class OneDay final : public Vtl15::Vtl15IeimRawDataFeederFactory
{
public:
    QByteArray bytes;
    // The name passed in is ignored, so every feeder made here carries the same single day.
    std::unique_ptr<Vtl15::Vtl15IeimRawDataFeeder> createFeeder(const QString&) const override
    {
        auto feeder = std::make_unique<Vtl15::Vtl15CeimRawDataFeeder>();
        feeder->addDay(Vtl15::Vtl15CmtDateTime(kFirstDayNs), bytes);
        return feeder;
    }
};

class Context final : public Vtl15::Vtl15ImimImportContex
{
public:
    // Not owned: it points at the archive local to the fuzz entry, which is declared before the
    // context and so outlives it.
    Vtl15::Vtl15CeaArchiverTRVAR20* archive = nullptr;
    Vtl15::Vtl15CeaArchiverTRVAR20* destinationArchive() const override { return archive; }
    Vtl15::Vtl15CmtDateTimeRange range() const override { return {}; }
    void error(const QString&, quint64) override { }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The process id keeps fuzzers running side by side off each other's archive; inputs within
    // one process share the path.
    const QString path = QDir::temp().filePath(
        QStringLiteral("fuzz_pqaaggregate_%1.trvar20").arg(QCoreApplication::applicationPid()));
    {
        // The inner scope destroys the archive object before the file under it is removed.
        Vtl15::Vtl15CeaArchiverTRVAR20 archive;
        if (archive.create(path, 4) != Vtl15::Status_Ok)
            return 0;
        Context context;
        context.archive = &archive;
        OneDay factory;
        factory.bytes = QByteArray(reinterpret_cast<const char*>(data), int(size));
        Vtl15::PqaRecordedPoint point;
        point.settings = std::make_shared<Point>();
        Vtl15::Vtl15CmimPQAv4_5HeaderReader header;
        const Vtl15::Status status =
            Vtl15::Vtl15CeimPQAAggregateSeparate<Vtl15::Vtl15CmimR35SchemaSeparate>(
                &context, &header, &factory, {0}, {1, 2}, point)
                .import();
        if (status == Vtl15::Status_Ok) {
            const QByteArray rows =
                archive.readEntry(Vtl15::a1DataEntryName(0, Vtl15::Averaging_10min));
            const QByteArray periods = archive.readEntry(Vtl15::a1PeriodsEntryName(0));
            // Empty entries pass, as 0 leaves no remainder. A range is two 64-bit values, hence 16
            // bytes, and settling this first keeps the reads below inside the array.
            if (rows.size() % kRowBytes != 0 || periods.size() % 16 != 0)
                std::abort();
            // Stepping by 8 compares every neighbouring pair of values, so a range must also not
            // begin before the previous one ends. With two ranges (32 bytes) i takes 8, 16 and 24,
            // and 16 is the check between them. Equal values are accepted.
            for (int i = 8; i < periods.size(); i += 8) {
                if (qFromLittleEndian<quint64>(periods.constData() + i)
                    < qFromLittleEndian<quint64>(periods.constData() + i - 8))
                    std::abort();
            }
        }
    }
    QFile::remove(path);
    return 0;
}
