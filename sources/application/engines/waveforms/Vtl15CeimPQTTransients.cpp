#include "Vtl15CeimPQTTransients.h"

#include "Vtl15CeimJoinRawDataFeederFactory.h"
#include "Vtl15CestTransientsStorageWriter.h"
#include "Vtl15CmimArchiveImportContex.h"
#include "WaveformsLogging.h"

#include <QtCore/QDebug>

#include <algorithm>

namespace Vtl15 {

namespace {

// R43, R69, R82.
constexpr int kTransientAnalyzerTypes[] = {8, 11, 13};

RecordStreamLayout pqtLayout()
{
    RecordStreamLayout l;
    l.extension = "PQT";
    l.signature = "TR";
    l.headBytes = 28;
    l.lengthBytes = 4;
    l.typeAt = 6;
    l.lowestType = 1;
    l.highestType = 2;
    l.flagsAt = 7;
    l.firstFactorAt = 8;
    l.startAt = 12;
    l.rateCodeAt = 18;
    l.samplesAt = 19;
    l.nonZeroByteAt = 27;
    l.keptFrom = 6;
    return l;
}

const uchar* bytesOf(const QByteArray& data)
{
    return reinterpret_cast<const uchar*>(data.constData());
}

} // namespace

const RecordStreamLayout& Vtl15CeimPQTTransients::layout()
{
    static const RecordStreamLayout table = pqtLayout();
    return table;
}

Vtl15CeimPQTTransients::Vtl15CeimPQTTransients(Vtl15CmimArchiveImportContex* context,
                                               int analyzerType)
    : m_context(context)
    , m_analyzerType(analyzerType)
    , m_reader(context, layout())
{
}

bool Vtl15CeimPQTTransients::acceptsAnalyzerType(int analyzerType)
{
    return std::find(std::begin(kTransientAnalyzerTypes), std::end(kTransientAnalyzerTypes),
                     analyzerType)
        != std::end(kTransientAnalyzerTypes);
}

quint64 Vtl15CeimPQTTransients::progressSize(Vtl15CmimArchiveImportContex* context)
{
    return context ? 2 * Vtl15CeimJoinRawDataFeederFactory(context).totalSize(QStringLiteral("PQT"))
                   : 0;
}

Status Vtl15CeimPQTTransients::run()
{
    qCDebug(lcWaveforms) << "Vtl15::Status Vtl15::Vtl15CeimTransients::import(quint64)";
    if (!m_reader.hasFeeder() || !m_context || !m_context->destinationArchive()
        || !acceptsAnalyzerType(m_analyzerType))
        return Status_ArgumentInvalid;
    if (m_reader.totalSize() == 0)
        return Status_Ok;
    Vtl15CestTransientsStorageWriter store(*m_context->destinationArchive(),
                                           quint64(double(m_reader.totalSize()) * 1.1));
    Status status = store.beginData();
    if (status != Status_Ok)
        return status;
    quint64 records = 0;
    status = m_reader.forEach([&](const RecordStreamReader::Record& r) {
        ++records;
        return m_reader.skipRefused(
            store.appendData(r.day, bytesOf(r.data), quint64(r.data.size())), r);
    });
    if (status != Status_Ok || records == 0)
        return status;
    status = store.endData();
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
