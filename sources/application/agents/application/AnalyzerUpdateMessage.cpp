#include "AnalyzerUpdateMessage.h"

#include "Vtl15CagDialogFactory.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CmgAnalyzerUnit.h"
#include "Vtl15IcgMainModule.h"
#include "Vtl15ImgAnalyzerFeatures.h"
#include "Vtl15ImgModuleDescription.h"

#include <QtCore/QCoreApplication>

namespace Vtl15 {

QString neededFirmware(const Vtl15CmgAnalyzerUnit& unit)
{
    if (!unit.isValid())
        return QString();
    const Vtl15IcgMainModule* module =
        Vtl15CagModuleFactory::instance()->moduleForAnalyzer(unit.medium());
    const Vtl15ImgModuleDescription* description = module ? module->moduleDescription() : nullptr;
    const Vtl15ImgAnalyzerFeatures* features = description ? description->analyzerSpecs() : nullptr;
    if (!features)
        return QString();
    QString highest;
    for (int firmware = 0; firmware < Vtl15ImgAnalyzerFeatures::kFirmwareCount; ++firmware) {
        const QString minimum =
            features->minimumFirmware(Vtl15ImgAnalyzerFeatures::Firmware(firmware));
        if (minimum.isEmpty() || minimum == Vtl15ImgAnalyzerFeatures::neverFirmware())
            continue;
        if (highest.isEmpty() || !Vtl15ImgAnalyzerFeatures::isFirmwareReached(highest, minimum))
            highest = minimum;
    }
    return highest;
}

QString neededFirmwareLine(const Vtl15CmgAnalyzerUnit& unit)
{
    const QString firmware = neededFirmware(unit);
    if (firmware.isEmpty())
        return QString();
    return QCoreApplication::translate("Vtl15::Vtl15CagDialogFactory",
                                       "Firmware %1 or later is needed.")
        .arg(firmware);
}

int showAnalyzerNeedsUpdate()
{
    const QString line = neededFirmwareLine(Vtl15CagUnitsTransfer::instance()->presentUnit());
    return Vtl15CagDialogFactory::exec(Message_AnalyzerNeedsUpdate,
                                       line.isEmpty() ? QStringList() : QStringList{line});
}

} // namespace Vtl15
