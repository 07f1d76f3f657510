/*
 * Builds the list of predefined recordings per analyzer model and regional set, and answers
 * lookups in it. Display names and resource paths come from one fixed scenario list, crossed with
 * the model names and the flags 0 and 1. build() registers the resources, fills the entries and
 * then drops the scenarios whose file is not found. Lookups scan the entries linearly by model
 * name and flag, and return copies.
 */
#include "PresetScenarioTable.h"

#include "StandardPresets.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtCore/QFile>
#include <QtCore/QLocale>
#include <QtCore/QLoggingCategory>

#include <array>

namespace Vtl {
namespace wizards {

namespace {

Q_LOGGING_CATEGORY(lcPresetScenarios, "vtl.widgets.wizards", QtWarningMsg)

const char kContext[] = "Vtl::wizards::PresetScenarioTable";

// One row of the fixed list: the untranslated display name and the part of the file name that
// tells the scenarios apart.
struct Scenario
{
    const char* name;
    const char* fileKey;
};

// The order matters: r18Entry() renames the rows at index 3 and 4 by position, so a row inserted
// or moved here must be matched there.
constexpr std::array<Scenario, PresetScenarioTable::kScenarioCount> kScenarios = {{
    {QT_TRANSLATE_NOOP("Vtl::wizards::PresetScenarioTable", "All Parameters"), "All_parameters"},
    {QT_TRANSLATE_NOOP("Vtl::wizards::PresetScenarioTable", "Data Logging (V, I, Hz, THD)"),
     "Data_logging"},
    {QT_TRANSLATE_NOOP("Vtl::wizards::PresetScenarioTable", "Power Study / Energy Audit"),
     "Energy_audit"},
    {QT_TRANSLATE_NOOP("Vtl::wizards::PresetScenarioTable", "Harmonics to Class A"),
     "Harmonics_study"},
    {QT_TRANSLATE_NOOP("Vtl::wizards::PresetScenarioTable", "Power Quality to Class A"),
     "Power_quality"},
}};

// The R18 measures to class S: the last two scenarios say so.
constexpr std::array<const char*, 2> kR18ClassSNames = {
    QT_TRANSLATE_NOOP("Vtl::wizards::PresetScenarioTable", "Harmonics to Class S"),
    QT_TRANSLATE_NOOP("Vtl::wizards::PresetScenarioTable", "Power Quality to Class S")};

const QString kR18 = QStringLiteral("OQT-R18");
const QString kDefaultModel = QStringLiteral("OQT-R43");
const QStringList kGeneratedModels = {
    QStringLiteral("OQT-R64"),  QStringLiteral("OQT-R69"),   QStringLiteral("OQT-R26"),
    QStringLiteral("OQT-R26K"), QStringLiteral("OQT-R26Kx"), QStringLiteral("OQT-R35"),
    QStringLiteral("OQT-R35B"), QStringLiteral("OQT-R35M"),  QStringLiteral("OQT-R43")};

// Looks the text up at run time. The context has to equal the one in the QT_TRANSLATE_NOOP marks,
// otherwise the lookup finds nothing and the English source text is shown.
QString translated(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

QString suffixOf(int unitedStates)
{
    return unitedStates == 1 ? QString() : QStringLiteral("_global");
}

// For example, OQT-R43 with "Energy_audit" and flag 0 gives
// ":/settings/OQT-R43/OQT-R43_Energy_audit_3phase_Wye_global.settings"; with flag 1 the "_global"
// is absent.
QString resourcePath(const QString& model, const char* fileKey, int unitedStates)
{
    return QStringLiteral(":/settings/%1/%1_%2_3phase_Wye%3.settings")
        .arg(model, QLatin1String(fileKey), suffixOf(unitedStates));
}

QList<PresetScenario> scenariosOf(const QString& model, int unitedStates)
{
    QList<PresetScenario> scenarios;
    for (const Scenario& scenario : kScenarios)
        scenarios.append(
            {translated(scenario.name), resourcePath(model, scenario.fileKey, unitedStates)});
    return scenarios;
}

PresetScenarioEntry r18Entry(int unitedStates)
{
    // Only the two display names differ from the other models; the paths keep the common keys. The
    // fixed indexes hold because all five scenarios are still present: build() removes missing
    // ones later.
    PresetScenarioEntry entry{scenariosOf(kR18, unitedStates), kR18, unitedStates};
    entry.scenarios[3].name = translated(kR18ClassSNames[0]);
    entry.scenarios[4].name = translated(kR18ClassSNames[1]);
    return entry;
}

} // namespace

PresetScenarioTable PresetScenarioTable::build()
{
    // Has to come before the QFile::exists() checks below, which would otherwise not find files
    // whose resources are not yet registered.
    registerPresetResources();
    PresetScenarioTable table;
    for (const Scenario& scenario : kScenarios)
        table.m_scenarioNames.append(translated(scenario.name));
    table.m_entries.append(r18Entry(1));
    table.m_entries.append(r18Entry(0));
    table.m_defaultScenarios = scenariosOf(kDefaultModel, 1);
    // Nine models in two sets add 18 entries to the two of the R18, which is kept out of the model
    // list because of its own names. Each pair of model and flag occurs once, so the order does
    // not affect a lookup.
    for (const int unitedStates : {0, 1}) {
        for (const QString& model : kGeneratedModels)
            table.m_entries.append({scenariosOf(model, unitedStates), model, unitedStates});
    }
    // The files are compiled in; one that is not is a fault of the build, told here. The
    // scenario is left out rather than offered without its settings.
    for (PresetScenarioEntry& entry : table.m_entries) {
        // erase() returns the iterator after the removed scenario, so the loop steps forward
        // itself only when it keeps one.
        for (auto it = entry.scenarios.begin(); it != entry.scenarios.end();) {
            qCDebug(lcPresetScenarios).noquote() << "Verifying file" << it->resourcePath << "...";
            if (QFile::exists(it->resourcePath)) {
                ++it;
                continue;
            }
            qCritical().noquote() << it->resourcePath << "does not exist";
            it = entry.scenarios.erase(it);
        }
    }
    return table;
}

int PresetScenarioTable::regionalFlag()
{
    return QLocale().country() == QLocale::UnitedStates ? 1 : 0;
}

bool PresetScenarioTable::hasScenarios(const QString& modelName, int unitedStates) const
{
    for (const PresetScenarioEntry& entry : m_entries) {
        // Tells that an entry exists, not that it still holds scenarios: build() keeps an entry
        // even if it removed every scenario from it.
        if (entry.modelName == modelName && entry.unitedStates == unitedStates)
            return true;
    }
    return false;
}

QList<PresetScenario> PresetScenarioTable::scenarios(const QString& modelName,
                                                     int unitedStates) const
{
    for (const PresetScenarioEntry& entry : m_entries) {
        if (entry.modelName == modelName && entry.unitedStates == unitedStates)
            return entry.scenarios;
    }
    return {};
}

} // namespace wizards
} // namespace Vtl
