#pragma once

#include "Vtl15ImsR35.h"

#include <QtCore/QString>

class QDebug;

namespace Vtl15 {

// The password of the GSM modem's access point name.
class Vtl15CmsR35ApnPassword : public Vtl15ImsR35
{
public:
    Vtl15CmsR35ApnPassword() = default;
    Vtl15CmsR35ApnPassword(const Vtl15CmsR35ApnPassword&) = default;
    Vtl15CmsR35ApnPassword& operator=(const Vtl15CmsR35ApnPassword&) = default;
    ~Vtl15CmsR35ApnPassword() override;

    const QString& password() const { return m_password; }
    void setPassword(const QString& value) { m_password = value; }

    friend bool operator==(const Vtl15CmsR35ApnPassword& a, const Vtl15CmsR35ApnPassword& b)
    {
        return a.m_password == b.m_password;
    }
    friend bool operator!=(const Vtl15CmsR35ApnPassword& a, const Vtl15CmsR35ApnPassword& b)
    {
        return !(a == b);
    }

private:
    QString m_password;
};

// The password prints as "****": it never reaches the log.
QDebug operator<<(QDebug debug, const Vtl15CmsR35ApnPassword& record);

} // namespace Vtl15
