#pragma once

#include "Vtl15IsxElementSerializer.h"

namespace Vtl15 {

class Vtl15CpsEventOverridable;
class Vtl15IsxpsAnalyzerModels;

// Codec of "Event" in a measurement point of an analyzer configuration file: for each measure
// type that raises events a child with its "checked" flag and its thresholds (per order for
// harmonics and interharmonics).
class Vtl15CsxpsEvent final : public Vtl15IsxElementSerializer
{
public:
    // models answers the analyzer model's capabilities (not owned; null: none).
    Vtl15CsxpsEvent(Vtl15CpsEventOverridable* event, const Vtl15IsxpsAnalyzerModels* models,
                    QDomElement* parent);

    QString tagName() const override;
    // A measure type missing from the file keeps its settings (files of earlier versions); one
    // given twice keeps them too while the others are read (Status_PartiallyRead). A number that
    // does not read reads as 0. A threshold list shorter than the orders keeps that measure's
    // thresholds ("incorrect vector size").
    Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    Vtl15CpsEventOverridable* m_event = nullptr;
    const Vtl15IsxpsAnalyzerModels* m_models = nullptr;
};

} // namespace Vtl15
