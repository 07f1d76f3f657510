#pragma once

#include <QtCore/QDateTime>

namespace Vtl15 {

// One entry the program writes into an R26 analyzer's log: its kind and when it was made (the
// local time at construction).
class Vtl15ImlR26Entry
{
public:
    explicit Vtl15ImlR26Entry(int kind);
    Vtl15ImlR26Entry(const Vtl15ImlR26Entry&) = default;
    Vtl15ImlR26Entry& operator=(const Vtl15ImlR26Entry&) = default;
    virtual ~Vtl15ImlR26Entry();

    int kind() const { return m_kind; }
    const QDateTime& timeStamp() const { return m_timeStamp; }
    void setTimeStamp(const QDateTime& timeStamp) { m_timeStamp = timeStamp; }

    friend bool operator==(const Vtl15ImlR26Entry& a, const Vtl15ImlR26Entry& b)
    {
        return a.m_kind == b.m_kind && a.m_timeStamp == b.m_timeStamp;
    }

private:
    int m_kind = 0;
    QDateTime m_timeStamp;
};

} // namespace Vtl15
