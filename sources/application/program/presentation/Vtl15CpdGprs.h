#pragma once

#include "Vtl15CpdGprsItem.h"
#include "Vtl15Ipg.h"

#include <QtCore/QList>

namespace Vtl15 {

// Settings of the GSM/GPRS medium: whether GSM analyzers are scanned, and the ordered list of
// addresses. Changes are silent; an index outside the list changes nothing.
class Vtl15CpdGprs : public Vtl15Ipg
{
    Q_OBJECT

public:
    explicit Vtl15CpdGprs(QObject* parent = nullptr);
    Vtl15CpdGprs(const Vtl15CpdGprs& other);
    ~Vtl15CpdGprs() override = default;

    // Copies the list and the flag without a signal.
    Vtl15CpdGprs& operator=(const Vtl15CpdGprs& other);

    int count() const { return m_items.size(); }
    const QList<Vtl15CpdGprsItem>& items() const { return m_items; }
    // A copy of entry i; a default entry for an index outside the list.
    Vtl15CpdGprsItem item(int index) const;
    void append(const Vtl15CpdGprsItem& item);
    void replace(int index, const Vtl15CpdGprsItem& item);
    void removeAt(int index);
    void setItemActive(int index, bool active);

    // The medium flag; both spellings name it.
    bool isActive() const { return m_active; }
    void setActive(bool active) { m_active = active; }
    bool isEnabled() const { return m_active; }
    void setEnabled(bool enabled) { m_active = enabled; }

private:
    bool contains(int index) const { return index >= 0 && index < m_items.size(); }

    QList<Vtl15CpdGprsItem> m_items;
    bool m_active = false;
};

} // namespace Vtl15
