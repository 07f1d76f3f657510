#pragma once

#include "Vtl15IsxElementSerializer.h"

namespace Vtl15 {

class Vtl15CpsMeasurementPoint;
class Vtl15IsxpsAnalyzerModels;

// Codec of the copied measurement-point settings ("pointSettingsCopy.tmp"): one point's sections,
// written as point 0 of a document of their own and read back into whichever point it is bound to.
class Vtl15CsxCopyOfMeasurementPointSettings final : public Vtl15IsxElementSerializer
{
public:
    // models finds the installed analyzer models, as for the analyzer configuration file (not
    // owned; null: none is installed, so nothing can be read).
    explicit Vtl15CsxCopyOfMeasurementPointSettings(
        Vtl15CpsMeasurementPoint* point, const Vtl15IsxpsAnalyzerModels* models = nullptr);

    QString tagName() const override;
    // Reads the first "MeasurementPoint" below the root, whatever its "index" and whatever the
    // document version, with the point codec's statuses (a point read in part included); without
    // one (Status_ReadError, logged) or when the point codec refuses it, the point is unchanged.
    Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    Vtl15CpsMeasurementPoint* m_point = nullptr;
    const Vtl15IsxpsAnalyzerModels* m_models = nullptr;
    int m_index = 0;
};

} // namespace Vtl15
