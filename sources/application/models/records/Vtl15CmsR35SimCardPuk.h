#pragma once

#include "Vtl15ImsR35.h"

#include <QtCore/QString>

class QDebug;

namespace Vtl15 {

// The PUK that unlocks an R35-family analyzer's SIM card.
class Vtl15CmsR35SimCardPuk : public Vtl15ImsR35
{
public:
    Vtl15CmsR35SimCardPuk() = default;
    Vtl15CmsR35SimCardPuk(const Vtl15CmsR35SimCardPuk&) = default;
    Vtl15CmsR35SimCardPuk& operator=(const Vtl15CmsR35SimCardPuk&) = default;
    ~Vtl15CmsR35SimCardPuk() override;

    const QString& puk() const { return m_puk; }
    void setPuk(const QString& value) { m_puk = value; }

    friend bool operator==(const Vtl15CmsR35SimCardPuk& a, const Vtl15CmsR35SimCardPuk& b)
    {
        return a.m_puk == b.m_puk;
    }
    friend bool operator!=(const Vtl15CmsR35SimCardPuk& a, const Vtl15CmsR35SimCardPuk& b)
    {
        return !(a == b);
    }

private:
    QString m_puk;
};

// The PUK prints as "****".
QDebug operator<<(QDebug debug, const Vtl15CmsR35SimCardPuk& record);

} // namespace Vtl15
