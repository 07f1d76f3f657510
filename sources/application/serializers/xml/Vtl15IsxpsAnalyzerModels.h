#pragma once

#include <QtCore/QString>

namespace Vtl15 {

class Vtl15IpsAnalyzerCapabilities;

// What the analyzer configuration file codecs need of the installed analyzer models: the model
// of a module name and, for a model, its module name and the two capability versions that decide
// which measures a point section holds. The model catalogue implements it; the codecs hold it
// without owning it. A null catalogue means that no model is installed.
class Vtl15IsxpsAnalyzerModels
{
public:
    // Minimum firmware text that means a capability is never available.
    static constexpr const char* kNeverFirmware = "9.99";

    virtual ~Vtl15IsxpsAnalyzerModels() = default;

    // The installed model of a module name ("OQT-R35"); null when none is installed.
    virtual const Vtl15IpsAnalyzerCapabilities* modelByName(const QString& moduleName) const = 0;
    // The module name of an installed model; empty for a model the catalogue does not know.
    virtual QString moduleName(const Vtl15IpsAnalyzerCapabilities* model) const = 0;
    // Lowest firmware ("1.30" style text, "9.99" never) of the quadrant measures and of the
    // power-direction measures.
    virtual QString
    quadrantMeasuresMinimumFirmware(const Vtl15IpsAnalyzerCapabilities* model) const = 0;
    virtual QString
    powerDirectionMinimumFirmware(const Vtl15IpsAnalyzerCapabilities* model) const = 0;

    // A capability counts as supported when its version is a version text other than "9.99".
    static bool isCapabilitySupported(const QString& minimumFirmware);
    // The two capabilities of a model through a catalogue; false without either.
    static bool hasQuadrantMeasures(const Vtl15IsxpsAnalyzerModels* models,
                                    const Vtl15IpsAnalyzerCapabilities* model);
    static bool hasPowerDirectionMeasures(const Vtl15IsxpsAnalyzerModels* models,
                                          const Vtl15IpsAnalyzerCapabilities* model);

    // The program's catalogue for the readers below it (the sessions' default settings); null
    // until the models are installed, which registers it once, before any reader asks.
    static const Vtl15IsxpsAnalyzerModels* installed();
    static void setInstalled(const Vtl15IsxpsAnalyzerModels* models);
};

} // namespace Vtl15
