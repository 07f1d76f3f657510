#pragma once

#include <QtCore/QString>

namespace Vtl15 {

class OqtMeterRecordingConfiguration;
class Vtl15CpsGeneral;
class Vtl15IasAnalyzerLookup;

// Moves the general section of a measurement point (mains system, nominal values, clamps,
// averaging, norm recording, transducers) to and from the R35 point record that the R18 analyzer
// keeps. The R18 has no N-PE voltage, no calculated N current, no control signals and no minimum
// current; those settings are neither written nor read. Converts only, on the caller's thread,
// and reports no status.
class Vtl15CasR18General
{
public:
    // lookup finds the R18 model's capabilities for a read section (not owned; null, or a lookup
    // that does not know the model, leaves the section without an analyzer).
    explicit Vtl15CasR18General(const Vtl15IasAnalyzerLookup* lookup = nullptr);
    // The same for the model of that module name, which a read section names (the R18's
    // simulator: settings read from an analyzer go back to it).
    Vtl15CasR18General(const QString& moduleName, const Vtl15IasAnalyzerLookup* lookup);
    virtual ~Vtl15CasR18General() = default;

    // Fills the record's general fields from the section; its other fields stay as they are.
    // Start mode, harmonics, the N-PE aggregation flag and the current zeroing are not written.
    void write(OqtMeterRecordingConfiguration& record, const Vtl15CpsGeneral& general) const;
    // Fills the section through its setters, in the order their normalisation needs.
    void read(Vtl15CpsGeneral& general, const OqtMeterRecordingConfiguration& record,
              const QString& firmwareVersion) const;

private:
    QString m_moduleName;
    const Vtl15IasAnalyzerLookup* m_lookup = nullptr;
};

} // namespace Vtl15
