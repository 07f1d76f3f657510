#pragma once

#include "Vtl15CmgMeasurementPointNumber.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace Vtl15 {

class Vtl15CmaHistoryProjectionTimeLine;
class Vtl15IcgMainModule;
class Vtl15IeimRawArchive;

// Builds the time line of a raw recording (a card folder, a card image or an archive opened as a
// raw archive) before it is imported: identifies the analyzer from the identification file,
// reads the recording periods of each point from the analyzer log (or its ".recovered"
// substitute) and marks each point whose configuration file is present as available, with its
// name and support state. Runs on the GUI thread (the projection is a GUI-thread model); the
// installed models are asked through Vtl15CagModuleFactory.
class Vtl15CestTimeLineProjectionFactory
{
public:
    // The analyzer of a raw recording as its identification file names it.
    struct RawIdentity
    {
        QString modelName;
        QString version;
    };

    // Neither is owned; both must outlive the factory. defaultModule is the module whose card
    // layout names the identification file (the configured analyzer type's); null takes the
    // first installed module.
    explicit Vtl15CestTimeLineProjectionFactory(const Vtl15IeimRawArchive& raw,
                                                const Vtl15IcgMainModule* defaultModule = nullptr);
    virtual ~Vtl15CestTimeLineProjectionFactory() = default;

    // The projection (the caller takes ownership), bound to a selector of its points: points 1 to
    // 4, or the one recording of a model that keeps recording folders. Null, with a warning, when
    // the identified model is not installed ("no main module"), when neither the log nor its
    // ".recovered" copy parses ("Recovered log file by name <path> is empty", "Log file is
    // damaged") or when a point's configuration file is present but empty ("cant get config
    // file data").
    Vtl15CmaHistoryProjectionTimeLine* create() const;

    // The model name and the short firmware version of the recording's identification file,
    // decoded as an archive's identity is (current format first, then the legacy one); both empty
    // when the file is missing or decodes in neither format.
    RawIdentity rawIdentity() const;
    // The recording number of a recording-folder source: the six digits after the first "RG" in
    // the entry names, as the number of a point of index 0; number 0 without one.
    Vtl15CmgMeasurementPointNumber recordingNumber() const;

private:
    const Vtl15IcgMainModule* identificationModule() const;
    Vtl15CmaHistoryProjectionTimeLine*
    project(const QList<Vtl15CmgMeasurementPointNumber>& points) const;

    const Vtl15IeimRawArchive& m_raw;
    const Vtl15IcgMainModule* m_defaultModule = nullptr;
};

} // namespace Vtl15
