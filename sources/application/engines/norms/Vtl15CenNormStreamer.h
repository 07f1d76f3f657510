#pragma once

#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15MessageId.h"
#include "Vtl15Status.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>

namespace Vtl15 {

class NormTracker;
class Vtl15IenNormDocuments;

// Packs and unpacks the norm payload exchanged with R35-family analyzers (the norm's name and its
// norm-file XML), keeps the payloads of the points while the analyzer's card is formatted, and
// answers the per-point norm queries of the transfers. All operations are static. The backup state
// is process-wide and locked, so it may be used from the task commander thread while another
// thread asks; the message operations run on the GUI thread.
class Vtl15CenNormStreamer
{
public:
    // Settings document sources.
    static constexpr int kSourceLocal = 0;
    static constexpr int kSourceAnalyzer = 1;

    static constexpr int kPayloadCompressionLevel = 9;
    // Largest uncompressed payload accepted from outside; larger declared lengths are refused
    // before anything is inflated.
    static constexpr quint32 kMaxPayloadUncompressedBytes = 16u * 1024u * 1024u;

    // Shows a catalogue message with its arguments (the dialog factory in the application).
    using MessageShower = std::function<void(int messageId, const QStringList& arguments)>;

    virtual ~Vtl15CenNormStreamer() = default;

    // The payload of a name and a definition: a data stream of both, compressed at level 9 and
    // preceded by the 4-byte big-endian uncompressed length.
    static QByteArray encodePayload(const QString& name, const QByteArray& definition);
    // The name and definition of a payload; false, with both outputs untouched, for a payload
    // that is truncated, corrupt, declares more than kMaxPayloadUncompressedBytes or inflates to
    // more than it declares.
    static bool decodePayload(const QByteArray& payload, QString& name, QByteArray& definition);

    // Backup mode for the life of the object: begun when made, ended when gone (a format that
    // fails half-way must not leave it on).
    class Backup
    {
    public:
        Backup() { prepareForBackup(); }
        ~Backup() { cleanupAfterBackup(); }
        Backup(const Backup&) = delete;
        Backup& operator=(const Backup&) = delete;
    };

    // Begins card-format backup mode with an empty backup map.
    static void prepareForBackup();
    // Ends backup mode and empties the map.
    static void cleanupAfterBackup();
    static bool isBackupActive();
    // The backed-up definition of the point; empty when there is none.
    static QByteArray backedUpDefinition(const Vtl15CmgMeasurementPointNumber& point);

    // Builds the payload of the point's norm in the document of the source: Status_Ok with the
    // output replaced; Status_ArgumentInvalid, output unchanged, for an empty norm name, an
    // invalid point or source, or (in backup mode, source 1) a point without backed-up data.
    static Status buildNormPayload(QByteArray& output, const Vtl15CmgMeasurementPointNumber& point,
                                   int source, const Vtl15IenNormDocuments& documents,
                                   const NormTracker& tracker);
    // Takes a payload apart: sets the point's norm name in document 1 (and in document 0 unless it
    // came from the analyzer) and, in backup mode, keeps the definition of a payload from the
    // analyzer. Status_ArgumentInvalid, nothing changed, for a payload without a name.
    static Status storeNormPayload(const QByteArray& payload,
                                   const Vtl15CmgMeasurementPointNumber& point, bool fromAnalyzer,
                                   Vtl15IenNormDocuments& documents);

    static bool isEn50160EnabledAt(const Vtl15CmgMeasurementPointNumber& point, int source,
                                   const Vtl15IenNormDocuments& documents);
    // Sets the flag in document 1, and in document 0 unless analyzerOnly.
    static void setNormFileFlag(const Vtl15CmgMeasurementPointNumber& point, bool analyzerOnly,
                                bool value, Vtl15IenNormDocuments& documents);
    static bool normFileFlag(const Vtl15CmgMeasurementPointNumber& point, bool fromAnalyzer,
                             const Vtl15IenNormDocuments& documents);
    // True when a point of the list has the flag set in document 1.
    static bool anyNormFileFlag(const QList<Vtl15CmgMeasurementPointNumber>& points,
                                const Vtl15IenNormDocuments& documents);

    // The arguments of the norm settings error message: the mode, then the numbers of the points
    // that have EN 50160 and the norm-file flag set in document 1.
    static QStringList normFileErrorArguments(const QList<Vtl15CmgMeasurementPointNumber>& points,
                                              quint8 mode, const Vtl15IenNormDocuments& documents);
    // Resets the norm of the points with both flags set in document 0 to the default norm name and
    // shows the norm settings error message. Mode 0 is the start of a recording, any other mode
    // the data retrieval.
    static void showNormFileErrorPoints(const QList<Vtl15CmgMeasurementPointNumber>& points,
                                        quint8 mode, Vtl15IenNormDocuments& documents,
                                        const QString& defaultNormName,
                                        const MessageShower& showMessage);
};

} // namespace Vtl15
