#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QMetaType>

class QDebug;

namespace Vtl15 {

// The log update of an R26 analyzer ("FP"): one status flag byte (0 false, 1 true) for each of
// the four measurement points, by the point's index 0..3.
class Vtl15CmaR26LogUpdate
{
public:
    static constexpr int kPointCount = 4;

    Vtl15CmaR26LogUpdate() = default;
    Vtl15CmaR26LogUpdate(const Vtl15CmaR26LogUpdate&) = default;
    Vtl15CmaR26LogUpdate& operator=(const Vtl15CmaR26LogUpdate&) = default;
    virtual ~Vtl15CmaR26LogUpdate();

    // 0 for an index outside 0..3.
    quint8 pointStatus(int point) const;
    // An index outside 0..3 is ignored.
    void setPointStatus(int point, quint8 value);

    friend bool operator==(const Vtl15CmaR26LogUpdate& a, const Vtl15CmaR26LogUpdate& b)
    {
        return a.m_statuses == b.m_statuses;
    }
    friend bool operator!=(const Vtl15CmaR26LogUpdate& a, const Vtl15CmaR26LogUpdate& b)
    {
        return !(a == b);
    }

private:
    QByteArray m_statuses = QByteArray(kPointCount, '\0');
};

// The four values as decimal numbers separated by single spaces, in point order.
QDebug operator<<(QDebug debug, const Vtl15CmaR26LogUpdate& record);

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Vtl15CmaR26LogUpdate)
