// fuzz-links: vtl_engines_import
// Imports arbitrary bytes as one day's aggregate file (PQA) through the schemed imports of the
// earlier header layouts: the R26 family's headers of layout 0 with the R26 record schema, and
// the headers of layouts 2 and 3 with the R18 and the R35 record schemas. Byte 0 picks the
// layout and schema (low two bits), whether voltage and current extremes are kept and the N and
// minimum currents computed (bit 2) and whether blocks of both classes are taken (bit 3); byte 1
// is a mask of the quantities the point records; the rest is the file. Whatever the bytes, the import ends with a status; when it
// succeeds the recorded ranges of every set are whole ascending pairs.

#include "ArchiveEntryNames.h"
#include "FuzzRequire.h"
#include "FuzzScratch.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CeimPQAAggregateSchemed.h"
#include "Vtl15CeimRawDataFeeder.h"
#include "Vtl15CmimPQAv0HeaderReader.h"
#include "Vtl15CmimPQAv2HeaderReader.h"
#include "Vtl15CmimR18Schema.h"
#include "Vtl15CmimR26Schema.h"
#include "Vtl15CmimR35Schema.h"
#include "Vtl15IeimRawDataFeederFactory.h"
#include "Vtl15ImimImportContex.h"

#include <QtCore/QtEndian>

#include <cstdint>
#include <memory>

namespace {

const Vtl15::Vtl15CmtDateTime kDay = Vtl15::Vtl15CmtDateTime::fromDate(2026, 3, 2);
constexpr quint32 kSlots = 64;

// A point whose checked quantities follow the mask: the codes of a quantity fall on one of 64
// slots, and it is recorded when its slot is one of the mask's set bits, so that each mask
// records a different small mix of measures, channels and statistics.
class Point final : public Vtl15::Vtl15IestA1SchemaSettings
{
public:
    Point(quint8 mask, bool extremes)
        : m_mask(mask)
        , m_extremes(extremes)
    {
    }
    bool isChecked(quint8 m, quint8 c, qint32 v, int kind) const override
    {
        const quint32 slot = (m + 3 * c + quint32(v)) % kSlots;
        return kind == 0 && slot < 8 && ((m_mask >> slot) & 1);
    }
    bool isAvailable(quint8 m, quint8 c, qint32 v, int kind) const override
    {
        return isChecked(m, c, v, kind) || isForced(m, c, v);
    }
    bool isForced(quint8 m, quint8 c, qint32) const override { return m == 4 && c == 0; }
    bool isForcedByNorm(quint8 m, quint8 c, qint32 v) const override { return isForced(m, c, v); }
    bool isStandardAggregated(quint8, quint8, qint32) const override { return false; }
    bool isFastStreamAggregated(quint8, quint8, qint32) const override { return false; }
    bool isNCurrentCalculationEnabled() const override { return m_extremes; }
    bool isMinimumCurrentEnabled() const override { return m_extremes; }
    quint8 averagingTime(int kind) const override { return kind == 0 ? 13 : 3; }
    bool keepsVoltageCurrentExtremes() const override { return m_extremes; }
    int measureSetCode(int) const override { return 4; }
    quint8 nominalFrequencyCode() const override { return 0; }
    bool isFirmwareSupported() const override { return true; }
    bool isNormIeee519() const override { return false; }
    bool isNormMicroinstallations() const override { return false; }
    bool isNormPowerFifteenMinutes() const override { return false; }
    bool isNormTanPhiFifteenMinutes() const override { return false; }
    QPair<int, int> harmonicOrderRange(quint8) const override { return {1, 3}; }
    QString firmwareVersion() const override { return QStringLiteral("1.30"); }
    QString minimumFirmware(FirmwareFeature) const override { return QString(); }

private:
    quint8 m_mask = 0;
    bool m_extremes = false;
};

class OneDay final : public Vtl15::Vtl15IeimRawDataFeederFactory
{
public:
    QByteArray bytes;
    std::unique_ptr<Vtl15::Vtl15IeimRawDataFeeder> createFeeder(const QString&) const override
    {
        auto feeder = std::make_unique<Vtl15::Vtl15CeimRawDataFeeder>();
        feeder->addDay(kDay, bytes);
        return feeder;
    }
};

class Context final : public Vtl15::Vtl15ImimImportContex
{
public:
    Vtl15::Vtl15CeaArchiverTRVAR20* archive = nullptr;
    Vtl15::Vtl15CeaArchiverTRVAR20* destinationArchive() const override { return archive; }
    Vtl15::Vtl15CmtDateTimeRange range() const override { return {}; }
    void error(const QString&, quint64) override { }
};

template <class Schema>
Vtl15::Status import(Context& context, Vtl15::Vtl15ImimPQAHeaderReader& header,
                     const OneDay& factory, const QVector<int>& classes,
                     const Vtl15::PqaRecordedPoint& point)
{
    return Vtl15::Vtl15CeimPQAAggregateSchemed<Schema>(&context, &header, &factory, classes, point)
        .import();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const int layout = data[0] & 0x03;
    const bool extremes = data[0] & 0x04;
    const QVector<int> classes = (data[0] & 0x08) ? QVector<int>{0, 1} : QVector<int>{0};
    FuzzScratch::clear();
    Vtl15::Vtl15CeaArchiverTRVAR20 archive;
    if (archive.create(FuzzScratch::path(QStringLiteral("out.trvar20")), 4) != Vtl15::Status_Ok)
        return 0;
    Context context;
    context.archive = &archive;
    OneDay factory;
    factory.bytes = fuzzBytes(data + 2, size - 2);
    Vtl15::PqaRecordedPoint point;
    point.settings = std::make_shared<Point>(data[1], extremes);
    point.en50160 = layout == 3;

    Vtl15::Status status = Vtl15::Status_Ok;
    if (layout == 0) {
        Vtl15::Vtl15CmimPQAv0HeaderReader header;
        status = import <Vtl15::Vtl15CmimR26Schema>(context, header, factory, classes, point);
    } else {
        Vtl15::Vtl15CmimPQAv2HeaderReader header;
        status = layout == 1
            ? import <Vtl15::Vtl15CmimR18Schema>(context, header, factory, classes, point)
            : import <Vtl15::Vtl15CmimR35Schema>(context, header, factory, classes, point);
    }
    if (status == Vtl15::Status_Ok) {
        for (const QString& name : archive.entryNames()) {
            if (!name.endsWith(QStringLiteral("/M")))
                continue;
            const QByteArray periods = archive.readEntry(name);
            FUZZ_REQUIRE(periods.size() % 16 == 0);
            for (int i = 8; i < periods.size(); i += 8) {
                FUZZ_REQUIRE(qFromLittleEndian<quint64>(periods.constData() + i)
                             >= qFromLittleEndian<quint64>(periods.constData() + i - 8));
            }
        }
    }
    return 0;
}
