#include "Vtl15CmgAnalyzerUnit.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

// What the log shows in place of a stored access code.
const char kMaskedCode[] = "****";

} // namespace

Vtl15CmgAnalyzerUnit::Vtl15CmgAnalyzerUnit(const Vtl15Imd& medium, const QVariant& code)
    : m_medium(medium)
    , m_code(code)
{
}

Vtl15CmgAnalyzerUnit::Vtl15CmgAnalyzerUnit(const Vtl15Imd& medium, const QVariant& code,
                                           const Vtl15CmtDateTime& calibration, bool autopin,
                                           qint32 simactive, bool remind, const QString& notes,
                                           const Vtl15CmgAnalyzerAdditionalInfo& additionalInfo)
    : m_medium(medium)
    , m_code(code)
    , m_calibration(calibration)
    , m_autopin(autopin)
    , m_simactive(simactive)
    , m_remind(remind)
    , m_notes(notes)
    , m_additionalInfo(additionalInfo)
{
}

bool Vtl15CmgAnalyzerUnit::operator==(const Vtl15CmgAnalyzerUnit& other) const
{
    return m_medium == other.m_medium && m_code == other.m_code;
}

bool Vtl15CmgAnalyzerUnit::isValid() const
{
    return m_medium.Vtl15Imd::isValid() && !m_code.isNull();
}

QDebug operator<<(QDebug debug, const Vtl15CmgAnalyzerUnit& unit)
{
    const QDebugStateSaver saver(debug);
    debug.nospace().noquote();
    debug << "[Vtl15::Vtl15CmgAnalyzerUnit]";
    debug << "\n\tmedium:" << unit.medium().toString();
    // The access code opens the analyzer's lock: only whether one is stored may be logged.
    debug << "\n\tcode:" << (unit.code().isNull() ? "" : kMaskedCode);
    debug << "\n\tcalibration:" << unit.calibration().toLogString();
    debug << "\n\tautopin:" << unit.autopin();
    debug << "\n\tsimactive:" << unit.simactive();
    debug << "\n\tremind:" << unit.remind();
    debug << "\n\tnotes:" << unit.notes();
    debug << "\n\tadditional:" << unit.additionalInfo().keys().join(QLatin1Char(','));
    return debug;
}

} // namespace Vtl15
