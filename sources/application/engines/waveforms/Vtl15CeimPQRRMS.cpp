#include "Vtl15CeimPQRRMS.h"

#include "Vtl15CeimJoinRawDataFeederFactory.h"
#include "Vtl15CestRMSStorageWriter.h"
#include "Vtl15CmimArchiveImportContex.h"
#include "WaveformsLogging.h"

#include <QtCore/QDebug>

#include <algorithm>

namespace Vtl15 {

namespace {

// The analyzer types that record RMS series: R18, R35/R35m, R35b, R43, R57, R64, R69, R82, the
// R91 meters and HQZ-R57 (not the R26 family).
constexpr int kRmsAnalyzerTypes[] = {0, 5, 6, 8, 9, 10, 11, 13, 14, 15, 16, 17};

RecordStreamLayout pqrLayout()
{
    RecordStreamLayout l;
    l.extension = "PQR";
    l.signature = "RM";
    l.headBytes = 25;
    l.typeAt = 4;
    l.lowestType = 1;
    l.highestType = 3;
    l.flagsAt = 5;
    l.firstFactorAt = 6;
    l.secondFactorAt = 10;
    l.startAt = 14;
    l.endAt = 18;
    l.nonZeroByteAt = 22;
    l.nonZeroWordAt = 23;
    l.keptFrom = 5;
    l.limitsLength = true;
    l.checksOrder = true;
    l.reportsEmptyFiles = true;
    return l;
}

const uchar* bytesOf(const QByteArray& data)
{
    return reinterpret_cast<const uchar*>(data.constData());
}

} // namespace

const RecordStreamLayout& Vtl15CeimPQRRMS::layout()
{
    static const RecordStreamLayout table = pqrLayout();
    return table;
}

Vtl15CeimPQRRMS::Vtl15CeimPQRRMS(Vtl15CmimArchiveImportContex* context, int analyzerType)
    : m_context(context)
    , m_analyzerType(analyzerType)
    , m_reader(context, layout())
{
}

bool Vtl15CeimPQRRMS::acceptsAnalyzerType(int analyzerType)
{
    return std::find(std::begin(kRmsAnalyzerTypes), std::end(kRmsAnalyzerTypes), analyzerType)
        != std::end(kRmsAnalyzerTypes);
}

quint64 Vtl15CeimPQRRMS::progressSize(Vtl15CmimArchiveImportContex* context)
{
    return context ? 2 * Vtl15CeimJoinRawDataFeederFactory(context).totalSize(QStringLiteral("PQR"))
                   : 0;
}

Status Vtl15CeimPQRRMS::run()
{
    qCDebug(lcWaveforms) << "Vtl15::Status Vtl15::Vtl15CeimRMS::import(quint64)";
    if (!m_reader.hasFeeder() || !m_context || !m_context->destinationArchive())
        return Status_ArgumentInvalid;
    if (!acceptsAnalyzerType(m_analyzerType)) {
        qWarning() << "Invalid Analyzer Type!" << m_analyzerType
                   << statusToString(Status_ArgumentInvalid);
        return Status_ArgumentInvalid;
    }
    if (m_reader.totalSize() == 0)
        return Status_Ok;
    Vtl15CestRMSStorageWriter store(*m_context->destinationArchive(),
                                    quint64(double(m_reader.totalSize()) * 1.1));
    Status status = store.beginData();
    if (status != Status_Ok)
        return status;
    quint64 records = 0;
    status = m_reader.forEach([&](const RecordStreamReader::Record& r) {
        ++records;
        return m_reader.skipRefused(
            store.appendData(r.day, bytesOf(r.data), quint64(r.data.size()), r.type), r);
    });
    if (status != Status_Ok) {
        qWarning() << "RMS import failed" << statusToString(status);
        return status;
    }
    if (records == 0)
        return Status_Ok;
    status = store.endData();
    if (status != Status_Ok)
        return status;
    m_reader.rewind();
    status = m_reader.forEach([&](const RecordStreamReader::Record& r) {
        return m_reader.skipRefused(
            store.appendDescriptor(r.day, bytesOf(r.data), quint64(r.data.size()), r.type), r);
    });
    if (status != Status_Ok) {
        qWarning() << "RMS import failed" << statusToString(status);
        return status;
    }
    return store.finish();
}

} // namespace Vtl15
