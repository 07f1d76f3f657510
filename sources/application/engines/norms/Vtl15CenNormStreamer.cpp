/*
 * Packs a norm's name and definition into a compressed payload, unpacks it again, and moves the
 * parts between the settings documents and a process-wide backup. storeNormPayload decodes a
 * payload and writes its name to the documents; buildNormPayload takes the name from a document
 * and encodes it with a definition. In backup mode, definitions stored from the analyzer are the
 * ones later built for the analyzer source. The order is therefore prepareForBackup, store, build,
 * cleanupAfterBackup. The other functions work on flags in the documents passed in and keep no
 * state.
 */
#include "Vtl15CenNormStreamer.h"

#include "Norm.h"
#include "NormSerializer.h"
#include "NormTracker.h"
#include "NormsLogging.h"
#include "Vtl15IenNormDocuments.h"

#include <QtCore/QDataStream>
#include <QtCore/QDebug>
#include <QtCore/QIODevice>
#include <QtCore/QMap>
#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>
#include <QtCore/QtEndian>

#include <zlib.h>

#include <atomic>

namespace Vtl15 {

namespace {

constexpr int kLengthPrefixBytes = 4;

// Backup of the points' norm definitions while the analyzer's card is formatted. Created on
// first use, never freed before exit.
struct BackupState
{
    // Atomic because it is read without the mutex; the map is touched only with the mutex held.
    std::atomic<bool> active{false};
    QMutex mutex;
    QMap<int, QByteArray> definitions; // by point index
};

BackupState& backupState()
{
    // Initialization of a local static is thread-safe, so threads that arrive together get the
    // same object. No destructor runs for it at exit, so late callers can still lock the mutex.
    static BackupState* state = new BackupState;
    return *state;
}

bool isValidSource(int source)
{
    return source == Vtl15CenNormStreamer::kSourceLocal
        || source == Vtl15CenNormStreamer::kSourceAnalyzer;
}

// Inflates the zlib stream of a payload into at most the declared number of bytes; a stream that
// is corrupt, truncated or longer than declared gives false.
bool inflateBounded(const QByteArray& payload, quint32 declaredBytes, QByteArray& out)
{
    // The caller must have bounded declaredBytes, since it is allocated in full before the stream
    // is examined.
    out = QByteArray(int(declaredBytes), Qt::Uninitialized);
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return false;
    // Skips the length prefix, which is not part of the zlib stream. The cast only satisfies
    // zlib's non-const pointer type; inflate does not write to its input.
    stream.next_in =
        reinterpret_cast<Bytef*>(const_cast<char*>(payload.constData())) + kLengthPrefixBytes;
    stream.avail_in = uInt(payload.size() - kLengthPrefixBytes);
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(declaredBytes);
    // Z_FINISH asks for the whole stream in one call, so Z_STREAM_END comes only if everything
    // fitted. With 100 bytes declared, a stream of 120 stops at the full buffer and is refused,
    // while one of 80 is accepted and out shrinks to 80.
    const int result = inflate(&stream, Z_FINISH);
    const uLong produced = stream.total_out;
    inflateEnd(&stream);
    if (result != Z_STREAM_END)
        return false;
    out.resize(int(produced));
    return true;
}

} // namespace

QByteArray Vtl15CenNormStreamer::encodePayload(const QString& name, const QByteArray& definition)
{
    QByteArray plain;
    {
        QDataStream stream(&plain, QIODevice::WriteOnly);
        stream << name << definition;
    }
    // qCompress puts the big-endian length in front itself. A two-character name and a 3-byte
    // definition give (4 + 4) + (4 + 3) = 15 plain bytes, so the prefix reads 00 00 00 0F.
    return qCompress(plain, kPayloadCompressionLevel);
}

bool Vtl15CenNormStreamer::decodePayload(const QByteArray& payload, QString& name,
                                         QByteArray& definition)
{
    if (payload.size() <= kLengthPrefixBytes)
        return false;
    const quint32 declared =
        qFromBigEndian<quint32>(reinterpret_cast<const uchar*>(payload.constData()));
    // Zero never comes from encodePayload, because even two empty values are written with their
    // length fields.
    if (declared == 0 || declared > kMaxPayloadUncompressedBytes) {
        qWarning() << "norm payload refused, declared size:" << declared;
        return false;
    }
    QByteArray plain;
    if (!inflateBounded(payload, declared, plain))
        return false;

    // The read order must match the write order in encodePayload.
    QDataStream stream(plain);
    QString readName;
    QByteArray readDefinition;
    stream >> readName >> readDefinition;
    if (stream.status() != QDataStream::Ok)
        return false;
    // The outputs are assigned only after the last check, which keeps them untouched on every
    // failure; storeNormPayload relies on this.
    name = readName;
    definition = readDefinition;
    return true;
}

void Vtl15CenNormStreamer::prepareForBackup()
{
    qCDebug(lcNormStreamer) << "Prepare for backup";
    BackupState& state = backupState();
    QMutexLocker locker(&state.mutex);
    state.definitions.clear();
    // The mode is a flag, not a count: a second call discards what was kept so far, and a single
    // cleanup ends the mode.
    state.active = true;
}

void Vtl15CenNormStreamer::cleanupAfterBackup()
{
    qCDebug(lcNormStreamer) << "Cleanup after backup";
    BackupState& state = backupState();
    QMutexLocker locker(&state.mutex);
    state.definitions.clear();
    state.active = false;
}

bool Vtl15CenNormStreamer::isBackupActive()
{
    return backupState().active;
}

QByteArray Vtl15CenNormStreamer::backedUpDefinition(const Vtl15CmgMeasurementPointNumber& point)
{
    BackupState& state = backupState();
    QMutexLocker locker(&state.mutex);
    // An empty result can mean a missing entry or a stored empty definition; buildNormPayload uses
    // constFind to tell the two apart.
    return state.definitions.value(point.index());
}

Status Vtl15CenNormStreamer::buildNormPayload(QByteArray& output,
                                              const Vtl15CmgMeasurementPointNumber& point,
                                              int source, const Vtl15IenNormDocuments& documents,
                                              const NormTracker& tracker)
{
    if (!point.isValid() || !isValidSource(source))
        return Status_ArgumentInvalid;
    const QString name = documents.normName(source, point);
    if (name.isEmpty()) {
        qWarning() << "norm name is empty";
        return Status_ArgumentInvalid;
    }

    QByteArray definition;
    BackupState& state = backupState();
    // Only the analyzer source draws on the backup; the local source goes through the tracker even
    // in backup mode.
    if (state.active && source == kSourceAnalyzer) {
        qCDebug(lcNormStreamer) << "Point:" << point.number() << "Using backed-up norm data";
        QMutexLocker locker(&state.mutex);
        const auto found = state.definitions.constFind(point.index());
        if (found == state.definitions.constEnd()) {
            qWarning() << "Point:" << point.number() << "Backup data is missing";
            return Status_ArgumentInvalid;
        }
        definition = found.value();
    } else {
        const Norm norm(tracker.normProperties(name));
        definition = Norms::NormSerializer(norm.data()).write();
    }

    // First write to output, after every check that can return early.
    output = encodePayload(name, definition);
    return Status_Ok;
}

Status Vtl15CenNormStreamer::storeNormPayload(const QByteArray& payload,
                                              const Vtl15CmgMeasurementPointNumber& point,
                                              bool fromAnalyzer, Vtl15IenNormDocuments& documents)
{
    if (!point.isValid())
        return Status_ArgumentInvalid;
    QString name;
    QByteArray definition;
    // The result needs no check of its own: a failed decode leaves the fresh name empty, and the
    // next test rejects it together with payloads that carry no name.
    decodePayload(payload, name, definition);
    if (name.isEmpty()) {
        qWarning() << "norm name is empty";
        return Status_ArgumentInvalid;
    }

    BackupState& state = backupState();
    if (state.active && fromAnalyzer) {
        qCDebug(lcNormStreamer) << "Point:" << point.number() << "Backing-up norm data...";
        QMutexLocker locker(&state.mutex);
        // A later payload for the same point replaces the earlier definition.
        state.definitions.insert(point.index(), definition);
    }
    if (!fromAnalyzer)
        documents.setNormName(kSourceLocal, point, name);
    documents.setNormName(kSourceAnalyzer, point, name);
    return Status_Ok;
}

bool Vtl15CenNormStreamer::isEn50160EnabledAt(const Vtl15CmgMeasurementPointNumber& point,
                                              int source, const Vtl15IenNormDocuments& documents)
{
    // An unknown source yields false without the documents being asked.
    return isValidSource(source) && documents.isEn50160Enabled(source, point);
}

void Vtl15CenNormStreamer::setNormFileFlag(const Vtl15CmgMeasurementPointNumber& point,
                                           bool analyzerOnly, bool value,
                                           Vtl15IenNormDocuments& documents)
{
    if (!analyzerOnly)
        documents.setNormFileFlag(kSourceLocal, point, value);
    documents.setNormFileFlag(kSourceAnalyzer, point, value);
}

bool Vtl15CenNormStreamer::normFileFlag(const Vtl15CmgMeasurementPointNumber& point,
                                        bool fromAnalyzer, const Vtl15IenNormDocuments& documents)
{
    return documents.normFileFlag(fromAnalyzer ? kSourceAnalyzer : kSourceLocal, point);
}

bool Vtl15CenNormStreamer::anyNormFileFlag(const QList<Vtl15CmgMeasurementPointNumber>& points,
                                           const Vtl15IenNormDocuments& documents)
{
    for (const Vtl15CmgMeasurementPointNumber& point : points) {
        if (documents.normFileFlag(kSourceAnalyzer, point))
            return true;
    }
    return false;
}

QStringList
Vtl15CenNormStreamer::normFileErrorArguments(const QList<Vtl15CmgMeasurementPointNumber>& points,
                                             quint8 mode, const Vtl15IenNormDocuments& documents)
{
    QStringList arguments{QString::number(mode)};
    for (const Vtl15CmgMeasurementPointNumber& point : points) {
        // Numbers are shown from 1: mode 0 with points of index 0 and 2 qualifying gives "0", "1",
        // "3".
        if (documents.isEn50160Enabled(kSourceAnalyzer, point)
            && documents.normFileFlag(kSourceAnalyzer, point))
            arguments << QString::number(point.index() + 1);
    }
    return arguments;
}

void Vtl15CenNormStreamer::showNormFileErrorPoints(
    const QList<Vtl15CmgMeasurementPointNumber>& points, quint8 mode,
    Vtl15IenNormDocuments& documents, const QString& defaultNormName,
    const MessageShower& showMessage)
{
    if (points.isEmpty())
        qWarning() << "Measurement point list is empty";
    // The message lists points by the flags of the analyzer document, while the loop below resets
    // names by those of the local one, so the two sets can differ. An empty point list still shows
    // the message, with the mode as its only argument.
    const QStringList arguments = normFileErrorArguments(points, mode, documents);
    for (const Vtl15CmgMeasurementPointNumber& point : points) {
        if (documents.isEn50160Enabled(kSourceLocal, point)
            && documents.normFileFlag(kSourceLocal, point))
            documents.setNormName(kSourceLocal, point, defaultNormName);
    }
    // Calling an empty std::function would throw, so without a shower only the names are reset.
    if (showMessage)
        showMessage(Message_NormSettingsMissing, arguments);
}

} // namespace Vtl15
