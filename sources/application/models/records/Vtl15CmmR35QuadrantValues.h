#pragma once

#include "Vtl15ImmR35.h"

#include <QtCore/QList>
#include <QtCore/QMap>

class QDebug;

namespace Vtl15 {

// The live quadrant values of an R35-family analyzer: per phase column (0 L1, 1 L2, 2 L3,
// 7 total) one value per quadrant parameter. The parameter set is 14 to 21 while the present
// analyzer sends the reduced set, else 0 to 23, as it stands when the record is built or used.
class Vtl15CmmR35QuadrantValues : public Vtl15ImmR35
{
public:
    enum QuadrantTypes : int {
        QuadrantTypes_TanPhiLPositive = 14,
        QuadrantTypes_TanPhiCNegative = 15,
        QuadrantTypes_TanPhiLNegative = 16,
        QuadrantTypes_TanPhiCPositive = 17,
        QuadrantTypes_EnergyQLPositive = 18,
        QuadrantTypes_EnergyQCNegative = 19,
        QuadrantTypes_EnergyQLNegative = 20,
        QuadrantTypes_EnergyQCPositive = 21
    };

    // The parameters of the set in force, ascending, and the four columns in wire order.
    static QList<int> parameters();
    static QList<int> columns();

    // Not-a-number for every parameter of the set in force in each column.
    Vtl15CmmR35QuadrantValues();
    Vtl15CmmR35QuadrantValues(const Vtl15CmmR35QuadrantValues&) = default;
    Vtl15CmmR35QuadrantValues& operator=(const Vtl15CmmR35QuadrantValues&) = default;
    ~Vtl15CmmR35QuadrantValues() override;

    // 0.0 for a parameter outside the set in force, a column other than 0, 1, 2, 7, or a pair
    // not stored.
    float value(int parameter, int column) const;
    // Outside the set or the columns: the warning "Wrong position" and no change.
    void setValue(int parameter, int column, float value);
    // The number of values held.
    int size() const;

    void clear() override;

    // The columns' maps equal, floats by the float rule.
    friend bool operator==(const Vtl15CmmR35QuadrantValues& a, const Vtl15CmmR35QuadrantValues& b);
    friend bool operator!=(const Vtl15CmmR35QuadrantValues& a, const Vtl15CmmR35QuadrantValues& b)
    {
        return !(a == b);
    }

private:
    static bool isPosition(int parameter, int column);

    QMap<int, QMap<int, float>> m_values;
};

QDebug operator<<(QDebug debug, const Vtl15CmmR35QuadrantValues& record);

} // namespace Vtl15
