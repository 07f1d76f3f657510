#include "Vtl15CmgMeasurementPointNumber.h"

namespace Vtl15 {

namespace {

// Built on first use, so that tables of other files built during static initialisation can
// already call all().
const QList<int>& validPointNumbers()
{
    static const QList<int> kNumbers = QList<int>() << 1 << 2 << 3 << 4;
    return kNumbers;
}

} // namespace

Vtl15CmgMeasurementPointNumber::Vtl15CmgMeasurementPointNumber(int index)
    : m_index(kNoPointIndex)
    , m_number(index + 1)
{
    setIndex(index);
}

Vtl15CmgMeasurementPointNumber Vtl15CmgMeasurementPointNumber::fromNumber(int number)
{
    Vtl15CmgMeasurementPointNumber point;
    // Starts from "no point": a rejected number must not leave the default index 0 behind.
    point.m_index = kNoPointIndex;
    point.m_number = number;
    if (number < 1 || number > kPointCount)
        qWarning() << "invalid point number";
    else
        point.m_index = number - 1;
    return point;
}

bool Vtl15CmgMeasurementPointNumber::isValidNumber(int number)
{
    return validPointNumbers().contains(number);
}

QList<Vtl15CmgMeasurementPointNumber> Vtl15CmgMeasurementPointNumber::all()
{
    QList<Vtl15CmgMeasurementPointNumber> points;
    for (int number : validPointNumbers())
        points << fromNumber(number);
    return points;
}

void Vtl15CmgMeasurementPointNumber::setIndex(int index)
{
    if (index < 0 || index >= kPointCount) {
        qWarning() << "invalid point number";
        return;
    }
    m_index = index;
}

QDebug operator<<(QDebug debug, const Vtl15CmgMeasurementPointNumber& point)
{
    debug << point.index()
          << (point.name().isEmpty()
                  ? QString()
                  : QStringLiteral(", number: %1").arg(point.number()) + point.name());
    return debug;
}

} // namespace Vtl15
