#pragma once

#include "Vtl15IsxElementSerializer.h"

namespace Vtl15 {

class Vtl15CpsGeneral;
class Vtl15IsxpsAnalyzerModels;

// Codec of "General" in a measurement point of an analyzer configuration file: the analyzer
// model, mains, nominal values, clamps, averaging, norm and flags, with the transducers and the
// minimum current as children.
class Vtl15CsxpsGeneral final : public Vtl15IsxElementSerializer
{
public:
    // models finds the installed analyzer models (not owned; null: none is installed).
    Vtl15CsxpsGeneral(Vtl15CpsGeneral* general, const Vtl15IsxpsAnalyzerModels* models,
                      QDomElement* parent);

    QString tagName() const override;
    // Refuses, before changing anything, a section whose "analyzer" is absent or names no
    // installed model (Status_NotFound). A number that does not read reads as 0. A transducer
    // or minimum-current child that is missing or repeated keeps its values while the rest is
    // read (Status_PartiallyRead).
    Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    Vtl15CpsGeneral* m_general = nullptr;
    const Vtl15IsxpsAnalyzerModels* m_models = nullptr;
};

} // namespace Vtl15
