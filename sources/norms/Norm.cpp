/*
 * Puts an observable face on one NormData. The parts edit that data through pointers, and their
 * change signals are passed on as this norm's own, while the setters here signal only when
 * NormData reports that it stored something.
 */
#include "Norm.h"

namespace Vtl15 {

Norm::Norm(QObject* parent)
    : Vtl15Ipg(parent)
{
    bindParts();
}

Norm::Norm(const Norms::NormData& data, QObject* parent)
    : Vtl15Ipg(parent)
    , m_data(data)
{
    bindParts();
}

// The parts are not copied: their member initialisers point them at this object's m_data, so
// editing the copy leaves the other norm alone.
Norm::Norm(const Norm& other)
    : Vtl15Ipg(nullptr)
    , m_data(other.m_data)
{
    bindParts();
}

Norm& Norm::operator=(const Norm& other)
{
    if (this != &other)
        setData(other.m_data);
    return *this;
}

Vtl15Ipg& Norm::operator=(const Vtl15Ipg& other)
{
    if (const auto* norm = qobject_cast<const Norm*>(&other))
        *this = *norm;
    return *this;
}

void Norm::bindParts()
{
    for (Vtl15Ipg* part : std::initializer_list<Vtl15Ipg*>{&m_availability, &m_timeInterval,
                                                           &m_events, &m_tolerances})
        connect(part, &Vtl15Ipg::signalDataChanged, this, &Vtl15Ipg::slotDataChanged);
}

void Norm::changed(bool stored)
{
    if (stored)
        emit signalDataChanged();
}

void Norm::setData(const Norms::NormData& data)
{
    if (m_data == data)
        return;
    // Assigned in place, so the pointers held by the parts stay valid.
    m_data = data;
    emit signalDataChanged();
}

void Norm::setFifteenMinutesPowerRegistration(bool on)
{
    changed(m_data.setFifteenMinutesPowerRegistration(on));
}

void Norm::setFifteenMinutesTanPhiRegistration(bool on)
{
    changed(m_data.setFifteenMinutesTanPhiRegistration(on));
}

void Norm::setTanPhi(double value)
{
    changed(m_data.setTanPhi(value));
}

void Norm::setPowerFactor(double value)
{
    changed(m_data.setPowerFactor(value));
}

bool Norm::hasParameter(const QString& name) const
{
    // Only a starting value: a name that fromName rejects ends the test before the type is used.
    Norms::NormParameters::Type type = Norms::NormParameters::FrequencyWeek;
    return Norms::NormParameters::fromName(name, type) && m_data.availability().isAvailable(type);
}

} // namespace Vtl15
