/*
 * Builds an analyzer's card folder from an identity, a seed and a list of recordings. generate
 * writes the log, then each point's configuration and norm, then the recordings, and the coded
 * identification file last, only when everything before it succeeded. versionOf supplies the
 * identity record that identificationBytes embeds, and configurationBytes supplies each point's
 * record with its checksum.
 */
#include "SimR26Card.h"

#include "SimAesEncoder.h"
#include "SimFiles.h"
#include "SimNormFile.h"
#include "Vtl15CmgR26CrcCalculator.h"
#include "Vtl15CmgR26DirTreeLayout.h"
#include "Vtl15CmsR26IdentificationFile.h"
#include "Vtl15CmsR26MeasurementPointNumbered.h"
#include "Vtl15CssR26msIdentificationFile_Entire.h"
#include "Vtl15CssR26msMeasurementPointNumbered_Entire.h"

#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>

namespace Vtl {

using namespace Vtl15;

namespace {

// Divides the disk quota: each point gets 100 / 4 = 25 percent. generate takes its points from the
// layout instead.
constexpr int kPointCount = 4;

// "a" becomes the three characters of the hardware version.
QString padded(const QString& text, int width)
{
    // Cuts longer text and fills shorter text with zeros on the right: at width 3, "a" gives "a00"
    // and "abcd" gives "abc".
    return text.left(width).leftJustified(width, QLatin1Char('0'));
}

// "1.30" becomes "FW1.30", the six characters the R26 family reports its firmware in.
QString firmwareText(const QString& version)
{
    // A version that already has the prefix does not get a second one. "1.3" becomes "FW1.3" and
    // then, filled to six characters, "FW1.30".
    const QString prefix = QStringLiteral("FW");
    return padded(version.startsWith(prefix) ? version : prefix + version,
                  Vtl15CmsR26Version::kFirmwareVersionCharacters);
}

} // namespace

Vtl15CmsR26Version SimR26Card::versionOf(const SimR35Identity& identity)
{
    Vtl15CmsR26Version version;
    // Filled with spaces up to the shortest length; unlike the padded fields below, a longer name
    // is not cut here.
    version.setMeterName(
        identity.model.leftJustified(Vtl15CmsR26Version::kShortestMeterNameCharacters));
    version.setFirmwareVersion(firmwareText(identity.firmware()));
    version.setHardwareVersion(
        padded(identity.hardware(), Vtl15CmsR26Version::kHardwareVersionCharacters));
    // toUInt gives 0 for text that is not a decimal number.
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
    // 4096 bytes times 262144 blocks make a card of 1 GiB.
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

QByteArray SimR26Card::configurationBytes(int index, const Vtl15CmsR26MeasurementPoint& point)
{
    Vtl15CmsR26MeasurementPointNumbered record;
    record.setPointNumber(Vtl15CmgMeasurementPointNumber(index));
    record.setMeasurementPoint(point);
    QByteArray bytes;
    if (Vtl15CssR26msMeasurementPointNumbered_Entire(&record).serialize(bytes) != Status_Ok) {
        qWarning("unable to build the point configuration");
        return QByteArray();
    }
    // The checksum covers the serialized record alone and follows it directly.
    return bytes + Vtl15CmgR26CrcCalculator().calculate(bytes);
}

bool SimR26Card::generate(const QString& folder, const SimR35Identity& identity, quint32 seed,
                          const QList<SimCard::File>& recordings, const QByteArray& identityKey)
{
    const QDir root(folder);
    const Vtl15CmgR26DirTreeLayout layout;
    bool ok = writeSimFile(root.filePath(layout.logFileName()),
                           SimCard::logBytes(identity, seed, layout.measurementPoints()));
    // Without a norm the result is false, yet the loop below still runs.
    const QByteArray norm = SimNormFile::payload();
    if (norm.isEmpty())
        ok = false;
    for (const Vtl15CmgMeasurementPointNumber& point : layout.measurementPoints()) {
        const QDir pointFolder(root.filePath(layout.pointFolder(point)));
        // The analyzer's factory settings of the point (its 230 V nominal voltage among them).
        Vtl15CmsR26MeasurementPoint factory;
        factory.setDefaults(point);
        const QByteArray configuration = configurationBytes(point.index(), factory);
        // A refused record ends the run at once, whereas a failed write only clears ok.
        if (configuration.isEmpty())
            return false;
        // The call stands left of && so that the file is written even after an earlier failure.
        ok = writeSimFile(pointFolder.filePath(layout.pointDataFileName(point)), configuration)
            && ok;
        // The norm downloader reads each point's norm from its folder on the R26 cards too.
        ok = writeSimFile(pointFolder.filePath(Vtl15ImgDirTreeLayout::normConfigFileName()), norm)
            && ok;
    }
    ok = SimCard::writeRecordings(folder, seed, recordings) && ok;
    if (!ok)
        return false;
    if (identityKey.isEmpty())
        return true;
    const QByteArray coded = SimAesEncoder(identityKey).encrypt(identificationBytes(identity));
    // Checked before writing, so that a failed coding does not leave an empty identification file.
    if (coded.isEmpty()) {
        qWarning("unable to code the identification file");
        return false;
    }
    return writeSimFile(root.filePath(layout.identityFileName()), coded);
}

} // namespace Vtl
