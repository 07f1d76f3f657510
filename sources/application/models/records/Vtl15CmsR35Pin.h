#pragma once

#include "Vtl15ImsR35.h"

#include <QtCore/QMetaType>
#include <QtCore/QtGlobal>

class QDebug;

namespace Vtl15 {

// The numeric access code (PIN) that an R35-family analyzer accepts.
class Vtl15CmsR35Pin : public Vtl15ImsR35
{
public:
    Vtl15CmsR35Pin() = default;
    explicit Vtl15CmsR35Pin(quint16 code)
        : m_code(code)
    {
    }
    Vtl15CmsR35Pin(const Vtl15CmsR35Pin&) = default;
    Vtl15CmsR35Pin& operator=(const Vtl15CmsR35Pin&) = default;
    ~Vtl15CmsR35Pin() override;

    quint16 code() const { return m_code; }
    void setCode(quint16 code) { m_code = code; }

    friend bool operator==(const Vtl15CmsR35Pin& a, const Vtl15CmsR35Pin& b)
    {
        return a.m_code == b.m_code;
    }
    friend bool operator!=(const Vtl15CmsR35Pin& a, const Vtl15CmsR35Pin& b) { return !(a == b); }

private:
    quint16 m_code = 0;
};

// Prints the class name and a masked code: the PIN itself never reaches the log.
QDebug operator<<(QDebug debug, const Vtl15CmsR35Pin& record);

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Vtl15CmsR35Pin)
