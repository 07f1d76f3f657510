/*
 * Compares and stores live readings so that a store reports true only when the content differs;
 * the spectrum store rests on the list comparison, and that on the single-value one.
 */
#include "LiveValues.h"

#include "Vtl15NumericUtilities.h"

#include <QtCore/QDebug>

#include <cmath>

namespace Vtl15 {

bool sameLiveValue(float a, float b)
{
    // A NaN is unequal to itself under ==, so without the second test a value that stays empty
    // would count as changed on each store.
    return a == b || (std::isnan(a) && std::isnan(b));
}

bool sameLiveValues(const QVector<float>& a, const QVector<float>& b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (!sameLiveValue(a.at(i), b.at(i)))
            return false;
    }
    return true;
}

QVector<float> emptyLiveSpectrum()
{
    return QVector<float>(kLiveSpectrumSize, invalidFloat());
}

bool storeLiveSpectrum(QVector<float>& target, const QVector<float>& values)
{
    if (values.size() != kLiveSpectrumSize) {
        qWarning().nospace() << "Invalid vector size " << values.size() << "/" << kLiveSpectrumSize;
        return false;
    }
    if (sameLiveValues(target, values))
        return false;
    target = values;
    return true;
}

bool storeLiveValue(float& target, float value)
{
    if (sameLiveValue(target, value))
        return false;
    target = value;
    return true;
}

} // namespace Vtl15
