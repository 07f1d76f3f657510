#pragma once

#include <QtCore/QtGlobal>

namespace Vtl15 {

// A plain range of two 64-bit positions of a graph scene (begin, end), default (0, 0); neither
// ordered nor checked. Polymorphic only through its virtual destructor; copied by value.
class Vtl15CmgrInt64Range
{
public:
    Vtl15CmgrInt64Range() = default;
    Vtl15CmgrInt64Range(qint64 begin, qint64 end);
    Vtl15CmgrInt64Range(const Vtl15CmgrInt64Range&) = default;
    Vtl15CmgrInt64Range& operator=(const Vtl15CmgrInt64Range&) = default;
    virtual ~Vtl15CmgrInt64Range();

    qint64 begin() const { return m_begin; }
    void setBegin(qint64 begin) { m_begin = begin; }
    qint64 end() const { return m_end; }
    void setEnd(qint64 end) { m_end = end; }

    friend bool operator==(const Vtl15CmgrInt64Range& a, const Vtl15CmgrInt64Range& b)
    {
        return a.m_begin == b.m_begin && a.m_end == b.m_end;
    }
    friend bool operator!=(const Vtl15CmgrInt64Range& a, const Vtl15CmgrInt64Range& b)
    {
        return !(a == b);
    }

private:
    qint64 m_begin = 0;
    qint64 m_end = 0;
};

} // namespace Vtl15
