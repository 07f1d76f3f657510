#pragma once

#include "Vtl15IeimIDAnalyzer.h"

namespace Vtl15 {

class Vtl15CmimArchiveImportContex;

// The identity step of the models whose recording keeps "ID.OQT" at its root: the record in the
// current format or in the earlier one, its model compared exactly, its short version compared as
// a number with the minimum (unless the program runs with "--ingore-hw-version").
class Vtl15CeimIDAnalyzer : public Vtl15IeimIDAnalyzer
{
public:
    // The context is not owned and must outlive the step.
    Vtl15CeimIDAnalyzer(Vtl15CmimArchiveImportContex* context, const QString& modelName,
                        const QString& minimumVersion);

    Status readIdentity(QByteArray& bytes, bool storing, QString* version) override;

    // Whether the switch that skips the version check was given to this process.
    static bool isVersionCheckSkipped();
    // The test of decoded identity texts: Status_NoMatch for another model than expected,
    // Status_CrcInvalid without a version, Status_Analysis_FirmwareVerNotSupported for a version
    // below the minimum (compared as numbers; skipped with the switch), else Status_Ok.
    static Status checkIdentityTexts(const QString& modelName, const QString& shortVersion,
                                     const QString& expectedModel, const QString& minimumVersion);

protected:
    Vtl15CeaArchiverTRVAR20* destination() const override;
    const Vtl15ImimImportContex* importContext() const override;
    // The identification record's path within the recording.
    virtual QString identityFilePath() const;
    // Tests decoded texts against the expected model and the minimum.
    Status checkTexts(const QString& modelName, const QString& shortVersion) const;

    Vtl15CmimArchiveImportContex* m_context = nullptr;
    const QString m_modelName;
    const QString m_minimumVersion;
};

} // namespace Vtl15
