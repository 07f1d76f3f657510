/*
 * Gives the file and folder names, and the patterns to recognise them, for the card of a
 * Linux-based meter. Names of one recording are built from the point's number through
 * folderNumber(), so that its folder, configuration file and further files carry the same digits.
 * The log names are virtual, and a model with other names overrides just those. The patterns are
 * static and need no layout object.
 */
#include "LinuxMeterFileLayoutSDCard.h"

namespace Vtl {

namespace {

// Must agree with the {6} in recordingFolderPattern() and recordingConfigurationPattern(), or the
// names built here would no longer match them.
constexpr int kFolderNumberDigits = 6;

} // namespace

QString LinuxMeterFileLayoutSDCard::identityFileName() const
{
    static const QString kName = QStringLiteral("ID.OQT");
    return kName;
}

QString LinuxMeterFileLayoutSDCard::pointIdentityFileName() const
{
    static const QString kName = QStringLiteral("ID.OQT");
    return kName;
}

QString LinuxMeterFileLayoutSDCard::logFileName() const
{
    static const QString kName = QStringLiteral("LOGFILE.LOG");
    return kName;
}

QString LinuxMeterFileLayoutSDCard::pointLogFileName() const
{
    static const QString kName = QStringLiteral("LOGFILER.LOG");
    return kName;
}

const QList<Vtl15::Vtl15CmgMeasurementPointNumber>&
LinuxMeterFileLayoutSDCard::measurementPoints() const
{
    // The list is static because the caller gets a reference, which has to outlive the call; its
    // single entry is point number 0.
    static const QList<Vtl15::Vtl15CmgMeasurementPointNumber> kPoints{
        Vtl15::Vtl15CmgMeasurementPointNumber(0)};
    return kPoints;
}

QString
LinuxMeterFileLayoutSDCard::pointFolder(const Vtl15::Vtl15CmgMeasurementPointNumber& point) const
{
    // Point 42 gives "RG000042", without the "REG/" prefix, which pointFolderPrefix() returns
    // separately.
    return QStringLiteral("RG%1").arg(folderNumber(point.number()));
}

QString LinuxMeterFileLayoutSDCard::pointDataFileName(
    const Vtl15::Vtl15CmgMeasurementPointNumber& point) const
{
    return QStringLiteral("RG%1.PQC").arg(folderNumber(point.number()));
}

QString LinuxMeterFileLayoutSDCard::pointFolderPrefix() const
{
    static const QString kPrefix = QStringLiteral("REG/");
    return kPrefix;
}

QStringList
LinuxMeterFileLayoutSDCard::pointFileNames(const Vtl15::Vtl15CmgMeasurementPointNumber& point) const
{
    // The log name comes from the virtual call, so a derived layout's own name appears in this
    // list without overriding it.
    return {pointLogFileName(), pointIdentityFileName(),
            QStringLiteral("RG%1.QVR").arg(folderNumber(point.number()))};
}

QStringList LinuxMeterFileLayoutSDCard::pointFolderFileNames() const
{
    static const QStringList kNames{QStringLiteral("INFO.TXT")};
    return kNames;
}

QString LinuxMeterFileLayoutSDCard::recordingFolderPattern()
{
    static const QString kPattern = QStringLiteral("^RG[0-9]{6}$");
    return kPattern;
}

// The dots of the extensions are escaped so that they match only a dot.
QString LinuxMeterFileLayoutSDCard::recordingConfigurationPattern()
{
    static const QString kPattern = QStringLiteral("^RG[0-9]{6}\\.PQC$");
    return kPattern;
}

QString LinuxMeterFileLayoutSDCard::screenshotPattern()
{
    // Screenshots carry five digits, not the six of recordings; the image and text patterns differ
    // only in the extension, so "SCT00012.PNG" and "SCT00012.TXT" share their stem.
    static const QString kPattern = QStringLiteral("^SCT[0-9]{5}\\.PNG$");
    return kPattern;
}

QString LinuxMeterFileLayoutSDCard::screenshotTextPattern()
{
    static const QString kPattern = QStringLiteral("^SCT[0-9]{5}\\.TXT$");
    return kPattern;
}

QString LinuxMeterFileLayoutSDCard::screenshotFolder()
{
    static const QString kFolder = QStringLiteral("SCREENS/");
    return kFolder;
}

// Cut to its last six digits, a larger number would name the folder of another recording
// (1234567 that of 234567); written whole it names a folder that no recording has.
QString LinuxMeterFileLayoutSDCard::folderNumber(int number)
{
    // The width is a minimum: 42 is padded to "000042", while 1234567 keeps its seven digits and
    // so fails the six-digit patterns.
    return QStringLiteral("%1").arg(number, kFolderNumberDigits, 10, QLatin1Char('0'));
}

} // namespace Vtl
