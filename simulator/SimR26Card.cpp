#include "SimR26Card.h"

#include "SimAesEncoder.h"
#include "Vtl15CmgR26DirTreeLayout.h"
#include "Vtl15CmsR26IdentificationFile.h"
#include "Vtl15CssR26msIdentificationFile_Entire.h"

#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>

namespace Vtl {

using namespace Vtl15;

namespace {

constexpr int kPointCount = 4;

bool writeFile(const QString& path, const QByteArray& bytes)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        qWarning() << "unable to create the card folder of" << path;
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        qWarning() << "unable to write the card file" << path;
        return false;
    }
    return true;
}

// "1.30" becomes the six characters of the version answer, "a" the three of the hardware.
QString padded(const QString& text, int width)
{
    return text.left(width).leftJustified(width, QLatin1Char('0'));
}

} // namespace

Vtl15CmsR26Version SimR26Card::versionOf(const SimR35Identity& identity)
{
    Vtl15CmsR26Version version;
    version.setMeterName(
        identity.model.leftJustified(Vtl15CmsR26Version::kShortestMeterNameCharacters));
    version.setFirmwareVersion(
        padded(identity.firmwareVersion, Vtl15CmsR26Version::kFirmwareVersionCharacters));
    version.setHardwareVersion(
        padded(identity.hardwareVersion, Vtl15CmsR26Version::kHardwareVersionCharacters));
    version.setSerialNumber(identity.serialNumber.toUInt());
    return version;
}

QByteArray SimR26Card::identificationBytes(const SimR35Identity& identity)
{
    Vtl15CmsR26IdentificationFile record;
    record.setVersion(versionOf(identity));
    Vtl15CmsR26Pin pin;
    pin.setCode(identity.pin);
    record.setPin(pin);
    Vtl15CmsR26DiskQuota quota;
    quota.setBlockSize(kBlockBytes);
    quota.setBlockCount(kBlockCount);
    for (int point = 0; point < kPointCount; ++point)
        quota.setQuota(Vtl15CmgMeasurementPointNumber(point), 100.0f / kPointCount);
    record.setDiskQuota(quota);
    QByteArray bytes;
    if (Vtl15CssR26msIdentificationFile_Entire(&record).serialize(bytes) != Status_Ok)
        return QByteArray();
    return bytes;
}

bool SimR26Card::generate(const QString& folder, const SimR35Identity& identity, quint32 seed,
                          const QList<SimCard::File>& recordings, const QByteArray& identityKey)
{
    if (!SimCard::generate(folder, identity, seed, recordings))
        return false;
    if (identityKey.isEmpty())
        return true;
    const QByteArray coded = SimAesEncoder(identityKey).encrypt(identificationBytes(identity));
    if (coded.isEmpty()) {
        qWarning("unable to code the identification file");
        return false;
    }
    return writeFile(QDir(folder).filePath(Vtl15CmgR26DirTreeLayout().identityFileName()), coded);
}

} // namespace Vtl
