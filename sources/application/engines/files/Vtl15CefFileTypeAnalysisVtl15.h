#pragma once

#include "Vtl15IefFileTypeMatcher.h"

namespace Vtl15 {

// Recognises an archive of this generation: it opens read-only and holds the entry "config".
class Vtl15CefFileTypeAnalysisVtl15 final : public Vtl15IefFileTypeMatcher
{
public:
    static constexpr int kFileType = 7;

    bool matches(const QString& path) const override;
    int fileType() const override { return kFileType; }
};

} // namespace Vtl15
