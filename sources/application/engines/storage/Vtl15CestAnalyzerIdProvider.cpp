#include "Vtl15CestAnalyzerIdProvider.h"

#include "Vtl15CmgVersion.h"

#include "AnalyzerIdentification.h"
#include "ArchiveEntryNames.h"
#include "IedDataStorage.h"
#include "Vtl15CestAnalyzerIdAdapter.h"
#include "Vtl15IeaArchiver.h"
#include "Vtl15IestAnalyzerCatalogue.h"

#include <QtCore/QDebug>
#include <QtCore/QStringList>
#include <QtCore/QVector>

namespace Vtl15 {

namespace {

// No identity record comes near this; a larger entry is corrupt and is not read into memory.
constexpr quint64 kMaxIdentityEntryBytes = 64 * 1024;

constexpr int kLegacyVersionOffset = 2;
constexpr int kLegacyVersionLength = 4;

QByteArray readIdentityEntry(const Vtl15IeaArchiver& archive)
{
    IedDataStoragePtr storage;
    if (archive.entry(analyzerEntryName(), storage) != Status_Ok || !storage) {
        qWarning() << "cant acquire analyzer id file";
        return QByteArray();
    }
    const quint64 size = storage->size();
    if (size == 0)
        return QByteArray();
    if (size > kMaxIdentityEntryBytes) {
        qWarning() << "cant acquire analyzer id file";
        return QByteArray();
    }
    const uchar* data = storage->mapRead(0, size);
    if (!data) {
        qWarning() << "cant acquire analyzer id file";
        return QByteArray();
    }
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    storage->unmapRead(data);
    return bytes;
}

} // namespace

Vtl15CestAnalyzerIdProvider::Vtl15CestAnalyzerIdProvider(
    const Vtl15IeaArchiver& archive, const Vtl15IestAnalyzerCatalogue* catalogue)
{
    const QByteArray bytes = readIdentityEntry(archive);
    if (bytes.isEmpty())
        return;

    if (readAnalyzerIdentity(m_analyzerName, m_firmwareVersion, m_serialNumber, bytes)) {
        m_version = identityFirmwareVersion(bytes);
    } else {
        Vtl15CestAnalyzerIdAdapter::decodeLegacyAnalyzerId(m_analyzerName, m_firmwareVersion,
                                                           m_serialNumber, bytes, catalogue);
    }
    if (m_version.isEmpty())
        m_version = m_firmwareVersion.mid(kLegacyVersionOffset, kLegacyVersionLength);
}

bool Vtl15CestAnalyzerIdProvider::meetsLimit(const QString& modelName, const QString& version,
                                             const Vtl15IestAnalyzerCatalogue& catalogue,
                                             Limit limit)
{
    // A recording is supported from the firmware on that records in the newer format, the one
    // its import read it in; its settings' supported firmware is another limit.
    QString required;
    QString settingsSupported;
    const bool known = !modelName.isEmpty()
        && (limit == Limit::Supported
                ? catalogue.recordingFormatFirmware(modelName, required)
                : catalogue.firmwareLimits(modelName, settingsSupported, required));
    if (!known) {
        qWarning() << "Module not found for. AnalyzerID:" << modelName;
        return false;
    }
    if (required.trimmed().isEmpty())
        return true;
    bool ok = false;
    const int order = Vtl15CmgVersion::compareTexts(version, required, &ok);
    return ok && order >= 0;
}

bool Vtl15CestAnalyzerIdProvider::isAnalyzerVersionSupported(
    const QString& modelName, const QString& version, const Vtl15IestAnalyzerCatalogue& catalogue)
{
    return meetsLimit(modelName, version, catalogue, Limit::Supported);
}

bool Vtl15CestAnalyzerIdProvider::isArchiveAnalyzerSupported(
    const Vtl15IeaArchiver& archive, const Vtl15IestAnalyzerCatalogue& catalogue)
{
    const Vtl15CestAnalyzerIdProvider provider(archive, &catalogue);
    return meetsLimit(provider.analyzerName(), provider.version(), catalogue, Limit::Supported);
}

bool Vtl15CestAnalyzerIdProvider::isArchiveAnalyzerFirmwareCurrent(
    const Vtl15IeaArchiver& archive, const Vtl15IestAnalyzerCatalogue& catalogue)
{
    const Vtl15CestAnalyzerIdProvider provider(archive, &catalogue);
    return meetsLimit(provider.analyzerName(), provider.version(), catalogue, Limit::Current);
}

} // namespace Vtl15
