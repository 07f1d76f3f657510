#pragma once

#include "Vtl15AnalyzerType.h"

#include <QtCore/QString>

namespace Vtl15 {

class Vtl15ImgAnalyzerFeatures;
class Vtl15ImgDirTreeLayout;

// A model's identity as the link side needs it: the module name by which every part finds the
// model, the model name the stores and transports log, the analyzer type, what the model can do and
// the card layout. The module descriptions of the models add pictures and family names.
class Vtl15ImgModuleDescription
{
public:
    // The analyzer type that stands for no known analyzer.
    static constexpr int kNoAnalyzerType = AnalyzerType_Unknown;

    virtual ~Vtl15ImgModuleDescription() = default;

    // The key of the model, such as "OQT-R35".
    virtual QString moduleId() const = 0;
    // Resource path of the device picture; empty where the model has none.
    virtual QString picture() const { return QString(); }
    // Resource path of the connection diagram of a mains system (Mains code 1 to 12) at a nominal
    // frequency code (2 is DC); a null string when the model has no picture for it.
    virtual QString mainsPicture(quint8 mains, quint8 frequency) const
    {
        Q_UNUSED(mains)
        Q_UNUSED(frequency)
        return QString();
    }
    // The model name, such as "OQT-R35".
    virtual QString name() const = 0;
    // Lower-case key and display name of the model family ("oqtR35", "OQT-R35").
    virtual QString familyKey() const { return QString(); }
    virtual QString familyName() const { return name(); }
    virtual int analyzerType() const = 0;
    // Owned by the description; null when the model has none.
    virtual const Vtl15ImgAnalyzerFeatures* analyzerSpecs() const = 0;
    virtual const Vtl15ImgDirTreeLayout* dirTreeSpecs() const = 0;
};

} // namespace Vtl15
