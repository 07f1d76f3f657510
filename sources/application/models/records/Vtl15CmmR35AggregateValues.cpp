#include "Vtl15CmmR35AggregateValues.h"

#include "LiveValueMaps.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

const Vtl15CmgMap<Vtl15CmmR35AggregateValues::VoltageType, float>& defaultVoltage()
{
    static const auto values = LiveValueMaps::noValues<Vtl15CmmR35AggregateValues::VoltageType>(5);
    return values;
}

const Vtl15CmgMap<Vtl15CmmR35AggregateValues::CurrentType, float>& defaultCurrent()
{
    static const auto values = LiveValueMaps::noValues<Vtl15CmmR35AggregateValues::CurrentType>(5);
    return values;
}

const Vtl15CmgMap<Vtl15CmmR35AggregateValues::PowerType, float>& defaultPower()
{
    static const auto values = LiveValueMaps::noValues<Vtl15CmmR35AggregateValues::PowerType>(4);
    return values;
}

const Vtl15CmgMap<Vtl15CmmR35AggregateValues::EnergyType, float>& defaultEnergy()
{
    static const auto values = LiveValueMaps::noValues<Vtl15CmmR35AggregateValues::EnergyType>(5);
    return values;
}

const Vtl15CmgMap<Vtl15CmmR35AggregateValues::CoefficientType, float>& defaultCoefficient()
{
    static const auto values =
        LiveValueMaps::noValues<Vtl15CmmR35AggregateValues::CoefficientType>(5);
    return values;
}

} // namespace

Vtl15CmmR35AggregateValues::Vtl15CmmR35AggregateValues()
    : m_voltage(defaultVoltage())
    , m_current(defaultCurrent())
    , m_power(defaultPower())
    , m_energy(defaultEnergy())
    , m_coefficient(defaultCoefficient())
{
}

Vtl15CmmR35AggregateValues::~Vtl15CmmR35AggregateValues() = default;

float Vtl15CmmR35AggregateValues::voltage(VoltageType type) const
{
    return m_voltage.value(type, invalidFloat());
}

void Vtl15CmmR35AggregateValues::setVoltage(VoltageType type, float value)
{
    m_voltage.insert(type, value);
}

float Vtl15CmmR35AggregateValues::current(CurrentType type) const
{
    return m_current.value(type, invalidFloat());
}

void Vtl15CmmR35AggregateValues::setCurrent(CurrentType type, float value)
{
    m_current.insert(type, value);
}

float Vtl15CmmR35AggregateValues::power(PowerType type) const
{
    return m_power.value(type, invalidFloat());
}

void Vtl15CmmR35AggregateValues::setPower(PowerType type, float value)
{
    m_power.insert(type, value);
}

float Vtl15CmmR35AggregateValues::energy(EnergyType type) const
{
    return m_energy.value(type, invalidFloat());
}

void Vtl15CmmR35AggregateValues::setEnergy(EnergyType type, float value)
{
    m_energy.insert(type, value);
}

float Vtl15CmmR35AggregateValues::coefficient(CoefficientType type) const
{
    return m_coefficient.value(type, invalidFloat());
}

void Vtl15CmmR35AggregateValues::setCoefficient(CoefficientType type, float value)
{
    m_coefficient.insert(type, value);
}

void Vtl15CmmR35AggregateValues::clear()
{
    m_voltage = defaultVoltage();
    m_current = defaultCurrent();
    m_power = defaultPower();
    m_energy = defaultEnergy();
    m_coefficient = defaultCoefficient();
}

bool operator==(const Vtl15CmmR35AggregateValues& a, const Vtl15CmmR35AggregateValues& b)
{
    return LiveValueMaps::equal(a.m_voltage, b.m_voltage)
        && LiveValueMaps::equal(a.m_current, b.m_current)
        && LiveValueMaps::equal(a.m_power, b.m_power)
        && LiveValueMaps::equal(a.m_energy, b.m_energy)
        && LiveValueMaps::equal(a.m_coefficient, b.m_coefficient);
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
