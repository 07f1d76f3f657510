/*
 * Constructs, compares and prints the configuration flags of a measurement point. Comparison reads
 * the stored fields, while printing goes through the accessors, two of which are virtual.
 */
#include "Vtl15CmsR35ConfigurationFlags.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

const char* boolText(bool value)
{
    return value ? "true" : "false";
}

} // namespace

// The neighbouring bool and int parameters convert to one another silently, so a swapped pair
// still compiles; check the order at each call. The THD method comes before the power method here,
// the reverse of the printed order.
Vtl15CmsR35ConfigurationFlags::Vtl15CmsR35ConfigurationFlags(
    RegistrationStandardMode en50160, quint16 flagsWord, bool phaseToPhaseMinmaxVoltage,
    bool aggregateVolDcP2P, int methodThd, int methodPower, bool aggregateVolP2P, bool aggregateNpe,
    bool aggregateInrushVoltage)
    : m_en50160(en50160)
    , m_flagsWord(flagsWord)
    , m_phaseToPhaseMinmaxVoltage(phaseToPhaseMinmaxVoltage)
    , m_aggregateVolDcP2P(aggregateVolDcP2P)
    , m_methodThd(methodThd)
    , m_methodPower(methodPower)
    , m_aggregateVolP2P(aggregateVolP2P)
    , m_aggregateNpe(aggregateNpe)
    , m_aggregateInrushVoltage(aggregateInrushVoltage)
{
}

Vtl15CmsR35ConfigurationFlags::~Vtl15CmsR35ConfigurationFlags() = default;

bool operator==(const Vtl15CmsR35ConfigurationFlags& a, const Vtl15CmsR35ConfigurationFlags& b)
{
    // The members are read directly, so a subclass that overrides aggregateVolP2P() or
    // aggregateVolDcP2P() does not affect equality, though it does change the printed text.
    return a.m_en50160 == b.m_en50160 && a.m_flagsWord == b.m_flagsWord
        && a.m_phaseToPhaseMinmaxVoltage == b.m_phaseToPhaseMinmaxVoltage
        && a.m_aggregateVolDcP2P == b.m_aggregateVolDcP2P && a.m_methodThd == b.m_methodThd
        && a.m_methodPower == b.m_methodPower && a.m_aggregateVolP2P == b.m_aggregateVolP2P
        && a.m_aggregateNpe == b.m_aggregateNpe
        && a.m_aggregateInrushVoltage == b.m_aggregateInrushVoltage;
}

QDebug operator<<(QDebug debug, const Vtl15CmsR35ConfigurationFlags& flags)
{
    QDebugStateSaver saver(debug);
    // Quoting stays on in this stream, so the mode name is passed as a const char*, which prints
    // without quotes. The temporary byte array behind the pointer lives until the end of this
    // statement.
    debug.nospace() << "[Vtl15::Vtl15CmsR35ConfigurationFlags]"
                    << "\n\ten50160:         "
                    << registrationStandardModeToString(flags.en50160()).toLatin1().constData()
                    << "\n\taggregate.npe:   " << boolText(flags.aggregateNpe())
                    << "\n\taggregate.volp2p:" << boolText(flags.aggregateVolP2P())
                    << "\n\taggregate.volDCp2p:" << boolText(flags.aggregateVolDcP2P())
                    << "\n\tmethod.power:    " << flags.methodPower()
                    << "\n\tmethod.thd:      " << flags.methodThd()
                    << "\n\tphaseToPhaseMinmaxVoltage:      "
                    << boolText(flags.phaseToPhaseMinmaxVoltage())
                    << "\n\taggregateInrushVoltage:      "
                    << boolText(flags.aggregateInrushVoltage());
    return debug;
}

} // namespace Vtl15
