#pragma once

#include "Vtl15IsxElementSerializer.h"

namespace Vtl15 {

class Vtl15CpsAggregateOverridable;
class Vtl15IsxpsAnalyzerModels;

// Codec of "Aggregate" in a measurement point of an analyzer configuration file: for each measure
// type a child with the "max", "min", "avg" and "inst" aggregation flags.
class Vtl15CsxpsAggregate final : public Vtl15IsxElementSerializer
{
public:
    // models answers the analyzer model's capabilities (not owned; null: none).
    Vtl15CsxpsAggregate(Vtl15CpsAggregateOverridable* aggregate,
                        const Vtl15IsxpsAnalyzerModels* models, QDomElement* parent);

    QString tagName() const override;
    // A measure type missing from the file keeps its flags (files of earlier versions); one
    // given twice keeps them too while the others are read (Status_PartiallyRead).
    Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    Vtl15CpsAggregateOverridable* m_aggregate = nullptr;
    const Vtl15IsxpsAnalyzerModels* m_models = nullptr;
};

} // namespace Vtl15
