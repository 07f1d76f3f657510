#pragma once

#include "Vtl15Action.h"
#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15Ims.h"

#include <QtCore/QMetaType>

namespace Vtl15 {

// The recording action requested for one measurement point of an R26 analyzer.
class Vtl15CmsR26RegistrationEnable : public Vtl15Ims
{
public:
    static constexpr int kHighestAction = 3;

    Vtl15CmsR26RegistrationEnable() = default;
    Vtl15CmsR26RegistrationEnable(const Vtl15CmsR26RegistrationEnable&) = default;
    Vtl15CmsR26RegistrationEnable& operator=(const Vtl15CmsR26RegistrationEnable&) = default;
    ~Vtl15CmsR26RegistrationEnable() override;

    Vtl15CmgMeasurementPointNumber pointNumber() const { return m_pointNumber; }
    // Copies index, number and name.
    void setPointNumber(const Vtl15CmgMeasurementPointNumber& pointNumber)
    {
        m_pointNumber = pointNumber;
    }
    int action() const { return m_action; }
    // Stores 0 to 3 and answers true; another value logs "value not handled in switch:", keeps
    // the action and answers false.
    bool setAction(int action);

    friend bool operator==(const Vtl15CmsR26RegistrationEnable& a,
                           const Vtl15CmsR26RegistrationEnable& b)
    {
        return a.m_pointNumber == b.m_pointNumber && a.m_action == b.m_action;
    }
    friend bool operator!=(const Vtl15CmsR26RegistrationEnable& a,
                           const Vtl15CmsR26RegistrationEnable& b)
    {
        return !(a == b);
    }

private:
    Vtl15CmgMeasurementPointNumber m_pointNumber;
    int m_action = Action_ChangePoint;
};

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Vtl15CmsR26RegistrationEnable)
