#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace Vtl {
namespace wizards {

// One predefined recording of the wizard: its display name and the built-in settings file.
struct PresetScenario
{
    QString name;
    // ":/settings/<model>/<model>_<key>_3phase_Wye[_global].settings".
    QString resourcePath;
};

// The five scenarios of one analyzer model in one regional set.
struct PresetScenarioEntry
{
    QList<PresetScenario> scenarios;
    // The model's module-description name, as the wizard's analyzer page shows it.
    QString modelName;
    // 1 for the United States set, 0 for the "_global" set of all other countries.
    int unitedStates = 0;
};

// The predefined recordings the wizard's preset page offers: per analyzer model and regional
// set its five scenarios, and the default five (the United States set of the OQT-R43) for a
// model without any. A value built on demand; a built-in file that is missing is told and left
// out, never fatal.
class PresetScenarioTable
{
public:
    static constexpr int kScenarioCount = 5;

    static PresetScenarioTable build();
    // 1 when the default locale's country is the United States, else 0.
    static int regionalFlag();

    bool hasScenarios(const QString& modelName, int unitedStates) const;
    // The first entry's scenarios for the model and set; empty without one.
    QList<PresetScenario> scenarios(const QString& modelName, int unitedStates) const;
    QList<PresetScenario> defaultScenarios() const { return m_defaultScenarios; }
    QStringList scenarioNames() const { return m_scenarioNames; }
    QList<PresetScenarioEntry> entries() const { return m_entries; }

private:
    QStringList m_scenarioNames;
    QList<PresetScenarioEntry> m_entries;
    QList<PresetScenario> m_defaultScenarios;
};

} // namespace wizards
} // namespace Vtl
