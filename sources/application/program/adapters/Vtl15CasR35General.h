#pragma once

#include "Vtl15Status.h"

#include <QtCore/QString>

namespace Vtl15 {

class OqtMeterRecordingConfiguration;
class Vtl15CpsGeneral;
class Vtl15IasAnalyzerLookup;

// Moves the general section of a measurement point (mains system, nominal values, clamps,
// averaging, norm recording, transducers, control signals, minimum current) to and from an
// R35-family point record. Converts only: it works on the section and record it is given, on the
// caller's thread, and reports no status; the caller owns any thread hand-over.
class Vtl15CasR35General
{
public:
    // moduleName names the analyzer model the read points are meant for; lookup finds its
    // capabilities (not owned; null, or a name it does not know, leaves a read section without an
    // analyzer).
    explicit Vtl15CasR35General(const QString& moduleName = defaultModuleName(),
                                const Vtl15IasAnalyzerLookup* lookup = nullptr);
    virtual ~Vtl15CasR35General() = default;

    static QString defaultModuleName();
    QString moduleName() const { return m_moduleName; }

    // Fills the record's general fields from the section; its other fields stay as they are.
    // Start mode and harmonics order are not written.
    virtual void write(OqtMeterRecordingConfiguration& record,
                       const Vtl15CpsGeneral& general) const;
    // Fills the section through its setters, in the order their normalisation needs. Ends early,
    // with the warning "null pointer" and Status_NotFound, when the record lacks a control-signal
    // group (the control signals and the minimum current are then left as they were).
    virtual Status read(Vtl15CpsGeneral& general, const OqtMeterRecordingConfiguration& record,
                        const QString& firmwareVersion) const;

private:
    QString m_moduleName;
    const Vtl15IasAnalyzerLookup* m_lookup = nullptr;
};

} // namespace Vtl15
