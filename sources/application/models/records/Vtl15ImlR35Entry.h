#pragma once

#include <QtCore/QDateTime>

namespace Vtl15 {

// One entry of an R35-family analyzer's log: its code and when it was made (the local time at
// construction).
class Vtl15ImlR35Entry
{
public:
    explicit Vtl15ImlR35Entry(int code = 0);
    Vtl15ImlR35Entry(const Vtl15ImlR35Entry&) = default;
    Vtl15ImlR35Entry& operator=(const Vtl15ImlR35Entry&) = default;
    virtual ~Vtl15ImlR35Entry();

    int code() const { return m_code; }
    const QDateTime& timeStamp() const { return m_timeStamp; }
    void setTimeStamp(const QDateTime& timeStamp) { m_timeStamp = timeStamp; }

    friend bool operator==(const Vtl15ImlR35Entry& a, const Vtl15ImlR35Entry& b)
    {
        return a.m_code == b.m_code && a.m_timeStamp == b.m_timeStamp;
    }

private:
    int m_code = 0;
    QDateTime m_timeStamp;
};

} // namespace Vtl15
