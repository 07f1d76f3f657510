#include "UnitAnalyzerQueries.h"

#include "Vtl15CagModuleFactory.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CcgMainModuleUtilities.h"
#include "Vtl15IcgMainModule.h"
#include "Vtl15ImgAnalyzerFeatures.h"
#include "Vtl15ImgModuleDescription.h"

#include <QtCore/QVector>

namespace Vtl15 {

namespace {

const QString kNoFloor = QStringLiteral("0.00");

// The live-mode firmware floors, by module name. Models without a row need none.
struct LiveFirmwareRow
{
    const char* model;
    const char* liveData;
    const char* connected;
};

const LiveFirmwareRow kLiveFirmware[] = {
    {"OQT-R26", "FW1.18", "0.00"}, {"OQT-R26K", "FW1.18", "0.00"}, {"OQT-R26Kx", "FW1.18", "0.00"},
    {"OQT-R18", "0.00", "1.19"},   {"OQT-R18P", "0.00", "1.19"},   {"OQT-R57", "0.00", "1.14"},
    {"HQZ-R57", "0.00", "1.14"},
};

// The leading dot-separated numbers of a version text ("1.31" gives 1, 31; "1.31b" 1, 31);
// empty for a text that does not begin with a digit.
QVector<quint32> leadingNumbers(const QString& text)
{
    QVector<quint32> numbers;
    int i = 0;
    while (i < text.size() && text.at(i).isDigit()) {
        quint64 value = 0;
        while (i < text.size() && text.at(i).isDigit()) {
            value = qMin<quint64>(value * 10 + quint64(text.at(i).digitValue()), 0xffffffffu);
            ++i;
        }
        numbers.append(quint32(value));
        if (i + 1 < text.size() && text.at(i) == QLatin1Char('.') && text.at(i + 1).isDigit())
            ++i;
        else
            break;
    }
    return numbers;
}

// a <= b as version numbers: the empty version is below every other, missing parts count 0.
bool versionNotAbove(const QVector<quint32>& a, const QVector<quint32>& b)
{
    if (a.isEmpty())
        return true;
    if (b.isEmpty())
        return false;
    for (int i = 0; i < qMax(a.size(), b.size()); ++i) {
        const quint32 x = a.value(i, 0);
        const quint32 y = b.value(i, 0);
        if (x != y)
            return x < y;
    }
    return true;
}

bool isLinuxMeter(const Vtl15ImgAnalyzerFeatures* features)
{
    return features && features->isLinuxMeter();
}

} // namespace

const Vtl15ImgAnalyzerFeatures* unitAnalyzerSpecs(const QString& moduleName)
{
    return Vtl15CcgMainModuleUtilities::analyzerSpecs(moduleName);
}

const Vtl15ImgAnalyzerFeatures* unitAnalyzerSpecs(AnalyzerType type)
{
    for (const Vtl15IcgMainModule* module : Vtl15CagModuleFactory::instance()->modules()) {
        const Vtl15ImgModuleDescription* description = module->moduleDescription();
        if (description && description->analyzerType() == type)
            return description->analyzerSpecs();
    }
    return nullptr;
}

AnalyzerType unitAnalyzerType(const QString& moduleName)
{
    return static_cast<AnalyzerType>(Vtl15CcgMainModuleUtilities::analyzerType(moduleName));
}

bool unitAnalyzerSpecsQuery(const QString& moduleName)
{
    return isLinuxMeter(unitAnalyzerSpecs(moduleName));
}

bool unitAnalyzerSpecsQuery(AnalyzerType type)
{
    return isLinuxMeter(unitAnalyzerSpecs(type));
}

bool presentUnitAnalyzerSpecsQuery()
{
    return unitAnalyzerSpecsQuery(
        Vtl15CagUnitsTransfer::instance()->presentUnit().medium().module());
}

bool presentUnitFirmwareReaches(int feature)
{
    const Vtl15CmgAnalyzerUnit unit = Vtl15CagUnitsTransfer::instance()->presentUnit();
    if (!unit.medium().isValid() || unit.code().toString().isEmpty())
        return false;
    const Vtl15ImgAnalyzerFeatures* specs = unitAnalyzerSpecs(unit.medium().module());
    if (specs == nullptr)
        return false;
    const QString version = unit.medium().firmwareVersion();
    return Vtl15ImgAnalyzerFeatures::isFirmwareReached(
        version.isNull() ? unit.medium().firmware() : version,
        specs->minimumFirmware(Vtl15ImgAnalyzerFeatures::Firmware(feature)));
}

bool presentUnitHasHarmonicAnglesFirmware()
{
    const Vtl15CmgAnalyzerUnit unit = Vtl15CagUnitsTransfer::instance()->presentUnit();
    if (!unit.medium().isValid() || unit.code().toString().isEmpty())
        return false;
    const Vtl15ImgAnalyzerFeatures* specs = unitAnalyzerSpecs(unit.medium().module());
    if (specs == nullptr)
        return false;
    const QString version = unit.medium().firmwareVersion();
    const QString firmware = version.isNull() ? unit.medium().firmware() : version;
    const QString minimum =
        specs->minimumFirmware(Vtl15ImgAnalyzerFeatures::Firmware_ExtendedLiveHarmonics);
    return versionNotAbove(leadingNumbers(minimum.trimmed()), leadingNumbers(firmware.trimmed()));
}

LiveModeFirmware liveModeFirmware(const QString& moduleName)
{
    for (const LiveFirmwareRow& row : kLiveFirmware) {
        if (moduleName == QLatin1String(row.model))
            return {QString::fromLatin1(row.liveData), QString::fromLatin1(row.connected)};
    }
    return {kNoFloor, kNoFloor};
}

} // namespace Vtl15
