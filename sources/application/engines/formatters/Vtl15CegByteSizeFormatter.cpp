#include "Vtl15CegByteSizeFormatter.h"

#include "Vtl15CmgMap.h"

#include <QtCore/QDebug>
#include <QtCore/QLocale>

#include <cmath>

namespace Vtl15 {

namespace {

using Row = QPair<int, const char*>;

// Units by the power of two they stand for; the texts are translated in the formatter's context.
const Vtl15CmgMap<int, const char*>& units()
{
    static const Vtl15CmgMap<int, const char*> table = Vtl15CmgMap<int, const char*>()
        << Row(0, QT_TRANSLATE_NOOP("Vtl15::Vtl15CegByteSizeFormatter", "B"))
        << Row(10, QT_TRANSLATE_NOOP("Vtl15::Vtl15CegByteSizeFormatter", "KB"))
        << Row(20, QT_TRANSLATE_NOOP("Vtl15::Vtl15CegByteSizeFormatter", "MB"))
        << Row(30, QT_TRANSLATE_NOOP("Vtl15::Vtl15CegByteSizeFormatter", "GB"))
        << Row(40, QT_TRANSLATE_NOOP("Vtl15::Vtl15CegByteSizeFormatter", "TB"))
        << Row(50, QT_TRANSLATE_NOOP("Vtl15::Vtl15CegByteSizeFormatter", "PB"))
        << Row(60, QT_TRANSLATE_NOOP("Vtl15::Vtl15CegByteSizeFormatter", "EB"));
    return table;
}

} // namespace

int Vtl15CegByteSizeFormatter::exponent(quint64 bytes)
{
    // The logarithm in double precision: a count within a rounding step of a power of two (from
    // 2^50 - 1 up) takes that power's unit and is written as 1.00 of it, not as 1,024.00 of the
    // unit below.
    if (bytes == 0)
        return 0;
    const auto log2 = static_cast<unsigned>(std::log2(double(bytes)));
    return int(log2 / 10 * 10);
}

QString Vtl15CegByteSizeFormatter::number(quint64 bytes, int precision)
{
    const float value = float(std::ldexp(double(bytes), -exponent(bytes)));
    return QLocale().toString(double(value), 'f', precision);
}

QString Vtl15CegByteSizeFormatter::unit(quint64 bytes)
{
    return unitOfExponent(exponent(bytes));
}

QString Vtl15CegByteSizeFormatter::unitOfExponent(int exponent)
{
    if (!units().contains(exponent)) {
        qWarning() << "Invalid 'exponent' value:" << exponent;
        return QString();
    }
    return tr(units().value(exponent));
}

} // namespace Vtl15
