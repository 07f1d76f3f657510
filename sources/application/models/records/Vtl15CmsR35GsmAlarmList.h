#pragma once

#include "Vtl15ImsR35.h"

#include <QtCore/QString>
#include <QtCore/QVector>

class QDebug;

namespace Vtl15 {

// The recipients of an R35-family analyzer's SMS alarms: a phone number and an active flag per
// entry; four empty, inactive entries by default.
class Vtl15CmsR35GsmAlarmList : public Vtl15ImsR35
{
public:
    static constexpr int kDefaultEntryCount = 4;

    Vtl15CmsR35GsmAlarmList();
    Vtl15CmsR35GsmAlarmList(const Vtl15CmsR35GsmAlarmList&) = default;
    Vtl15CmsR35GsmAlarmList& operator=(const Vtl15CmsR35GsmAlarmList&) = default;
    ~Vtl15CmsR35GsmAlarmList() override;

    int count() const { return m_entries.size(); }
    // Adds empty, inactive entries or drops the last ones; a count below 0 counts as 0.
    void setCount(int count);
    // An empty text and false for an index outside the list.
    QString number(int index) const;
    bool isActive(int index) const;
    // Nothing for an index outside the list.
    void setNumber(int index, const QString& number);
    void setActive(int index, bool active);

    friend bool operator==(const Vtl15CmsR35GsmAlarmList& a, const Vtl15CmsR35GsmAlarmList& b)
    {
        return a.m_entries == b.m_entries;
    }
    friend bool operator!=(const Vtl15CmsR35GsmAlarmList& a, const Vtl15CmsR35GsmAlarmList& b)
    {
        return !(a == b);
    }

private:
    struct Entry
    {
        QString number;
        bool active = false;
        friend bool operator==(const Entry& a, const Entry& b)
        {
            return a.number == b.number && a.active == b.active;
        }
    };
    bool contains(int index) const { return index >= 0 && index < m_entries.size(); }

    QVector<Entry> m_entries;
};

// One line per entry: "index:", "number:", "active:".
QDebug operator<<(QDebug debug, const Vtl15CmsR35GsmAlarmList& record);

} // namespace Vtl15
