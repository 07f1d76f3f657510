#include "R26ValueSlots.h"

#include "Vtl15NumericUtilities.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

bool slotOf(const R26SlotTable& table, int identifier, const char* warning, bool secondWarning,
            int& slot)
{
    const auto found = table.constFind(identifier);
    if (found == table.constEnd()) {
        qWarning() << warning << identifier;
        if (secondWarning)
            qWarning() << "Invalid argument";
        return false;
    }
    slot = found.value();
    return true;
}

} // namespace

R26SlotTable r26ConsecutiveSlots(std::initializer_list<int> identifiers, int firstSlot)
{
    R26SlotTable table;
    int slot = firstSlot;
    for (int identifier : identifiers)
        table << qMakePair(identifier, slot++);
    return table;
}

void r26AddSlots(R26SlotTable& table, const R26SlotTable& more)
{
    for (auto it = more.constBegin(); it != more.constEnd(); ++it)
        table.insert(it.key(), it.value());
}

float r26SlotValue(const QVector<float>& values, const R26SlotTable& table, int identifier,
                   const char* warning, bool secondWarning)
{
    int slot = 0;
    if (!slotOf(table, identifier, warning, secondWarning, slot) || slot >= values.size())
        return invalidFloat();
    return values.at(slot);
}

void r26SetSlotValue(QVector<float>& values, const R26SlotTable& table, int identifier, float value,
                     const char* warning, bool secondWarning)
{
    int slot = 0;
    if (slotOf(table, identifier, warning, secondWarning, slot) && slot < values.size())
        values[slot] = value;
}

bool r26TakeRow(QVector<float>& values, const QVector<float>& row)
{
    if (row.size() != values.size()) {
        qWarning() << "Invalid vector size"
                   << "A:" << row.size() << "E:" << values.size();
        return false;
    }
    values = row;
    return true;
}

} // namespace Vtl15
