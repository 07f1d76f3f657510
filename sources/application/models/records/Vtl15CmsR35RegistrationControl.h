#pragma once

#include "Vtl15ImsR35.h"

#include "Vtl15CmgMeasurementPointNumber.h"

#include <QtCore/QMetaType>
#include <QtCore/QtGlobal>

class QDebug;

namespace Vtl15 {

// The recording command sent to an R35-family analyzer: the measurement point it applies to and
// the action's wire code (0 make the point the active one, 1 stop, 2 start the point's recording).
class Vtl15CmsR35RegistrationControl : public Vtl15ImsR35
{
public:
    static constexpr quint8 kChangePointActionCode = 0;

    Vtl15CmsR35RegistrationControl() = default;
    Vtl15CmsR35RegistrationControl(const Vtl15CmsR35RegistrationControl&) = default;
    Vtl15CmsR35RegistrationControl& operator=(const Vtl15CmsR35RegistrationControl&) = default;
    ~Vtl15CmsR35RegistrationControl() override;

    const Vtl15CmgMeasurementPointNumber& point() const { return m_point; }
    void setPoint(const Vtl15CmgMeasurementPointNumber& point) { m_point = point; }
    quint8 action() const { return m_action; }
    void setAction(quint8 action) { m_action = action; }

    // Point index and action.
    friend bool operator==(const Vtl15CmsR35RegistrationControl& a,
                           const Vtl15CmsR35RegistrationControl& b)
    {
        return a.m_point == b.m_point && a.m_action == b.m_action;
    }
    friend bool operator!=(const Vtl15CmsR35RegistrationControl& a,
                           const Vtl15CmsR35RegistrationControl& b)
    {
        return !(a == b);
    }

private:
    Vtl15CmgMeasurementPointNumber m_point;
    quint8 m_action = kChangePointActionCode;
};

// "point:" with the point index, "action:" with the code.
QDebug operator<<(QDebug debug, const Vtl15CmsR35RegistrationControl& record);

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Vtl15CmsR35RegistrationControl)
