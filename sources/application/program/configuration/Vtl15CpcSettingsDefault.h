#pragma once

#include "Vtl15CpcSettingsPathItem.h"
#include "Vtl15Ipg.h"

#include <QtCore/QString>
#include <QtCore/QVector>

namespace Vtl15 {

// The default analyzer-settings files per analyzer type, a group of the program configuration.
// List changes are reported with signalDataChanged() only (the root does not relay them).
class Vtl15CpcSettingsDefault : public Vtl15Ipg
{
    Q_OBJECT

public:
    // Configuration file key of one item's element.
    static constexpr char kKeyPathUnit[] = "PathUnit";

    explicit Vtl15CpcSettingsDefault(QObject* parent = nullptr);
    ~Vtl15CpcSettingsDefault() override = default;

    // Nothing when both lists hold equal items in the same order; else takes a copy of the other
    // list and emits signalDataChanged().
    Vtl15CpcSettingsDefault& operator=(const Vtl15CpcSettingsDefault& other);

    int pathItemCount() const { return m_pathItems.size(); }
    // A copy; the default item for an index outside the list.
    Vtl15CpcSettingsPathItem pathItem(int index) const;
    // The first item whose type equals the text exactly; -1 when none does.
    int indexOfType(const QString& type) const;

    // Empties the list; signalDataChanged(), also when it was empty.
    void clearPathItems();
    // Appends; signalDataChanged().
    void appendPathItem(const Vtl15CpcSettingsPathItem& item);
    // Overwrites the item at an index inside the list without a signal; an index outside the
    // list appends the item (with signalDataChanged()).
    void setPathItem(int index, const Vtl15CpcSettingsPathItem& item);

private:
    bool isInside(int index) const { return uint(index) < uint(m_pathItems.size()); }

    QVector<Vtl15CpcSettingsPathItem> m_pathItems;
};

} // namespace Vtl15
