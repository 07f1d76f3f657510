#pragma once

#include "Vtl15IsxElementSerializer.h"

namespace Vtl15 {

class Vtl15CpsMeasurementPoint;
class Vtl15IsxpsAnalyzerModels;

// Codec of "MeasurementPoint" in an analyzer configuration file: one point's seven sections, the
// general section first because it decides what the others may hold.
class Vtl15CsxpsMeasurementPoint final : public Vtl15IsxElementSerializer
{
public:
    // models finds the installed analyzer models (not owned; null: none is installed).
    Vtl15CsxpsMeasurementPoint(Vtl15CpsMeasurementPoint* point,
                               const Vtl15IsxpsAnalyzerModels* models, QDomElement* parent);

    QString tagName() const override;
    // Reads into a copy and takes it over unless a section refuses it (the point then as it was).
    // A missing or repeated section keeps its values while the others are read
    // (Status_PartiallyRead, the warning names it); without exactly one "General" no section is
    // read, as the others depend on it.
    Status readElement(const QDomElement& element) override;

    // The 0-based "index": set by the owner before serialize, read back after deserialize.
    int index() const { return m_index; }
    void setIndex(int index) { m_index = index; }

    // Reads the sections into point itself; used by readElement on its copy and by the file
    // codec, which already works on a copy of the whole document.
    Status readInto(Vtl15CpsMeasurementPoint* point, const QDomElement& element);

protected:
    void writeElement(QDomElement& element) override;

private:
    Vtl15CpsMeasurementPoint* m_point = nullptr;
    const Vtl15IsxpsAnalyzerModels* m_models = nullptr;
    int m_index = 0;
};

} // namespace Vtl15
