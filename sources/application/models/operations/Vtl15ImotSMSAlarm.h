#pragma once

#include "Vtl15Imo.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace Vtl15 {

// Base of the read and write of the analyzer's SMS alarm list: phone numbers in order, each with
// its active flag. The analyzer's own list fixes the maximum length; a write changes its first
// entries.
class Vtl15ImotSMSAlarm : public Vtl15Imo
{
public:
    bool isEqual(const Vtl15Imo& other) const override;
    bool equals(const Vtl15ImotSMSAlarm& other) const;

    int count() const { return m_entries.size(); }
    // An empty text when the index is out of range.
    QString number(int index) const;
    // False when the index is out of range.
    bool isActive(int index) const;
    void clear() { m_entries.clear(); }
    void append(const QString& number, bool active) { m_entries.append({number, active}); }

protected:
    Vtl15ImotSMSAlarm() = default;

private:
    struct Entry
    {
        QString number;
        bool active = false;

        bool operator==(const Entry& other) const
        {
            return number == other.number && active == other.active;
        }
    };

    QList<Entry> m_entries;
};

} // namespace Vtl15
