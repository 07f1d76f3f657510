#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace Vtl15 {

// What the code below the model catalogue knows of a model by its name (module name, or the model
// name an archive or an identification record carries): one table for every library that cannot
// ask the catalogue, and the catalogue's own answers agree with it. Built once; any thread.
struct ModelFacts
{
    // A Linux-based meter (OQT-R57, HQZ-R57, DVX-R91, DVX-R91-PS, JMV-R91): one folder per
    // recording on its card, an identification record, no settings file, no live status and no
    // configuration number in the analysis title.
    bool linuxMeter = false;
    // Its identification writes the firmware version as two numbers where the others write "FW"
    // (the Linux meters except DVX-R91-PS).
    bool twoNumberFirmware = false;
    // Its standard recordings hold standard data only (OQT-R18, OQT-R57, HQZ-R57).
    bool standardDataOnly = false;
};

// The facts of a model, found by exact, case-sensitive name; all false for a name without a row.
ModelFacts modelFacts(const QString& modelName);

// The names of the Linux-based meters, in the table's order.
const QStringList& linuxMeterModelNames();
// modelFacts(modelName).linuxMeter.
bool isLinuxMeterModel(const QString& modelName);

} // namespace Vtl15
