#pragma once

#include <QtCore/QDebug>
#include <QtCore/QMetaType>

namespace Vtl15 {

// The value interval of a vertical axis (from, to), default (0, 0); neither ordered nor checked.
// Polymorphic only through its virtual destructor; copied by value.
class Vtl15CmgrDoubleRange
{
public:
    Vtl15CmgrDoubleRange() = default;
    Vtl15CmgrDoubleRange(double from, double to);
    Vtl15CmgrDoubleRange(const Vtl15CmgrDoubleRange&) = default;
    Vtl15CmgrDoubleRange& operator=(const Vtl15CmgrDoubleRange&) = default;
    virtual ~Vtl15CmgrDoubleRange();

    double from() const { return m_from; }
    void setFrom(double from) { m_from = from; }
    double to() const { return m_to; }
    void setTo(double to) { m_to = to; }

private:
    double m_from = 0.0;
    double m_to = 0.0;
};

// "Vtl15CmgrDoubleRange(f:0.5 t:2)": no blanks of its own between the parts.
QDebug operator<<(QDebug debug, const Vtl15CmgrDoubleRange& range);

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Vtl15CmgrDoubleRange)
