#include "Vtl15CmmR35PhaseValues.h"

#include "LiveValueMaps.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

const Vtl15CmgMap<Vtl15CmmR35PhaseValues::VoltageType, float>& defaultVoltage()
{
    static const auto values = LiveValueMaps::noValues<Vtl15CmmR35PhaseValues::VoltageType>(7);
    return values;
}

const Vtl15CmgMap<Vtl15CmmR35PhaseValues::CurrentType, float>& defaultCurrent()
{
    static const auto values = LiveValueMaps::noValues<Vtl15CmmR35PhaseValues::CurrentType>(6);
    return values;
}

const Vtl15CmgMap<Vtl15CmmR35PhaseValues::PowerType, float>& defaultPower()
{
    static const auto values = LiveValueMaps::noValues<Vtl15CmmR35PhaseValues::PowerType>(4);
    return values;
}

const Vtl15CmgMap<Vtl15CmmR35PhaseValues::EnergyType, float>& defaultEnergy()
{
    static const auto values = LiveValueMaps::noValues<Vtl15CmmR35PhaseValues::EnergyType>(5);
    return values;
}

const Vtl15CmgMap<Vtl15CmmR35PhaseValues::CoefficientType, float>& defaultCoefficient()
{
    static const auto values = LiveValueMaps::noValues<Vtl15CmmR35PhaseValues::CoefficientType>(8);
    return values;
}

} // namespace

Vtl15CmmR35PhaseValues::Vtl15CmmR35PhaseValues()
    : m_voltage(defaultVoltage())
    , m_current(defaultCurrent())
    , m_power(defaultPower())
    , m_energy(defaultEnergy())
    , m_coefficient(defaultCoefficient())
{
}

Vtl15CmmR35PhaseValues::~Vtl15CmmR35PhaseValues() = default;

float Vtl15CmmR35PhaseValues::voltage(VoltageType type) const
{
    return m_voltage.value(type, invalidFloat());
}

void Vtl15CmmR35PhaseValues::setVoltage(VoltageType type, float value)
{
    m_voltage.insert(type, value);
}

float Vtl15CmmR35PhaseValues::current(CurrentType type) const
{
    return m_current.value(type, invalidFloat());
}

void Vtl15CmmR35PhaseValues::setCurrent(CurrentType type, float value)
{
    m_current.insert(type, value);
}

float Vtl15CmmR35PhaseValues::power(PowerType type) const
{
    return m_power.value(type, invalidFloat());
}

void Vtl15CmmR35PhaseValues::setPower(PowerType type, float value)
{
    m_power.insert(type, value);
}

float Vtl15CmmR35PhaseValues::energy(EnergyType type) const
{
    return m_energy.value(type, invalidFloat());
}

void Vtl15CmmR35PhaseValues::setEnergy(EnergyType type, float value)
{
    m_energy.insert(type, value);
}

float Vtl15CmmR35PhaseValues::coefficient(CoefficientType type) const
{
    return m_coefficient.value(type, invalidFloat());
}

void Vtl15CmmR35PhaseValues::setCoefficient(CoefficientType type, float value)
{
    m_coefficient.insert(type, value);
}

void Vtl15CmmR35PhaseValues::clear()
{
    m_voltage = defaultVoltage();
    m_current = defaultCurrent();
    m_power = defaultPower();
    m_energy = defaultEnergy();
    m_coefficient = defaultCoefficient();
}

bool operator==(const Vtl15CmmR35PhaseValues& a, const Vtl15CmmR35PhaseValues& b)
{
    return LiveValueMaps::equal(a.m_voltage, b.m_voltage)
        && LiveValueMaps::equal(a.m_current, b.m_current)
        && LiveValueMaps::equal(a.m_power, b.m_power)
        && LiveValueMaps::equal(a.m_energy, b.m_energy)
        && LiveValueMaps::equal(a.m_coefficient, b.m_coefficient);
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
