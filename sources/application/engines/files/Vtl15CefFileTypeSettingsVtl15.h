#pragma once

#include "Vtl15IefFileTypeMatcher.h"

namespace Vtl15 {

// Recognises an analyzer settings file of this generation: root element "AnalyzerConfiguration".
class Vtl15CefFileTypeSettingsVtl15 final : public Vtl15IefFileTypeMatcher
{
public:
    static constexpr int kFileType = 2;

    bool matches(const QString& path) const override;
    int fileType() const override { return kFileType; }
};

} // namespace Vtl15
