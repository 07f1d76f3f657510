#include "Vtl15CegTextFormater.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtCore/QLocale>

#include <charconv>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>

namespace Vtl15 {

namespace {

constexpr quint32 kZeroMarkerBits = 0xFFFFFFFDu;
// Room for the shortest text of any float ("-1.17549435e-38" and the like).
constexpr int kFloatTextChars = 32;

struct PrefixRow
{
    int exponent;
    const char* key;
};

// SI prefixes by power of ten; the texts are translation keys of the QObject context.
const PrefixRow kPrefixes[] = {
    {-12, QT_TRANSLATE_NOOP("QObject", "short_pico")},
    {-9, QT_TRANSLATE_NOOP("QObject", "short_nano")},
    {-6, QT_TRANSLATE_NOOP("QObject", "short_micro")},
    {-3, QT_TRANSLATE_NOOP("QObject", "short_mili")},
    {0, ""},
    {3, QT_TRANSLATE_NOOP("QObject", "short_kilo")},
    {6, QT_TRANSLATE_NOOP("QObject", "short_mega")},
    {9, QT_TRANSLATE_NOOP("QObject", "short_giga")},
    {12, QT_TRANSLATE_NOOP("QObject", "short_tera")},
};

bool isZeroMarker(float value)
{
    quint32 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits == kZeroMarkerBits;
}

// Toward zero; 0 for NaN and the infinities, which have no digits to count.
int truncated(double value)
{
    if (!std::isfinite(value))
        return 0;
    return int(value);
}

float log10Magnitude(float x)
{
    if (x == 0.0f)
        return 0.0f;
    return float(std::log10(std::fabs(double(x))));
}

// The power of 1000 (as a power of ten) of a value; infinite for an infinite value, 0 for NaN.
// It stays within the prefix table: a value beyond it is written in its last prefix (2e15 as
// 2,000 T), never as a bare number that would read a thousand or more times too small or large.
double engineeringExponent(float v)
{
    const float x = std::fabs(v) < 1.0f ? v * 0.01f : v;
    const float l = log10Magnitude(x);
    if (std::isinf(l))
        return double(l);
    const int exponent = truncated(double(l)) / 3 * 3;
    return double(
        qBound(std::begin(kPrefixes)->exponent, exponent, (std::end(kPrefixes) - 1)->exponent));
}

// Kept in single precision like every logarithm here: a value just below a power of ten (the
// single-precision 0.01) then counts as that power, as its digits are written.
double orderOfMagnitude(float x)
{
    if (x == 0.0f)
        return 0.0;
    float l = float(std::log10(std::fabs(double(x))));
    if (l < 0)
        l -= 1;
    return double(l == std::floor(l) ? l + 1 : l);
}

QString prefixFor(float v)
{
    const double e = engineeringExponent(v);
    if (std::isinf(e))
        return QString();
    for (const PrefixRow& row : kPrefixes) {
        if (row.exponent == int(e))
            return *row.key ? QCoreApplication::translate("QObject", row.key) : QString();
    }
    return QString();
}

// The largest magnitude of the finite values; NaN for an empty list.
float largestMagnitude(const QList<float>& values)
{
    if (values.isEmpty())
        return std::numeric_limits<float>::quiet_NaN();
    float largest = 0.0f;
    for (float v : values) {
        if (std::isfinite(v) && std::fabs(v) > largest)
            largest = std::fabs(v);
    }
    return largest;
}

float scaled(float v, double exponent)
{
    return float(double(v) / std::pow(10.0, exponent));
}

bool hasValue(const QList<float>& values)
{
    for (float v : values) {
        if (!std::isnan(v))
            return true;
    }
    return false;
}

// The double whose shortest text is the shortest text that reads back to the float: a float
// widened as it is writes digits the float never had (165.9882f as 165.98820495605469).
double shortestOfFloat(float value)
{
    if (!std::isfinite(value))
        return double(value);
    char text[kFloatTextChars];
    const std::to_chars_result written = std::to_chars(text, text + sizeof text, value);
    if (written.ec != std::errc())
        return double(value);
    double shortest = double(value);
    std::from_chars(text, written.ptr, shortest);
    return shortest;
}

void refuse()
{
    qWarning() << "Invalid argument";
}

} // namespace

Vtl15CegTextFormater::Vtl15CegTextFormater(const QString& name, const QString& unit, int precision,
                                           int mode, bool removeGroupSeparator)
    : m_name(name)
    , m_unit(unit)
    , m_precision(precision)
    , m_mode(mode)
    , m_removeGroupSeparator(removeGroupSeparator)
{
}

float Vtl15CegTextFormater::zeroMarker()
{
    float value = 0;
    std::memcpy(&value, &kZeroMarkerBits, sizeof value);
    return value;
}

QString Vtl15CegTextFormater::formatNumber(float value, char format, int width, int magnitude) const
{
    if (isZeroMarker(value))
        return QStringLiteral("0*");
    if (std::isnan(value))
        return QStringLiteral("---");
    // The default locale: the system locale unless the program chose another.
    const QLocale locale;
    const int digits =
        m_precision == kShortestPrecision ? m_precision : std::max(0, m_precision - magnitude - 1);
    QString text =
        locale
            .toString(m_precision == kShortestPrecision ? shortestOfFloat(value) : double(value),
                      format, digits)
            .rightJustified(width, ' ');
    if (m_removeGroupSeparator)
        text.remove(locale.groupSeparator());
    return text;
}

QString Vtl15CegTextFormater::formatValue(float v) const
{
    switch (m_mode) {
    case 0:
    case 2: {
        if (std::isnan(v))
            return QStringLiteral("---");
        const double e = engineeringExponent(v);
        if (std::isinf(e))
            return QStringLiteral("inf");
        const float s = scaled(v, e);
        return formatNumber(s, 'f', m_precision, truncated(double(log10Magnitude(s))));
    }
    case 1:
    case 5: return formatNumber(v, 'f', 1, -1);
    case 3: return formatNumber(v, 'f', 1, truncated(orderOfMagnitude(v)));
    case 4: return formatNumber(v, 'f', 1, std::max(0, truncated(double(log10Magnitude(v)))));
    case 6: return formatNumber(v, 'E', 1, -1);
    default: refuse(); return QString();
    }
}

QStringList Vtl15CegTextFormater::formatValues(const QList<float>& values) const
{
    if (m_mode < 0 || m_mode == 4 || m_mode > 5) {
        refuse();
        return {};
    }
    const float largest = largestMagnitude(values);
    const double e = std::isnan(largest) ? 0.0 : engineeringExponent(largest);
    QStringList texts;
    if (std::isinf(e)) {
        for (int i = 0; i < values.size(); ++i)
            texts.append(QStringLiteral("---"));
        return texts;
    }
    const int common = truncated(double(log10Magnitude(scaled(largest, e))));
    for (float v : values) {
        switch (m_mode) {
        case 0: texts.append(formatNumber(scaled(v, e), 'f', m_precision, common)); break;
        case 1: texts.append(formatNumber(v, 'f', m_precision, common)); break;
        case 2: {
            const float s = scaled(v, e);
            texts.append(formatNumber(s, 'f', m_precision,
                                      std::max(0, truncated(double(log10Magnitude(s))))));
            break;
        }
        default:
            texts.append(formatNumber(v, 'f', m_precision,
                                      std::max(0, truncated(double(log10Magnitude(v))))));
            break;
        }
    }
    return texts;
}

QString Vtl15CegTextFormater::valueWithUnit(float v) const
{
    switch (m_mode) {
    case 0:
    case 2: return std::isnan(v) ? m_unit : prefixFor(v) + m_unit;
    case 1:
    case 3:
    case 5: return m_unit;
    default: refuse(); return QString();
    }
}

QString Vtl15CegTextFormater::valueWithUnit(const QList<float>& values) const
{
    switch (m_mode) {
    case 0:
    case 2: return hasValue(values) ? prefixFor(largestMagnitude(values)) + m_unit : m_unit;
    case 1:
    case 3:
    case 5: return m_unit;
    default: refuse(); return QString();
    }
}

QString Vtl15CegTextFormater::labelOf(const QString& unitText) const
{
    if (m_mode == 0 || m_mode == 1)
        return m_name + QStringLiteral(" [") + unitText + QLatin1Char(']');
    return unitText.isEmpty() ? QStringLiteral("[---]")
                              : QLatin1Char('[') + unitText + QLatin1Char(']');
}

QString Vtl15CegTextFormater::label(float value) const
{
    if (m_mode < 0 || m_mode == 4 || m_mode > 5) {
        refuse();
        return QString();
    }
    return labelOf(valueWithUnit(value));
}

QString Vtl15CegTextFormater::label(const QList<float>& values) const
{
    if (m_mode < 0 || m_mode == 4 || m_mode > 5) {
        refuse();
        return QString();
    }
    return labelOf(valueWithUnit(values));
}

} // namespace Vtl15
