#pragma once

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
    static constexpr int kNoAnalyzerType = 18;

    virtual ~Vtl15ImgModuleDescription() = default;

    // The key of the model, such as "OQT-R35".
    virtual QString moduleId() const = 0;
    // The model name, such as "OQT-R35".
    virtual QString name() const = 0;
    virtual int analyzerType() const = 0;
    // Owned by the description; null when the model has none.
    virtual const Vtl15ImgAnalyzerFeatures* analyzerSpecs() const = 0;
    virtual const Vtl15ImgDirTreeLayout* dirTreeSpecs() const = 0;
};

} // namespace Vtl15
