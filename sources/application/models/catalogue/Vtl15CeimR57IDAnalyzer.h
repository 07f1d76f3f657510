#pragma once

#include "Vtl15CeimIDAnalyzer.h"

namespace Vtl15 {

// The identity step of the models that keep one folder per recording (OQT-R57, and the R91
// meters through their strategies): "ID.OQT" inside the recording's folder, read only in the
// current record format; its version compared as a number with the minimum.
class Vtl15CeimR57IDAnalyzer : public Vtl15CeimIDAnalyzer
{
public:
    // The context is not owned and must outlive the step.
    Vtl15CeimR57IDAnalyzer(Vtl15CmimArchiveImportContex* context, const QString& modelName,
                           const QString& minimumVersion);

    Status readIdentity(QByteArray& bytes, bool storing, QString* version) override;

    // The layout's folder of the context's recording number, "/" and the identity file of a
    // recording folder (RG000001/ID.OQT for recording 1); empty without a layout.
    QString identityFilePath() const override;
};

} // namespace Vtl15
