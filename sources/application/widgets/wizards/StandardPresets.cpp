/*
 * Holds one table of standard recordings and serves it as two maps keyed by model name, one for
 * the settings file and one for the clamps type. Both maps are built from the same rows on first
 * use, so they have the same keys. Each accessor registers the resources first, so a path taken
 * from the file map can be opened at once.
 */
#include "StandardPresets.h"

// The resources of a static library are registered by name, outside any namespace.
static void initPresetResources()
{
    Q_INIT_RESOURCE(presets);
}

namespace Vtl {
namespace wizards {

namespace {

struct StandardPreset
{
    const char* model;
    const char* file;
    int clampsType;
};

constexpr int kFirstClampModel = 1;
constexpr int kAutomaticClamps = 16;

constexpr StandardPreset kStandardPresets[] = {
    {"OQT-R18", ":/settings/OQT-R18/OQTR18_Standard.settings", kFirstClampModel},
    {"OQT-R26", ":/settings/OQT-R26/OQTR26_Standard.settings", kFirstClampModel},
    {"OQT-R26K", ":/settings/OQT-R26/OQTR26_Standard.settings", kFirstClampModel},
    {"OQT-R26Kx", ":/settings/OQT-R26/OQTR26_Standard.settings", kFirstClampModel},
    {"OQT-R35", ":/settings/OQT-R35/OQTR35_Standard.settings", kAutomaticClamps},
    {"OQT-R35M", ":/settings/OQT-R35/OQTR35_Standard.settings", kAutomaticClamps},
    {"OQT-R35B", ":/settings/OQT-R35/OQTR35_Standard.settings", kAutomaticClamps},
    {"OQT-R43", ":/settings/OQT-R43/OQTR43_Standard.settings", kAutomaticClamps},
    {"OQT-R64", ":/settings/OQT-R64/OQTR64_Standard.settings", kAutomaticClamps},
    {"OQT-R69", ":/settings/OQT-R69/OQTR69_Standard.settings", kAutomaticClamps},
};

} // namespace

void registerPresetResources()
{
    // The initializer of a function-local static runs once, even when several threads arrive
    // together; later calls pass straight through.
    static const bool registered = [] {
        initPresetResources();
        return true;
    }();
    Q_UNUSED(registered);
}

const QMap<QString, QString>& standardPresetFiles()
{
    registerPresetResources();
    // Built once and kept until the program ends, so the returned reference stays valid. Looking
    // up "OQT-R26K" gives the OQTR26_Standard file, for instance.
    static const QMap<QString, QString> files = [] {
        QMap<QString, QString> map;
        for (const StandardPreset& preset : kStandardPresets)
            map.insert(QLatin1String(preset.model), QLatin1String(preset.file));
        return map;
    }();
    return files;
}

const QMap<QString, int>& standardPresetClampsTypes()
{
    registerPresetResources();
    // No row uses 0, so the 0 that QMap::value() returns by default for an unknown model cannot be
    // mistaken for a clamps type.
    static const QMap<QString, int> types = [] {
        QMap<QString, int> map;
        for (const StandardPreset& preset : kStandardPresets)
            map.insert(QLatin1String(preset.model), preset.clampsType);
        return map;
    }();
    return types;
}

} // namespace wizards
} // namespace Vtl
