#include "Vtl15CmmR35AggregateValues.h"

#include "LiveValueMaps.h"
#include "Vtl15CegcR35Float.h"
#include "Vtl15NumericUtilities.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

template <typename Key, std::size_t N>
QList<Key> keysOf(const std::array<float, N>&)
{
    QList<Key> keys;
    for (std::size_t key = 0; key < N; ++key)
        keys.append(Key(key));
    return keys;
}

template <std::size_t N>
bool equalValues(const std::array<float, N>& a, const std::array<float, N>& b)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (!Vtl15CegcR35Float::isEqual(a[i], b[i]))
            return false;
    }
    return true;
}

template <std::size_t N>
bool isKey(int key, const std::array<float, N>&)
{
    return key >= 0 && std::size_t(key) < N;
}

} // namespace

Vtl15CmmR35AggregateValues::Vtl15CmmR35AggregateValues()
{
    clear();
}

Vtl15CmmR35AggregateValues::~Vtl15CmmR35AggregateValues() = default;

float Vtl15CmmR35AggregateValues::voltage(VoltageType type) const
{
    return isKey(type, m_voltage) ? m_voltage[std::size_t(type)] : invalidFloat();
}

void Vtl15CmmR35AggregateValues::setVoltage(VoltageType type, float value)
{
    if (isKey(type, m_voltage))
        m_voltage[std::size_t(type)] = value;
}

float Vtl15CmmR35AggregateValues::current(CurrentType type) const
{
    return isKey(type, m_current) ? m_current[std::size_t(type)] : invalidFloat();
}

void Vtl15CmmR35AggregateValues::setCurrent(CurrentType type, float value)
{
    if (isKey(type, m_current))
        m_current[std::size_t(type)] = value;
}

float Vtl15CmmR35AggregateValues::power(PowerType type) const
{
    return isKey(type, m_power) ? m_power[std::size_t(type)] : invalidFloat();
}

void Vtl15CmmR35AggregateValues::setPower(PowerType type, float value)
{
    if (isKey(type, m_power))
        m_power[std::size_t(type)] = value;
}

float Vtl15CmmR35AggregateValues::energy(EnergyType type) const
{
    return isKey(type, m_energy) ? m_energy[std::size_t(type)] : invalidFloat();
}

void Vtl15CmmR35AggregateValues::setEnergy(EnergyType type, float value)
{
    if (isKey(type, m_energy))
        m_energy[std::size_t(type)] = value;
}

float Vtl15CmmR35AggregateValues::coefficient(CoefficientType type) const
{
    return isKey(type, m_coefficient) ? m_coefficient[std::size_t(type)] : invalidFloat();
}

void Vtl15CmmR35AggregateValues::setCoefficient(CoefficientType type, float value)
{
    if (isKey(type, m_coefficient))
        m_coefficient[std::size_t(type)] = value;
}

QList<Vtl15CmmR35AggregateValues::VoltageType> Vtl15CmmR35AggregateValues::voltageTypes() const
{
    return keysOf<VoltageType>(m_voltage);
}

QList<Vtl15CmmR35AggregateValues::CurrentType> Vtl15CmmR35AggregateValues::currentTypes() const
{
    return keysOf<CurrentType>(m_current);
}

QList<Vtl15CmmR35AggregateValues::PowerType> Vtl15CmmR35AggregateValues::powerTypes() const
{
    return keysOf<PowerType>(m_power);
}

QList<Vtl15CmmR35AggregateValues::EnergyType> Vtl15CmmR35AggregateValues::energyTypes() const
{
    return keysOf<EnergyType>(m_energy);
}

QList<Vtl15CmmR35AggregateValues::CoefficientType>
Vtl15CmmR35AggregateValues::coefficientTypes() const
{
    return keysOf<CoefficientType>(m_coefficient);
}

void Vtl15CmmR35AggregateValues::clear()
{
    m_voltage.fill(invalidFloat());
    m_current.fill(invalidFloat());
    m_power.fill(invalidFloat());
    m_energy.fill(invalidFloat());
    m_coefficient.fill(invalidFloat());
}

bool operator==(const Vtl15CmmR35AggregateValues& a, const Vtl15CmmR35AggregateValues& b)
{
    return equalValues(a.m_voltage, b.m_voltage) && equalValues(a.m_current, b.m_current)
        && equalValues(a.m_power, b.m_power) && equalValues(a.m_energy, b.m_energy)
        && equalValues(a.m_coefficient, b.m_coefficient);
}

QDebug operator<<(QDebug debug, const Vtl15CmmR35AggregateValues& record)
{
    QDebugStateSaver saver(debug);
    debug.noquote().nospace() << "[Vtl15::Vtl15CmmR35AggregateValues]";
    Vtl15CmgMap<Vtl15CmmR35AggregateValues::VoltageType, float> voltage;
    for (Vtl15CmmR35AggregateValues::VoltageType type : record.voltageTypes())
        voltage.insert(type, record.voltage(type));
    LiveValueMaps::print(debug, "\n\tvoltage:    ", voltage);
    Vtl15CmgMap<Vtl15CmmR35AggregateValues::CurrentType, float> current;
    for (Vtl15CmmR35AggregateValues::CurrentType type : record.currentTypes())
        current.insert(type, record.current(type));
    LiveValueMaps::print(debug, "\n\tcurrent:    ", current);
    Vtl15CmgMap<Vtl15CmmR35AggregateValues::PowerType, float> power;
    for (Vtl15CmmR35AggregateValues::PowerType type : record.powerTypes())
        power.insert(type, record.power(type));
    LiveValueMaps::print(debug, "\n\tpower:      ", power);
    Vtl15CmgMap<Vtl15CmmR35AggregateValues::EnergyType, float> energy;
    for (Vtl15CmmR35AggregateValues::EnergyType type : record.energyTypes())
        energy.insert(type, record.energy(type));
    LiveValueMaps::print(debug, "\n\tenergy:     ", energy);
    Vtl15CmgMap<Vtl15CmmR35AggregateValues::CoefficientType, float> coefficient;
    for (Vtl15CmmR35AggregateValues::CoefficientType type : record.coefficientTypes())
        coefficient.insert(type, record.coefficient(type));
    LiveValueMaps::print(debug, "\n\tcoefficeint:", coefficient);
    return debug;
}

} // namespace Vtl15
