/*
 * Answers locale questions and turns large values, fixed character fields and measure channel
 * codes into display text. The magnitude helpers share one table: magnitudeClass picks a row by
 * value, and magnitudeDivisor and magnitudePrefix read that row, so the scaled number and its
 * prefix agree as long as both get the same class. phaseLabel searches a second table and picks
 * between two spellings by measure type and mains type.
 */
#include "SharedUtilities.h"

#include "Vtl15CpsGeneral.h"
#include "Vtl15Mains.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace Vtl15 {

namespace {

struct MagnitudeRow
{
    double below; // the class holds values below this bound
    double divisor;
    const char* prefix;
};

// The row index is the class number, so the bounds must stay in ascending order for the first
// match to be the right one.
const MagnitudeRow kMagnitudes[] = {
    {1e5, 1.0, ""},
    {1e8, 1e3, "k"},
    {1e11, 1e6, "M"},
    {1e14, 1e9, "G"},
};
constexpr int kMagnitudeCount = int(sizeof(kMagnitudes) / sizeof(kMagnitudes[0]));

struct PhaseLabelRow
{
    quint8 channel;
    const char* label;
    // The label when the quantity is measured between lines; null when it stays the same.
    const char* lineToLineLabel;
};

// Each code appears once, so the order of the rows has no effect on the search.
const PhaseLabelRow kPhaseLabels[] = {
    {0, "L1", "L12"},       {7, "L1", "L12"},       {1, "L2", "L23"},      {8, "L2", "L23"},
    {2, "L3", "L31"},       {9, "L3", "L31"},       {3, "N-PE", nullptr},  {4, "L12", nullptr},
    {5, "L23", nullptr},    {6, "L31", nullptr},    {10, "N", nullptr},    {11, "L1-PE", nullptr},
    {12, "L2-PE", nullptr}, {13, "L3-PE", nullptr}, {254, "Any", nullptr},
};

} // namespace

QLocale systemLocale()
{
    return QLocale::system();
}

QLocale defaultLocale()
{
    return QLocale();
}

QChar systemDecimalPoint()
{
    return QLocale::system().decimalPoint();
}

QChar defaultDecimalPoint()
{
    return QLocale().decimalPoint();
}

bool isUnitedStates(const QLocale& locale)
{
    return locale.country() == QLocale::UnitedStates;
}

QChar dateSeparator(const QLocale& locale)
{
    return isUnitedStates(locale) ? QLatin1Char('/') : QLatin1Char('-');
}

int phasorStartAngle()
{
    return isUnitedStates(QLocale()) ? 0 : 270;
}

int magnitudeClass(double value)
{
    if (std::isnan(value))
        return 0;
    // Bounds are exclusive: 99999 gives class 0 and 100000 class 1. A value of 2.5e8 passes the
    // first two bounds and gives class 2, shown as 250 with "M".
    for (int magnitude = 0; magnitude < kMagnitudeCount; ++magnitude) {
        if (value < kMagnitudes[magnitude].below)
            return magnitude;
    }
    return 0;
}

int validMagnitudeClass(int magnitude)
{
    return magnitude >= 0 && magnitude < kMagnitudeCount ? magnitude : 0;
}

double magnitudeDivisor(int magnitude)
{
    return kMagnitudes[validMagnitudeClass(magnitude)].divisor;
}

QString magnitudePrefix(int magnitude)
{
    return QString::fromLatin1(kMagnitudes[validMagnitudeClass(magnitude)].prefix);
}

QString textFromFixedField(const char* field, int length)
{
    if (!field || length <= 0)
        return QString();
    int size = 0;
    // The length is tested before the character is read, so a completely filled field needs no
    // terminating zero.
    while (size < length && field[size] != '\0')
        ++size;
    return QString::fromLatin1(field, size);
}

QByteArray phaseLabel(quint8 channel, quint8 measureType, quint8 mainsType)
{
    if (Vtl15CpsGeneral::unbalanceMeasures().contains(measureType))
        return QByteArray();
    // Both conditions must hold: channel 1 then reads "L23" instead of "L2", while channel 10 has
    // no second label and stays "N".
    const bool lineToLine =
        Vtl15CpsGeneral::voltageMeasures().contains(measureType) && isLineToLineMains(mainsType);
    for (const PhaseLabelRow& row : kPhaseLabels) {
        if (row.channel == channel)
            return QByteArray(lineToLine && row.lineToLineLabel ? row.lineToLineLabel : row.label);
    }
    return QByteArray();
}

} // namespace Vtl15
