#pragma once

#include "Vtl15IeimR26EN50160Configuration.h"

namespace Vtl15 {

class Vtl15CmimArchiveImportContex;

// The norm-configuration step of an R26-family card import: the point's "NORM.CFG" stored as
// "normConfig" when the recording has EN 50160 on; when that gives no entry (no file on the
// card), the norm built from the limits in the stored configuration ("config"). Importer thread
// only.
class Vtl15CeimR26EN50160Configuration final : public Vtl15IeimR26EN50160Configuration
{
public:
    // enabled: whether the recording's general settings have EN 50160 on. The context must
    // outlive the step.
    Vtl15CeimR26EN50160Configuration(Vtl15CmimArchiveImportContex* context, bool enabled);

    // Status_Ok without writing when EN 50160 is off; Status_NoResources without an archive or
    // without a stored configuration; else the status of the card's file or of importInternal.
    Status import() override;

private:
    Vtl15CmimArchiveImportContex* m_context = nullptr;
    bool m_enabled = false;
};

} // namespace Vtl15
