#pragma once

#include "Vtl15IefFileTypeMatcher.h"

namespace Vtl15 {

// Recognises an analyzer settings file of the earlier generation: root element "OQTR26".
class Vtl15CefFileTypeSettingsVtl10 final : public Vtl15IefFileTypeMatcher
{
public:
    static constexpr int kFileType = 1;

    bool matches(const QString& path) const override;
    int fileType() const override { return kFileType; }
};

} // namespace Vtl15
