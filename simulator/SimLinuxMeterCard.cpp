#include "SimLinuxMeterCard.h"

#include "SimAesEncoder.h"
#include "SimFiles.h"

#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtCore/QStringList>

namespace Vtl {

namespace {

constexpr int kNameOffset = 2;
constexpr int kNameBytes = 7;
constexpr int kVariantOffset = 9;
constexpr int kFirmwareMarkerOffset = 10;
constexpr int kHardwareMarkerOffset = 16;
constexpr int kHardwareVersionOffset = 18;
constexpr int kSerialOffset = 19;
constexpr int kSerialBytes = 6;
constexpr int kMajorOffset = 29;
constexpr int kMinorOffset = 30;

// A meter whose name ends with this is its family's power-supply variant: the block holds the
// family name and the variant letter.
const char* const kPowerSupplySuffix = "-PS";
const char kPowerSupplyVariant = 'P';

// The folder of the recordings and the identification file in it.
const char* const kIdentificationPath = "REG/ID.OQT";

void put(QByteArray& block, int offset, const QByteArray& text, int size)
{
    const QByteArray cut = text.left(size);
    block.replace(offset, cut.size(), cut);
}

} // namespace

QByteArray SimLinuxMeterCard::identityBlock(const SimR35Identity& identity)
{
    QByteArray block(kIdentityBlockBytes, '\0');
    QByteArray name = identity.model.toLatin1();
    if (name.endsWith(kPowerSupplySuffix)) {
        name.chop(int(qstrlen(kPowerSupplySuffix)));
        block[kVariantOffset] = kPowerSupplyVariant;
    }
    put(block, kNameOffset, name, kNameBytes);
    put(block, kFirmwareMarkerOffset, QByteArrayLiteral("FW"), 2);
    put(block, kHardwareMarkerOffset, QByteArrayLiteral("HW"), 2);
    put(block, kHardwareVersionOffset, identity.hardware().toLatin1(), 1);
    put(block, kSerialOffset, identity.serialNumber.toLatin1(), kSerialBytes);
    const QStringList version = identity.firmware().split(QLatin1Char('.'));
    block[kMajorOffset] = char(version.value(0).toUInt());
    block[kMinorOffset] = char(version.value(1).toUInt());
    return block;
}

bool SimLinuxMeterCard::generate(const QString& folder, const SimR35Identity& identity,
                                 const QByteArray& identityKey)
{
    const QByteArray coded = SimAesEncoder(identityKey).encrypt(identityBlock(identity));
    if (coded.isEmpty()) {
        qWarning("unable to code the identification file");
        return false;
    }
    const QString path = QDir(folder).filePath(QString::fromLatin1(kIdentificationPath));
    return writeSimFile(path, coded);
}

} // namespace Vtl
