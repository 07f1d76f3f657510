#pragma once

#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15CmsR26MeasurementPoint.h"
#include "Vtl15Ims.h"

#include <QtCore/QMetaType>

namespace Vtl15 {

// The settings of one R26 measurement point together with the number of the point they belong to.
class Vtl15CmsR26MeasurementPointNumbered : public Vtl15Ims
{
public:
    Vtl15CmsR26MeasurementPointNumbered() = default;
    Vtl15CmsR26MeasurementPointNumbered(const Vtl15CmsR26MeasurementPointNumbered&) = default;
    Vtl15CmsR26MeasurementPointNumbered&
    operator=(const Vtl15CmsR26MeasurementPointNumbered&) = default;
    ~Vtl15CmsR26MeasurementPointNumbered() override;

    Vtl15CmgMeasurementPointNumber pointNumber() const { return m_pointNumber; }
    // Copies index, number and name.
    void setPointNumber(const Vtl15CmgMeasurementPointNumber& pointNumber)
    {
        m_pointNumber = pointNumber;
    }
    Vtl15CmsR26MeasurementPoint measurementPoint() const { return m_measurementPoint; }
    void setMeasurementPoint(const Vtl15CmsR26MeasurementPoint& point)
    {
        m_measurementPoint = point;
    }

    // Compares the point index and the point's settings.
    friend bool operator==(const Vtl15CmsR26MeasurementPointNumbered& a,
                           const Vtl15CmsR26MeasurementPointNumbered& b)
    {
        return a.m_pointNumber.index() == b.m_pointNumber.index()
            && a.m_measurementPoint == b.m_measurementPoint;
    }
    friend bool operator!=(const Vtl15CmsR26MeasurementPointNumbered& a,
                           const Vtl15CmsR26MeasurementPointNumbered& b)
    {
        return !(a == b);
    }

private:
    Vtl15CmgMeasurementPointNumber m_pointNumber;
    Vtl15CmsR26MeasurementPoint m_measurementPoint;
};

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Vtl15CmsR26MeasurementPointNumbered)
