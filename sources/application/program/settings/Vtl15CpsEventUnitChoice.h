#pragma once

#include "Vtl15CpsScaleOption.h"

#include "Vtl15Ipg.h"

#include <QtCore/QList>

#include <array>

namespace Vtl15 {

class Vtl15CpsGeneral;

// The display unit the user chose for the event thresholds of each measure that offers a
// choice, and the list of units each such measure offers (built from the point's nominal values).
class Vtl15CpsEventUnitChoice final : public Vtl15Ipg
{
    Q_OBJECT

public:
    static constexpr int kUnitSlotCount = 19;

    // The general section is read for the nominal values; not owned, may be null (the
    // reference-based options then carry NaN).
    explicit Vtl15CpsEventUnitChoice(const Vtl15CpsGeneral* general = nullptr,
                                     QObject* parent = nullptr);
    ~Vtl15CpsEventUnitChoice() override = default;

    // Copies the chosen indices without a signal.
    Vtl15CpsEventUnitChoice& operator=(const Vtl15CpsEventUnitChoice& other);

    void setGeneral(const Vtl15CpsGeneral* general) { m_general = general; }

    // The units a measure offers, in order; empty for a measure without a choice.
    QList<Vtl15CpsScaleOption> unitOptions(quint8 measure) const;
    // The chosen position in unitOptions; -1 with "Invalid measure type" for a measure without
    // a unit slot.
    int unitIndex(quint8 measure) const;
    // Not checked against the option list; a measure without a slot is logged and ignored.
    void setUnitIndex(quint8 measure, int index);

    // The unit slot of a measure; -1 when it has none.
    static int unitSlot(quint8 measure);

private:
    const Vtl15CpsGeneral* m_general = nullptr;
    std::array<int, kUnitSlotCount> m_unitIndex{};
};

} // namespace Vtl15
