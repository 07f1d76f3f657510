#pragma once

#include "Vtl15Ims.h"

#include <QtCore/QByteArray>

namespace Vtl15 {

// An analyzer's serial number as the XR-9 radio receiver knows it: exactly 6 bytes (empty until
// set).
class Vtl15CmsXr9SerialNumber : public Vtl15Ims
{
public:
    static constexpr int kBytes = 6;

    const QByteArray& number() const { return m_number; }
    // Stores exactly 6 bytes; any other length warns "Invalid size." and keeps the old number.
    void setNumber(const QByteArray& number);

    friend bool operator==(const Vtl15CmsXr9SerialNumber& a, const Vtl15CmsXr9SerialNumber& b)
    {
        return a.m_number == b.m_number;
    }
    friend bool operator!=(const Vtl15CmsXr9SerialNumber& a, const Vtl15CmsXr9SerialNumber& b)
    {
        return !(a == b);
    }

private:
    QByteArray m_number;
};

} // namespace Vtl15
