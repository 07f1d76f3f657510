#pragma once

#include "Vtl15RegistrationStandardMode.h"

#include <QtCore/QtGlobal>

class QDebug;

namespace Vtl15 {

// The configuration flags of an R35-family measurement point: the norm the recording is evaluated
// against, the calculation methods and the phase-to-phase, N-PE and inrush aggregation switches.
// The 16-bit flags word is read from the analyzer and written back unchanged.
class Vtl15CmsR35ConfigurationFlags
{
public:
    Vtl15CmsR35ConfigurationFlags() = default;
    Vtl15CmsR35ConfigurationFlags(RegistrationStandardMode en50160, quint16 flagsWord,
                                  bool phaseToPhaseMinmaxVoltage, bool aggregateVolDcP2P,
                                  int methodThd, int methodPower, bool aggregateVolP2P,
                                  bool aggregateNpe, bool aggregateInrushVoltage);
    Vtl15CmsR35ConfigurationFlags(const Vtl15CmsR35ConfigurationFlags&) = default;
    Vtl15CmsR35ConfigurationFlags& operator=(const Vtl15CmsR35ConfigurationFlags&) = default;
    virtual ~Vtl15CmsR35ConfigurationFlags();

    // Voltages aggregated phase to phase.
    virtual bool aggregateVolP2P() const { return m_aggregateVolP2P; }
    // DC voltages aggregated phase to phase.
    virtual bool aggregateVolDcP2P() const { return m_aggregateVolDcP2P; }

    RegistrationStandardMode en50160() const { return m_en50160; }
    void setEn50160(RegistrationStandardMode mode) { m_en50160 = mode; }
    quint16 flagsWord() const { return m_flagsWord; }
    void setFlagsWord(quint16 word) { m_flagsWord = word; }
    bool phaseToPhaseMinmaxVoltage() const { return m_phaseToPhaseMinmaxVoltage; }
    void setPhaseToPhaseMinmaxVoltage(bool value) { m_phaseToPhaseMinmaxVoltage = value; }
    void setAggregateVolDcP2P(bool value) { m_aggregateVolDcP2P = value; }
    // THD calculation method code (1: harmonics up to the 40th).
    int methodThd() const { return m_methodThd; }
    void setMethodThd(int method) { m_methodThd = method; }
    // Passive power calculation method code (0 Budeanu, 1 IEEE 1459).
    int methodPower() const { return m_methodPower; }
    void setMethodPower(int method) { m_methodPower = method; }
    void setAggregateVolP2P(bool value) { m_aggregateVolP2P = value; }
    bool aggregateNpe() const { return m_aggregateNpe; }
    void setAggregateNpe(bool value) { m_aggregateNpe = value; }
    bool aggregateInrushVoltage() const { return m_aggregateInrushVoltage; }
    void setAggregateInrushVoltage(bool value) { m_aggregateInrushVoltage = value; }

    // Every field.
    friend bool operator==(const Vtl15CmsR35ConfigurationFlags& a,
                           const Vtl15CmsR35ConfigurationFlags& b);
    friend bool operator!=(const Vtl15CmsR35ConfigurationFlags& a,
                           const Vtl15CmsR35ConfigurationFlags& b)
    {
        return !(a == b);
    }

private:
    RegistrationStandardMode m_en50160 = RegistrationStandardMode::Disabled;
    quint16 m_flagsWord = 0;
    bool m_phaseToPhaseMinmaxVoltage = false;
    bool m_aggregateVolDcP2P = false;
    int m_methodThd = 1;
    int m_methodPower = 0;
    bool m_aggregateVolP2P = false;
    bool m_aggregateNpe = false;
    bool m_aggregateInrushVoltage = false;
};

// "[Vtl15::Vtl15CmsR35ConfigurationFlags]" and one line per printed field (the flags word is not
// printed).
QDebug operator<<(QDebug debug, const Vtl15CmsR35ConfigurationFlags& flags);

} // namespace Vtl15
