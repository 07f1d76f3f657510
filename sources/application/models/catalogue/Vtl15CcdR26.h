#pragma once

#include "Vtl15CcdR35.h"

namespace Vtl15 {

// The download controller of the R26 family: a day folder holds at most one aggregate (PQA), one event (VOV)
// and one oscillogram (RUV) file, each named like the folder.
class Vtl15CcdR26 : public Vtl15CcdR35
{
    Q_OBJECT

public:
    using Vtl15CcdR35::Vtl15CcdR35;
    ~Vtl15CcdR26() override = default;

    // The folder name itself, with no further digits, and one of the family's extensions.
    QString recordingFilePattern(const QString& dateFolder) const override;

protected:
    QString layoutModelName() const override;
    QString recordingExtensions() const override;
};

} // namespace Vtl15
