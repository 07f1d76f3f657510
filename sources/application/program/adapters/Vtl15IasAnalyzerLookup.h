#pragma once

#include <QtCore/QString>

namespace Vtl15 {

class Vtl15IpsAnalyzerCapabilities;

// Finds the capabilities of an installed analyzer model by its module name ("OQT-R35" and the
// like), so that a converter can hand the general section the model its settings are meant for.
// The model catalogue implements it; the converters hold one without owning it.
class Vtl15IasAnalyzerLookup
{
public:
    virtual ~Vtl15IasAnalyzerLookup() = default;

    // The model's capabilities (owned by the catalogue, alive while the program runs); null for a
    // module name that no installed model carries.
    virtual const Vtl15IpsAnalyzerCapabilities* analyzerByName(const QString& moduleName) const = 0;

    // The program's lookup for the converters the analyzer sessions create; null until the
    // models are installed, which registers it once, before any session asks.
    static const Vtl15IasAnalyzerLookup* installed();
    static void setInstalled(const Vtl15IasAnalyzerLookup* lookup);
};

} // namespace Vtl15
