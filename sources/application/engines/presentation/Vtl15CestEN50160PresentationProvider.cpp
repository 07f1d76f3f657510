#include "Vtl15CestEN50160PresentationProvider.h"

#include "ArchiveEntryNames.h"
#include "ModelFacts.h"
#include "Norm.h"
#include "NormSerializer.h"
#include "NormUpdaterTracker.h"
#include "Vtl15CestAnalyzerIdProvider.h"
#include "Vtl15CmgModelCatalogue.h"
#include "Vtl15IeaArchiver.h"

#include <QtCore/QDataStream>

namespace Vtl15 {

namespace {

// The file name is the header's text before its first ':' (up to a NUL byte) with ".xml".
QString fileNameOfHeader(const QByteArray& header)
{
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

bool Vtl15CestEN50160PresentationProvider::storesHeaderedNorm(const QString& modelName)
{
    // The Linux meters store their norm behind a header.
    return isLinuxMeterModel(modelName);
}

Vtl15CestEN50160PresentationProvider::Vtl15CestEN50160PresentationProvider(
    const Vtl15IeaArchiver& archive, QString& name, Norm& norm)
{
    name.clear();
    const QByteArray stored = archive.readEntry(normConfigEntryName());
    if (stored.isEmpty())
        return;
    const QByteArray plain = qUncompress(stored);
    const Vtl15CestAnalyzerIdProvider identity(archive, &Vtl15CmgModelCatalogue::instance());
    QByteArray xml;
    if (storesHeaderedNorm(identity.analyzerName())) {
        const int start = plain.indexOf('<');
        if (start >= 0) {
            xml = plain.mid(start);
            name = fileNameOfHeader(plain.left(start));
        } else {
            name = fileNameOfHeader(plain);
        }
    } else {
        QDataStream stream(plain);
        stream.setByteOrder(QDataStream::BigEndian);
        stream >> name >> xml;
        if (stream.status() != QDataStream::Ok) {
            name.clear();
            xml.clear();
        }
    }
    if (xml.isEmpty()) {
        name.clear();
        return;
    }
    Norms::NormData data = norm.data();
    if (Norms::NormSerializer(data).read(xml) != Status_Ok)
        return;
    norm.setData(data);
    bool changed = false;
    NormUpdaterTracker::instance()->update(name, norm, changed);
}

} // namespace Vtl15
