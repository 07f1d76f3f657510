#include "Vtl15CmmR35PhaseValues.h"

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

Vtl15CmmR35PhaseValues::Vtl15CmmR35PhaseValues()
{
    clear();
}

Vtl15CmmR35PhaseValues::~Vtl15CmmR35PhaseValues() = default;

float Vtl15CmmR35PhaseValues::voltage(VoltageType type) const
{
    return isKey(type, m_voltage) ? m_voltage[std::size_t(type)] : invalidFloat();
}

void Vtl15CmmR35PhaseValues::setVoltage(VoltageType type, float value)
{
    if (isKey(type, m_voltage))
        m_voltage[std::size_t(type)] = value;
}

float Vtl15CmmR35PhaseValues::current(CurrentType type) const
{
    return isKey(type, m_current) ? m_current[std::size_t(type)] : invalidFloat();
}

void Vtl15CmmR35PhaseValues::setCurrent(CurrentType type, float value)
{
    if (isKey(type, m_current))
        m_current[std::size_t(type)] = value;
}

float Vtl15CmmR35PhaseValues::power(PowerType type) const
{
    return isKey(type, m_power) ? m_power[std::size_t(type)] : invalidFloat();
}

void Vtl15CmmR35PhaseValues::setPower(PowerType type, float value)
{
    if (isKey(type, m_power))
        m_power[std::size_t(type)] = value;
}

float Vtl15CmmR35PhaseValues::energy(EnergyType type) const
{
    return isKey(type, m_energy) ? m_energy[std::size_t(type)] : invalidFloat();
}

void Vtl15CmmR35PhaseValues::setEnergy(EnergyType type, float value)
{
    if (isKey(type, m_energy))
        m_energy[std::size_t(type)] = value;
}

float Vtl15CmmR35PhaseValues::coefficient(CoefficientType type) const
{
    return isKey(type, m_coefficient) ? m_coefficient[std::size_t(type)] : invalidFloat();
}

void Vtl15CmmR35PhaseValues::setCoefficient(CoefficientType type, float value)
{
    if (isKey(type, m_coefficient))
        m_coefficient[std::size_t(type)] = value;
}

QList<Vtl15CmmR35PhaseValues::VoltageType> Vtl15CmmR35PhaseValues::voltageTypes() const
{
    return keysOf<VoltageType>(m_voltage);
}

QList<Vtl15CmmR35PhaseValues::CurrentType> Vtl15CmmR35PhaseValues::currentTypes() const
{
    return keysOf<CurrentType>(m_current);
}

QList<Vtl15CmmR35PhaseValues::PowerType> Vtl15CmmR35PhaseValues::powerTypes() const
{
    return keysOf<PowerType>(m_power);
}

QList<Vtl15CmmR35PhaseValues::EnergyType> Vtl15CmmR35PhaseValues::energyTypes() const
{
    return keysOf<EnergyType>(m_energy);
}

QList<Vtl15CmmR35PhaseValues::CoefficientType> Vtl15CmmR35PhaseValues::coefficientTypes() const
{
    return keysOf<CoefficientType>(m_coefficient);
}

void Vtl15CmmR35PhaseValues::clear()
{
    m_voltage.fill(invalidFloat());
    m_current.fill(invalidFloat());
    m_power.fill(invalidFloat());
    m_energy.fill(invalidFloat());
    m_coefficient.fill(invalidFloat());
}

bool operator==(const Vtl15CmmR35PhaseValues& a, const Vtl15CmmR35PhaseValues& b)
{
    return equalValues(a.m_voltage, b.m_voltage) && equalValues(a.m_current, b.m_current)
        && equalValues(a.m_power, b.m_power) && equalValues(a.m_energy, b.m_energy)
        && equalValues(a.m_coefficient, b.m_coefficient);
}

QDebug operator<<(QDebug debug, const Vtl15CmmR35PhaseValues& record)
{
    QDebugStateSaver saver(debug);
    debug.noquote().nospace() << "[Vtl15::Vtl15CmmR35PhaseValues]";
    Vtl15CmgMap<Vtl15CmmR35PhaseValues::VoltageType, float> voltage;
    for (Vtl15CmmR35PhaseValues::VoltageType type : record.voltageTypes())
        voltage.insert(type, record.voltage(type));
    LiveValueMaps::print(debug, "\n\tvoltage:    ", voltage);
    Vtl15CmgMap<Vtl15CmmR35PhaseValues::CurrentType, float> current;
    for (Vtl15CmmR35PhaseValues::CurrentType type : record.currentTypes())
        current.insert(type, record.current(type));
    LiveValueMaps::print(debug, "\n\tcurrent:    ", current);
    Vtl15CmgMap<Vtl15CmmR35PhaseValues::PowerType, float> power;
    for (Vtl15CmmR35PhaseValues::PowerType type : record.powerTypes())
        power.insert(type, record.power(type));
    LiveValueMaps::print(debug, "\n\tpower:      ", power);
    Vtl15CmgMap<Vtl15CmmR35PhaseValues::EnergyType, float> energy;
    for (Vtl15CmmR35PhaseValues::EnergyType type : record.energyTypes())
        energy.insert(type, record.energy(type));
    LiveValueMaps::print(debug, "\n\tenergy:     ", energy);
    Vtl15CmgMap<Vtl15CmmR35PhaseValues::CoefficientType, float> coefficient;
    for (Vtl15CmmR35PhaseValues::CoefficientType type : record.coefficientTypes())
        coefficient.insert(type, record.coefficient(type));
    LiveValueMaps::print(debug, "\n\tcoefficeint:", coefficient);
    return debug;
}

} // namespace Vtl15
