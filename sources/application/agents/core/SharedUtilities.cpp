#include "SharedUtilities.h"

#include <cmath>

namespace Vtl15 {

namespace {

struct MagnitudeRow
{
    double below; // the class holds values below this bound
    double divisor;
    const char* prefix;
};

const MagnitudeRow kMagnitudes[] = {
    {1e5, 1.0, ""},
    {1e8, 1e3, "k"},
    {1e11, 1e6, "M"},
    {1e14, 1e9, "G"},
};
constexpr int kMagnitudeCount = int(sizeof(kMagnitudes) / sizeof(kMagnitudes[0]));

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
    while (size < length && field[size] != '\0')
        ++size;
    return QString::fromLatin1(field, size);
}

} // namespace Vtl15
