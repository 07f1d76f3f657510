#include "DoubleInterval.h"

#include <QtCore/QDebug>

#include <cmath>
#include <limits>

namespace CommonRepresentations {
namespace {

constexpr QChar kLessOrEqualSign(0x2264);

// A total order on doubles for keys: numbers by value, every NaN after every number and
// equivalent to every other NaN.
bool keyLess(double first, double second)
{
    if (std::isnan(first))
        return false;
    if (std::isnan(second))
        return true;
    return first < second;
}

QString comparisonSign(bool closed)
{
    return closed ? QString(kLessOrEqualSign) : QStringLiteral("<");
}

} // namespace

DoubleInterval::DoubleInterval(double lower, double upper, bool lowerClosed, bool upperClosed)
    : m_lower(lower)
    , m_upper(upper)
    , m_lowerClosed(lowerClosed)
    , m_upperClosed(upperClosed)
{
}

bool DoubleInterval::operator==(const DoubleInterval& other) const
{
    return m_lower == other.m_lower && m_upper == other.m_upper
        && m_lowerClosed == other.m_lowerClosed && m_upperClosed == other.m_upperClosed;
}

bool DoubleInterval::operator<(const DoubleInterval& other) const
{
    // Lexicographic, so that overlapping intervals never precede each other both ways.
    if (keyLess(m_lower, other.m_lower))
        return true;
    if (keyLess(other.m_lower, m_lower))
        return false;
    if (keyLess(m_upper, other.m_upper))
        return true;
    if (keyLess(other.m_upper, m_upper))
        return false;
    if (m_lowerClosed != other.m_lowerClosed)
        return m_lowerClosed;
    return !m_upperClosed && other.m_upperClosed;
}

bool DoubleInterval::contains(double value) const
{
    const bool aboveLower = m_lowerClosed ? value >= m_lower : value > m_lower;
    const bool belowUpper = m_upperClosed ? value <= m_upper : value < m_upper;
    return aboveLower && belowUpper;
}

QString DoubleInterval::toString() const
{
    static const QString format = QStringLiteral("%1%2, %3%4");
    return format.arg(m_lowerClosed ? QStringLiteral("[") : QStringLiteral("("),
                      QString::number(m_lower, 'g'), QString::number(m_upper, 'g'),
                      m_upperClosed ? QStringLiteral("]") : QStringLiteral(")"));
}

QString DoubleInterval::comparisonText(const QString& name, int decimals) const
{
    QString text;
    if (m_lower != 0) // a NaN lower end is shown as well
        text += QString::number(m_lower, 'f', decimals) + QLatin1Char(' ')
            + comparisonSign(m_lowerClosed);
    text += QLatin1Char(' ') + name + QLatin1Char(' ');
    if (m_upper != std::numeric_limits<double>::infinity())
        text += comparisonSign(m_upperClosed) + QLatin1Char(' ')
            + QString::number(m_upper, 'f', decimals);
    return text;
}

QDebug operator<<(QDebug debug, const DoubleInterval& interval)
{
    const bool spaces = debug.autoInsertSpaces();
    debug.nospace() << interval.toString().toUtf8().constData() << ' ';
    debug.setAutoInsertSpaces(spaces);
    return debug;
}

} // namespace CommonRepresentations
