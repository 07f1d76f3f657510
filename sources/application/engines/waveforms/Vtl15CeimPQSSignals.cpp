#include "Vtl15CeimPQSSignals.h"

#include "Vtl15CeimJoinRawDataFeederFactory.h"
#include "Vtl15CestSignalsStorageWriter.h"
#include "Vtl15CmimArchiveImportContex.h"
#include "WaveformsLogging.h"

#include <QtCore/QDebug>

#include <algorithm>

namespace Vtl15 {

namespace {

// R35/R35m, R35b, R43, R64, R69, R82.
constexpr int kSignalAnalyzerTypes[] = {5, 6, 8, 10, 11, 13};

RecordStreamLayout pqsLayout()
{
    RecordStreamLayout l;
    l.extension = "PQS";
    l.signature = "MS";
    l.headBytes = 22;
    l.typeAt = 4;
    l.lowestType = 1;
    l.highestType = 2;
    l.flagsAt = 5;
    l.firstFactorAt = 6;
    l.belowFourAt = 10;
    l.startAt = 12;
    l.endAt = 16;
    l.keptFrom = 5;
    l.checksOrder = true;
    l.reportsEmptyFiles = true;
    return l;
}

const uchar* bytesOf(const QByteArray& data)
{
    return reinterpret_cast<const uchar*>(data.constData());
}

} // namespace

const RecordStreamLayout& Vtl15CeimPQSSignals::layout()
{
    static const RecordStreamLayout table = pqsLayout();
    return table;
}

Vtl15CeimPQSSignals::Vtl15CeimPQSSignals(Vtl15CmimArchiveImportContex* context, int analyzerType)
    : m_context(context)
    , m_analyzerType(analyzerType)
    , m_reader(context, layout())
{
}

bool Vtl15CeimPQSSignals::acceptsAnalyzerType(int analyzerType)
{
    return std::find(std::begin(kSignalAnalyzerTypes), std::end(kSignalAnalyzerTypes), analyzerType)
        != std::end(kSignalAnalyzerTypes);
}

quint64 Vtl15CeimPQSSignals::progressSize(Vtl15CmimArchiveImportContex* context)
{
    return context ? 2 * Vtl15CeimJoinRawDataFeederFactory(context).totalSize(QStringLiteral("PQS"))
                   : 0;
}

Status Vtl15CeimPQSSignals::run()
{
    qCDebug(lcWaveforms) << "Vtl15::Status Vtl15::Vtl15CeimSignals::import(quint64)";
    if (!m_reader.hasFeeder() || !m_context || !m_context->destinationArchive()
        || !acceptsAnalyzerType(m_analyzerType))
        return Status_ArgumentInvalid;
    if (m_reader.totalSize() == 0)
        return Status_Ok;
    Vtl15CestSignalsStorageWriter store(*m_context->destinationArchive(),
                                        quint64(double(m_reader.totalSize()) * 1.1));
    Status status = store.beginData();
    if (status != Status_Ok)
        return status;
    quint64 records = 0;
    status = m_reader.forEach([&](const RecordStreamReader::Record& r) {
        ++records;
        return m_reader.skipRefused(
            store.countRecord(r.day, bytesOf(r.data), quint64(r.data.size())), r);
    });
    if (status != Status_Ok || records == 0)
        return status;
    status = store.endData();
    if (status != Status_Ok)
        return status;
    // The samples of every record, then their descriptors: each pass reads the files again.
    m_reader.rewind();
    status = m_reader.forEach([&](const RecordStreamReader::Record& r) {
        return m_reader.skipRefused(
            store.appendData(r.day, bytesOf(r.data), quint64(r.data.size())), r);
    });
    if (status != Status_Ok)
        return status;
    m_reader.rewind();
    status = m_reader.forEach([&](const RecordStreamReader::Record& r) {
        return m_reader.skipRefused(
            store.appendDescriptor(r.day, bytesOf(r.data), quint64(r.data.size())), r);
    });
    if (status != Status_Ok)
        return status;
    return store.finish();
}

} // namespace Vtl15
