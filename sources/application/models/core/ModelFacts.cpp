/*
 * Answers questions about a model from one table of rows, each pairing a name with its facts. The
 * single lookup and the list of Linux meters both read that table, so a model added there reaches
 * both.
 */
#include "ModelFacts.h"

#include "LinuxMeterModelNames.h"
#include "Vtl15CmgHQZR57ModuleId.h"
#include "Vtl15CmgR18ModuleId.h"

#include <QtCore/QList>
#include <QtCore/QPair>

namespace Vtl15 {

namespace {

using FactsRow = QPair<QString, ModelFacts>;

// One row per model with a fact; a model without a row has none. Columns: Linux meter, firmware
// as two numbers, standard data only.
const QList<FactsRow>& factsTable()
{
    // Built on first use, since the names come from functions. The row order is also the order
    // linuxMeterModelNames() returns.
    static const QList<FactsRow> kRows = QList<FactsRow>()
        << FactsRow(Vtl15CmgR18ModuleId::name(), ModelFacts{false, false, true})
        << FactsRow(modelNameOqtR57(), ModelFacts{true, true, true})
        << FactsRow(Vtl15CmgHQZR57ModuleId::name(), ModelFacts{true, true, true})
        << FactsRow(modelNameDvxR91(), ModelFacts{true, true, false})
        << FactsRow(modelNameDvxR91ps(), ModelFacts{true, false, false})
        << FactsRow(modelNameJmvR91(), ModelFacts{true, true, false});
    return kRows;
}

} // namespace

ModelFacts modelFacts(const QString& modelName)
{
    for (const FactsRow& row : factsTable()) {
        if (row.first == modelName)
            return row.second;
    }
    // Without a row the member defaults apply, so an unknown or empty name counts as no Linux
    // meter.
    return ModelFacts();
}

const QStringList& linuxMeterModelNames()
{
    // Filtered once from the table: the R18 row drops out and five names remain.
    static const QStringList kNames = [] {
        QStringList names;
        for (const FactsRow& row : factsTable()) {
            if (row.second.linuxMeter)
                names << row.first;
        }
        return names;
    }();
    return kNames;
}

bool isLinuxMeterModel(const QString& modelName)
{
    return modelFacts(modelName).linuxMeter;
}

} // namespace Vtl15
