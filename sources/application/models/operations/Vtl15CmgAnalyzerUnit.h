#pragma once

#include "Vtl15Imd.h"

#include "Vtl15CmgAnalyzerAdditionalInfo.h"
#include "Vtl15CmtDateTime.h"

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtCore/QVariant>

class QDebug;

namespace Vtl15 {

// One registered, found or simulated analyzer: how to reach it, its access code and the user's
// bookkeeping. A plain value; its log form never shows the access code.
class Vtl15CmgAnalyzerUnit
{
public:
    Vtl15CmgAnalyzerUnit() = default;
    Vtl15CmgAnalyzerUnit(const Vtl15Imd& medium, const QVariant& code);
    Vtl15CmgAnalyzerUnit(const Vtl15Imd& medium, const QVariant& code,
                         const Vtl15CmtDateTime& calibration, bool autopin, qint32 simactive,
                         bool remind, const QString& notes,
                         const Vtl15CmgAnalyzerAdditionalInfo& additionalInfo);
    Vtl15CmgAnalyzerUnit(const Vtl15CmgAnalyzerUnit&) = default;
    Vtl15CmgAnalyzerUnit& operator=(const Vtl15CmgAnalyzerUnit&) = default;
    virtual ~Vtl15CmgAnalyzerUnit() = default;

    // Same analyzer (descriptor equality) and same access code; the bookkeeping fields do not
    // take part, so a unit the user edited still matches the unit of a task.
    bool operator==(const Vtl15CmgAnalyzerUnit& other) const;
    bool operator!=(const Vtl15CmgAnalyzerUnit& other) const { return !(*this == other); }

    // The descriptor passes the base check and an access code is stored.
    bool isValid() const;

    const Vtl15Imd& medium() const { return m_medium; }
    void setMedium(const Vtl15Imd& medium) { m_medium = medium; }
    // The access code (PIN); null when none is stored. Never log it.
    QVariant code() const { return m_code; }
    void setCode(const QVariant& code) { m_code = code; }
    Vtl15CmtDateTime calibration() const { return m_calibration; }
    void setCalibration(const Vtl15CmtDateTime& calibration) { m_calibration = calibration; }
    bool autopin() const { return m_autopin; }
    void setAutopin(bool autopin) { m_autopin = autopin; }
    qint32 simactive() const { return m_simactive; }
    void setSimactive(qint32 simactive) { m_simactive = simactive; }
    bool remind() const { return m_remind; }
    void setRemind(bool remind) { m_remind = remind; }
    QString notes() const { return m_notes; }
    void setNotes(const QString& notes) { m_notes = notes; }
    const Vtl15CmgAnalyzerAdditionalInfo& additionalInfo() const { return m_additionalInfo; }
    Vtl15CmgAnalyzerAdditionalInfo& additionalInfo() { return m_additionalInfo; }
    void setAdditionalInfo(const Vtl15CmgAnalyzerAdditionalInfo& info) { m_additionalInfo = info; }

private:
    Vtl15Imd m_medium;
    QVariant m_code;
    Vtl15CmtDateTime m_calibration;
    bool m_autopin = false;
    qint32 m_simactive = 0;
    bool m_remind = true;
    QString m_notes;
    Vtl15CmgAnalyzerAdditionalInfo m_additionalInfo;
};

// The record's log form; a stored access code is shown as "****".
QDebug operator<<(QDebug debug, const Vtl15CmgAnalyzerUnit& unit);

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Vtl15CmgAnalyzerUnit)
