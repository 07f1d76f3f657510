/*
 * Wraps a NormTolerancesData in an observable object. Each setter hands its arguments to the data
 * object, which checks and stores them, and passes the returned flag to changed(), which emits the
 * signal only when something was stored. Access goes through m_data, which points either at the
 * object's own m_own or at data handed in from outside.
 */
#include "NormTolerances.h"

#include "NormData.h"

namespace Vtl15 {

NormTolerances::NormTolerances(QObject* parent)
    : Vtl15Ipg(parent)
    , m_own(Norms::NormData().tolerances())
{
}

// Only the pointer is kept and it is never deleted here, so the data must outlive this object;
// m_own stays empty.
NormTolerances::NormTolerances(Norms::NormTolerancesData* data, QObject* parent)
    : Vtl15Ipg(parent)
    , m_data(data)
{
}

NormTolerances& NormTolerances::operator=(const NormTolerances& other)
{
    // Compares and copies the data behind the pointers, so m_data keeps its target and a norm's
    // part still writes to that norm.
    if (this != &other && *m_data != *other.m_data) {
        *m_data = *other.m_data;
        emit signalDataChanged();
    }
    return *this;
}

Vtl15Ipg& NormTolerances::operator=(const Vtl15Ipg& other)
{
    // An object of another class makes the cast null and leaves this one unchanged; a match goes
    // to the overload above, which emits the signal.
    if (const auto* tolerances = qobject_cast<const NormTolerances*>(&other))
        *this = *tolerances;
    return *this;
}

void NormTolerances::changed(bool stored)
{
    if (stored)
        emit signalDataChanged();
}

void NormTolerances::setTolerance(int type, int sign, double value)
{
    changed(m_data->setTolerance(type, sign, value));
}

void NormTolerances::setFrequencyIntervalTolerance(int type, double value)
{
    changed(m_data->setFrequencyInterval(type, value));
}

void NormTolerances::setControlSignalTolerance(int index, double value)
{
    changed(m_data->setControlSignalLimit(index, value));
}

void NormTolerances::setTangentTolerance(int index, double value)
{
    changed(m_data->setTangentLimit(index, value));
}

void NormTolerances::setOddIntervalLimit(int type, double value)
{
    changed(m_data->setOddHarmonicsInterval(type, value));
}

void NormTolerances::setHarmonicTolerance(int order, double value, int type)
{
    // The data object takes the type before the value, the reverse of this method. Since int and
    // double convert implicitly, swapped arguments would still compile.
    changed(m_data->setHarmonicLimit(order, type, value));
}

void NormTolerances::setCurrentHarmonicTolerance(int order, double value, int type)
{
    changed(m_data->setCurrentHarmonicLimit(order, type, value));
}

void NormTolerances::setOddHarmonicLimit(int index, double value)
{
    changed(m_data->setOddHarmonicLimit(index, value));
}

void NormTolerances::setEvenHarmonicLimit(int index, double value)
{
    changed(m_data->setEvenHarmonicLimit(index, value));
}

void NormTolerances::setInterharmonicTolerance(int order, double value)
{
    changed(m_data->setInterharmonicLimit(order, value));
}

} // namespace Vtl15
