#pragma once

#include "Vtl15IefFileTypeMatcher.h"

namespace Vtl15 {

// Recognises the program configuration file: root "VantrelConfiguration" with either the
// version attribute "1.5" or a "DocumentVersion" child, the form this program writes.
class Vtl15CefFileTypeConfigVtl15 final : public Vtl15IefFileTypeMatcher
{
public:
    static constexpr int kFileType = 4;

    bool matches(const QString& path) const override;
    int fileType() const override { return kFileType; }
};

} // namespace Vtl15
