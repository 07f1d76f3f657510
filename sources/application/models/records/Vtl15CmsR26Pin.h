#pragma once

#include "Vtl15Ims.h"

#include <QtCore/QMetaType>
#include <QtCore/QtGlobal>

class QDebug;

namespace Vtl15 {

// A three-digit protection code of an R26 analyzer (its access code or its keyboard code),
// 0 to 999.
class Vtl15CmsR26Pin : public Vtl15Ims
{
public:
    static constexpr quint16 kMaximumCode = 999;

    Vtl15CmsR26Pin() = default;
    Vtl15CmsR26Pin(const Vtl15CmsR26Pin&) = default;
    Vtl15CmsR26Pin& operator=(const Vtl15CmsR26Pin&) = default;
    ~Vtl15CmsR26Pin() override;

    quint16 code() const { return m_code; }
    // Stores 0 to 999 and answers true. Any other value (negative, above 999, or a wide number
    // that a 16-bit code would silently wrap, such as 65541) is refused with the warning
    // "bad argument:"; the code stays and the answer is false. The refused value is not logged.
    bool setCode(qint64 code);

    friend bool operator==(const Vtl15CmsR26Pin& a, const Vtl15CmsR26Pin& b)
    {
        return a.m_code == b.m_code;
    }
    friend bool operator!=(const Vtl15CmsR26Pin& a, const Vtl15CmsR26Pin& b) { return !(a == b); }

private:
    quint16 m_code = 0;
};

// Prints the class name and a masked code: the code itself never reaches the log.
QDebug operator<<(QDebug debug, const Vtl15CmsR26Pin& record);

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Vtl15CmsR26Pin)
