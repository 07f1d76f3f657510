#pragma once

#include "Vtl15CmsR26MeasurementPoint.h"
#include "Vtl15IsxR26Serializer.h"

#include <QtCore/QByteArray>

namespace Vtl15 {

// XML codec of one R26 measurement point: element "MeasurementPoint" with the scalar settings as
// attributes and 46 children (clamps, transducers, registration periods, EN 50160, voltage,
// current, the limits, harmonics and harmonics groups). Children are told apart by tag and by
// their position among the elements of that tag, so their order is part of the format.
class Vtl15CsxR26msMeasurementPoint final : public Vtl15IsxR26Serializer
{
public:
    // point must outlive the codec; parent may be null.
    explicit Vtl15CsxR26msMeasurementPoint(Vtl15CmsR26MeasurementPoint* point,
                                           QDomElement* parent = nullptr);
    ~Vtl15CsxR26msMeasurementPoint() override;

    QString tagName() const override;
    // Reads the whole point into a copy and stores it only when every child was there in its
    // expected number and was read; otherwise the point is unchanged and the status says why
    // (Status_ReadError for a count, Status_SizeInvalid for a list of the wrong length).
    // With "En50160Enabled" "TRUE" the averaging time becomes 10 min, as the analyzer records.
    Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    void writeVoltageTransducers(QDomElement& element) const;
    void writeCurrentTransducers(QDomElement& element) const;
    static Status readVoltageTransducers(const QByteArray& text, Vtl15CmsR26MeasurementPoint* read);
    static Status readCurrentTransducers(const QByteArray& text, Vtl15CmsR26MeasurementPoint* read);

    Vtl15CmsR26MeasurementPoint* m_point = nullptr;
};

} // namespace Vtl15
