/*
 * Copies a recording's norm file into the archive and reads the name and document back out of such
 * an entry. import() picks the path for the recording's layout, fetches the bytes from the raw
 * archive and hands them to the entry writer without decoding them. The static readers use no
 * object state: storedNormName() derives the entry's form from the model name and leaves the
 * decoding to readStoredNorm().
 */
#include "Vtl15CeimEN50160Configuration.h"

#include "ArchiveEntryNames.h"
#include "BoundedUncompress.h"
#include "ModelFacts.h"
#include "RecordingFolderModels.h"
#include "Vtl15CeimR26PQCConfiguration.h"
#include "Vtl15CeimRawArchive.h"
#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15CmimArchiveImportContex.h"
#include "Vtl15ImgDirTreeLayout.h"

#include <QtCore/QDataStream>
#include <QtCore/QtDebug>

namespace Vtl15 {

namespace {

const char kImportSignature[] = "Vtl15::Status Vtl15::Vtl15CeimEN50160Configuration::import()";

// The largest norm an entry may unpack to, the bound of the norm payloads analyzers send: a norm
// file is some tens of kilobytes, and the entry's own length field must not decide what a
// damaged or hostile archive makes the program allocate.
constexpr int kMaxStoredNormBytes = 16 * 1024 * 1024;

// The file name is the header's text before its first ':' (up to a NUL byte) with ".xml".
QString fileNameOfHeader(const QByteArray& header)
{
    // Cutting at the NUL first keeps a ':' behind it from counting. "abc:12" gives "abc.xml"; a
    // header without a colon is used whole, and an empty one gives just ".xml".
    QByteArray text = header;
    const int nul = text.indexOf('\0');
    if (nul >= 0)
        text.truncate(nul);
    const int colon = text.indexOf(':');
    if (colon >= 0)
        text.truncate(colon);
    return QString::fromLatin1(text) + QStringLiteral(".xml");
}

} // namespace

QString Vtl15CeimEN50160Configuration::storedNormName(const QByteArray& entry,
                                                      const QString& modelName)
{
    QString name;
    QByteArray document;
    readStoredNorm(entry, isLinuxMeterModel(modelName), &name, &document);
    return name;
}

void Vtl15CeimEN50160Configuration::readStoredNorm(const QByteArray& entry, bool headered,
                                                   QString* name, QByteArray* document)
{
    name->clear();
    document->clear();
    if (entry.isEmpty())
        return;
    QByteArray plain;
    // Both outputs were cleared above, so an early return here leaves them empty and not holding a
    // caller's old values.
    if (!uncompressBounded(entry, kMaxStoredNormBytes, &plain))
        return;
    if (headered) {
        // The first '<' is the border: everything before it is header, everything from it on is
        // the document. Without one, both outputs stay empty.
        const int start = plain.indexOf('<');
        if (start >= 0) {
            *document = plain.mid(start);
            *name = fileNameOfHeader(plain.left(start));
        }
        return;
    }
    QDataStream stream(plain);
    stream.setByteOrder(QDataStream::BigEndian);
    stream >> *name >> *document;
    // A truncated stream can fill the name before the document fails, so both are cleared together
    // and a name is never returned without its document.
    if (stream.status() != QDataStream::Ok || document->isEmpty()) {
        name->clear();
        document->clear();
    }
}

Vtl15CeimEN50160Configuration::Vtl15CeimEN50160Configuration(Vtl15CmimArchiveImportContex* context,
                                                             bool enabled)
    : m_context(context)
    , m_enabled(enabled)
{
}

QString Vtl15CeimEN50160Configuration::normConfigurationFilePath() const
{
    if (!m_context || !m_context->dirTreeSpecs())
        return QString();
    if (hasRecordingFolders(m_context->modelName()))
        return m_context->dirTreeSpecs()->pointFolder(recordingPoint(m_context->point()))
            + QLatin1Char('/') + Vtl15ImgDirTreeLayout::normConfigFileName();
    // The context's point is 0-based and the folder number 1-based: point 0 reads from "POINT1/".
    return QStringLiteral("POINT%1/").arg(m_context->point() + 1)
        + Vtl15ImgDirTreeLayout::normConfigFileName();
}

Status Vtl15CeimEN50160Configuration::import()
{
    if (m_context)
        m_context->traceLine(__LINE__, QLatin1String(kImportSignature));
    if (!m_enabled)
        return Status_Ok;
    const QString name = normConfigurationFilePath();
    if (name.isEmpty() || !m_context->rawArchive())
        return Status_NoResources;
    // An absent entry and an empty one are treated alike, so no empty norm entry is written.
    const QByteArray bytes = m_context->rawArchive()->readEntry(name);
    if (bytes.isEmpty())
        return Status_NoResources;
    return Vtl15CeimR26PQCConfiguration::writeEntry(m_context, normConfigEntryName(), bytes);
}

} // namespace Vtl15
