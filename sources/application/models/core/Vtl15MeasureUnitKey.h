#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QtGlobal>

namespace Vtl15 {

// The unit of a shown value: one of fourteen unit codes, with its position in the display order of
// table columns and plot axes (V, A, °C, s, varh, Wh, VAh, %, °, W, var, VA, Hz, none).
class MeasureUnitKey
{
public:
    enum Unit : qint32 {
        Unit_None = 0,
        Unit_Volt = 1,
        Unit_Ampere = 2,
        Unit_Hertz = 3,
        Unit_VoltAmpere = 4,
        Unit_Watt = 5,
        Unit_Var = 6,
        Unit_Degree = 7,
        Unit_Percent = 8,
        Unit_VoltAmpereHour = 9,
        Unit_WattHour = 10,
        Unit_VarHour = 11,
        Unit_Second = 12,
        Unit_DegreeCelsius = 13
    };

    // The position sortOrder gives a code outside 0 to 13: after every known unit.
    static constexpr int kUnknownSortOrder = 14;

    MeasureUnitKey() = default;
    // Not explicit: a bare unit code is accepted wherever a key is expected.
    MeasureUnitKey(qint32 code);

    static MeasureUnitKey none();
    static MeasureUnitKey volt();
    static MeasureUnitKey ampere();
    static MeasureUnitKey hertz();
    static MeasureUnitKey voltAmpere();
    static MeasureUnitKey watt();
    static MeasureUnitKey var();
    static MeasureUnitKey degree();
    static MeasureUnitKey percent();
    static MeasureUnitKey voltAmpereHour();
    static MeasureUnitKey wattHour();
    static MeasureUnitKey varHour();
    static MeasureUnitKey second();
    static MeasureUnitKey degreeCelsius();

    qint32 code() const { return m_code; }
    bool isKnown() const;

    // The display position of the unit, ascending from volts (0) to no unit (13). A code outside
    // 0 to 13 writes the warning "unknown unit" and gives kUnknownSortOrder, so that sorting by
    // this position never fails and puts such keys last.
    int sortOrder() const;

    bool operator==(const MeasureUnitKey& other) const { return m_code == other.m_code; }
    bool operator!=(const MeasureUnitKey& other) const { return m_code != other.m_code; }

private:
    qint32 m_code = Unit_None;
};

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::MeasureUnitKey)
