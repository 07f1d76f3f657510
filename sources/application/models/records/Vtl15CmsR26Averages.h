/*
 * Holds four independent on/off flags as a copyable, comparable value. Setting one leaves the
 * others alone, and no combination is refused, all off included.
 */
#pragma once

#include "Vtl15Ims.h"

#include <QtCore/QMetaType>

namespace Vtl15 {

// Which aggregated values an R26 registration group records: minimum, maximum, average and the
// current (instantaneous) value. All off in a new record.
class Vtl15CmsR26Averages : public Vtl15Ims
{
public:
    Vtl15CmsR26Averages() = default;
    // The compiler can't notice swapped bools, so the order counts: (true, false, false, true)
    // turns on minimum and current.
    Vtl15CmsR26Averages(bool minimum, bool maximum, bool average, bool current);
    Vtl15CmsR26Averages(const Vtl15CmsR26Averages&) = default;
    Vtl15CmsR26Averages& operator=(const Vtl15CmsR26Averages&) = default;
    ~Vtl15CmsR26Averages() override;

    bool minimum() const { return m_minimum; }
    void setMinimum(bool enabled) { m_minimum = enabled; }
    bool maximum() const { return m_maximum; }
    void setMaximum(bool enabled) { m_maximum = enabled; }
    bool average() const { return m_average; }
    void setAverage(bool enabled) { m_average = enabled; }
    bool current() const { return m_current; }
    void setCurrent(bool enabled) { m_current = enabled; }

    friend bool operator==(const Vtl15CmsR26Averages& a, const Vtl15CmsR26Averages& b)
    {
        // A flag added to the class must be compared here too, or records differing only in it
        // would count as equal.
        return a.m_minimum == b.m_minimum && a.m_maximum == b.m_maximum
            && a.m_average == b.m_average && a.m_current == b.m_current;
    }
    friend bool operator!=(const Vtl15CmsR26Averages& a, const Vtl15CmsR26Averages& b)
    {
        return !(a == b);
    }

private:
    bool m_minimum = false;
    bool m_maximum = false;
    bool m_average = false;
    bool m_current = false;
};

} // namespace Vtl15

// Lets the record be stored in a QVariant, which needs the public default constructor, copy
// constructor and destructor.
Q_DECLARE_METATYPE(Vtl15::Vtl15CmsR26Averages)
