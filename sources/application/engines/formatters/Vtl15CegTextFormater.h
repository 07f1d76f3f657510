#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace Vtl15 {

// Text forms of the values of one quantity: the number in one of seven notations (mode), the
// unit with or without an SI prefix, and the label of a column or axis. In the list forms every
// value of a column shares the prefix of the largest value. Numbers follow the default locale
// (QLocale()), which is the system locale unless the program sets another. A plain value object
// without shared state, usable on any thread.
//
// Modes: 0 engineering (a power of 1000, precision significant digits), 1 fixed with precision
// decimals, 2 as 0 with labels of the unit alone, 3 fixed with decimals from the value's order
// of magnitude, 4 fixed with decimals from the integer digits (single values only), 5 as 1 with
// labels of the unit alone, 6 exponent notation (single values only). A refused mode gives the
// warning "Invalid argument" and an empty result. NaN prints "---", the zero marker (the float
// pattern 0xFFFFFFFD) "0*".
class Vtl15CegTextFormater
{
public:
    // Qt's shortest exact rendering.
    static constexpr int kShortestPrecision = -128;

    Vtl15CegTextFormater() = default;
    Vtl15CegTextFormater(const QString& name, const QString& unit, int precision = 3, int mode = 0,
                         bool removeGroupSeparator = false);
    virtual ~Vtl15CegTextFormater() = default;
    Vtl15CegTextFormater(const Vtl15CegTextFormater&) = default;
    Vtl15CegTextFormater& operator=(const Vtl15CegTextFormater&) = default;

    QString formatValue(float value) const;
    QStringList formatValues(const QList<float>& values) const;
    // The prefix formatValue (formatValues) applies, then the unit.
    QString valueWithUnit(float value) const;
    QString valueWithUnit(const QList<float>& values) const;
    // Modes 0 and 1: name " [" unit "]"; modes 2, 3, 5: "[" unit "]", or "[---]" without unit.
    QString label(float value) const;
    QString label(const QList<float>& values) const;

    // The zero marker: a value known to be zero that was not measured as such.
    static float zeroMarker();

private:
    QString formatNumber(float value, char format, int width, int magnitude) const;
    QString labelOf(const QString& unitText) const;

    QString m_name;
    QString m_unit;
    int m_precision = 3;
    int m_mode = 0;
    bool m_removeGroupSeparator = false;
};

} // namespace Vtl15
