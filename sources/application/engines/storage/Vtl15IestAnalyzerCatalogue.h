#pragma once

#include <QtCore/QString>

namespace Vtl15 {

// What the archive identity checks need to know of the installed analyzer models: the R26-family
// model a serial number belongs to, and the firmware limits of a model. The application's model
// catalogue (Vtl15CmgModelCatalogue) implements it over the installed modules; callers pass it (or
// none). Storage code only reads through it.
class Vtl15IestAnalyzerCatalogue
{
public:
    virtual ~Vtl15IestAnalyzerCatalogue() = default;

    // The R26-family model name ("OQT-R26", "OQT-R26K", "OQT-R26Kx") of the first family
    // validator that accepts the serial number, tried in the order R26, R26k, R26kx; empty when
    // none accepts.
    virtual QString r26ModelForSerial(const QString& serialNumber) const = 0;

    // Fills the supported and the current firmware versions of the model's analyzer
    // features; false, with both texts untouched, when no module is registered under the
    // name.
    virtual bool firmwareLimits(const QString& modelName, QString& supportedVersion,
                                QString& currentVersion) const = 0;

    // Fills the firmware version from which the model records in its newer recording format:
    // the import takes the newer aggregate block headers from it on, and the archive readers
    // read such a recording through its separate schemas. False, with the text untouched, when
    // no module is registered under the name.
    virtual bool recordingFormatFirmware(const QString& modelName, QString& version) const = 0;
};

} // namespace Vtl15
