/*
 * Brings the list of registered devices in line with the modules the factory offers.
 * addMissingSimulators drives the rest: it takes out the legacy entry, whose serial it derives
 * from the R35 rule, then walks the modules and hands each unregistered simulator to addSimulator.
 * No state is kept between calls; the list passed in is both what is tested and what is changed.
 */
#include "Vtl15CagSimulatorsAdding.h"

#include "ModelRoles.h"
#include "ModuleNames.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CagRegisteredDevices.h"
#include "Vtl15CmdFake.h"
#include "Vtl15CmgAnalyzerAdditionalInfo.h"
#include "Vtl15CmgAnalyzerUnit.h"

#include <QtCore/QDate>
#include <QtCore/QRegularExpression>
#include <QtNetwork/QHostAddress>

namespace Vtl15 {

namespace {

// Matched together with a serial, so a unit of this module under another serial stays registered.
const QString kLegacySimulatorModule = QStringLiteral("OQT-R18P");
const QString kR35Module = QStringLiteral("OQT-R35");

} // namespace

QString Vtl15CagSimulatorsAdding::simulatorSerial(const QString& serialPattern, int serialLength)
{
    QString prefix = serialPattern;
    // Each part of the expression may be empty, so it strips digits, dashes and brackets wherever
    // they stand. For example, "AB[0-9]" with length 6 leaves "AB", which is padded to "AB0000".
    prefix.remove(QRegularExpression(QStringLiteral("[0-9]*-*\\[*\\]*")));
    // leftJustified by default returns a longer text uncut, so the prefix is shortened first.
    if (prefix.size() > serialLength)
        prefix.truncate(serialLength);
    return prefix.leftJustified(serialLength, QLatin1Char('0'));
}

void Vtl15CagSimulatorsAdding::removeLegacySimulator(Vtl15CagRegisteredDevices& devices,
                                                     const QString& legacySerial)
{
    const int index = devices.indexOf(kLegacySimulatorModule, legacySerial);
    if (index >= 0)
        devices.removeAt(index);
}

// Does not check that the module is a simulator or that it is unregistered; addMissingSimulators
// tests both before calling.
void Vtl15CagSimulatorsAdding::addSimulator(Vtl15CagRegisteredDevices& devices,
                                            Vtl15IcgMainModule* module)
{
    const QString moduleId = moduleIdOf(module);
    const ModelRoles roles = modelRoles(moduleId);
    const Vtl15CmdFake descriptor(
        modelNameOf(module), simulatorSerial(roles.serialPattern, roles.serialLength), moduleId);
    Vtl15CmgAnalyzerAdditionalInfo info;
    info.setItem(QStringLiteral("ip"), QHostAddress(QHostAddress::LocalHost).toString(), false);
    info.setItem(QStringLiteral("port"), QString::number(kSimulatorPort), false);
    const Vtl15CmgAnalyzerUnit unit(descriptor, QVariant(simulatorCode()),
                                    Vtl15CmtDateTime::fromQDate(QDate::currentDate()), true, 1,
                                    true, tr("Simulator"), info);
    devices.add(unit);
}

void Vtl15CagSimulatorsAdding::addMissingSimulators(Vtl15CagRegisteredDevices& devices)
{
    // Without the R35 serial rule the legacy serial is unknown and nothing is taken away.
    const ModelRoles r35 = modelRoles(kR35Module);
    // Done before the loop, so that containsModule judges the list without the legacy entry.
    if (!r35.serialPattern.isEmpty())
        removeLegacySimulator(devices, simulatorSerial(r35.serialPattern, r35.serialLength));
    for (Vtl15IcgMainModule* module : Vtl15CagModuleFactory::instance()->modules()) {
        const QString moduleId = moduleIdOf(module);
        if (!modelRoles(moduleId).simulator || devices.containsModule(moduleId))
            continue;
        addSimulator(devices, module);
    }
}

} // namespace Vtl15
