#pragma once

#include "Vtl15IefFileTypeMatcher.h"
#include "Vtl15IeimRawArchive.h"

#include <functional>
#include <memory>

namespace Vtl15 {

// Recognises a raw dump of an analyzer's files: a recording that the raw archive can open and
// that holds the identity file "ID.OQT". The raw archive is made by the opener given (the import
// layer's, above this library); without one nothing is a dump.
class Vtl15CefFileTypeDump final : public Vtl15IefFileTypeMatcher
{
public:
    static constexpr int kFileType = 5;
    using RawArchiveOpener = std::function<std::unique_ptr<Vtl15IeimRawArchive>(const QString&)>;

    explicit Vtl15CefFileTypeDump(RawArchiveOpener opener = RawArchiveOpener());

    bool matches(const QString& path) const override;
    int fileType() const override { return kFileType; }

private:
    RawArchiveOpener m_opener;
};

} // namespace Vtl15
