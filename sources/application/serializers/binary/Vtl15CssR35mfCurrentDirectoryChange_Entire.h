#pragma once

#include "Vtl15IssR35Serializer.h"

namespace Vtl15 {

class Vtl15CmfR35CurrentDirectoryChange;

// Codec of the directory-change request (8 bytes): the name blank padded and cut to 8 characters;
// the root and parent names as they are.
class Vtl15CssR35mfCurrentDirectoryChange_Entire final : public Vtl15IssR35Serializer
{
public:
    static constexpr int kSizeBytes = 8;

    // record must outlive the codec.
    explicit Vtl15CssR35mfCurrentDirectoryChange_Entire(Vtl15CmfR35CurrentDirectoryChange* record);
    ~Vtl15CssR35mfCurrentDirectoryChange_Entire() override;

    // A name whose UTF-8 form is not 8 bytes once padded and cut (a character outside ASCII)
    // would give a request of another length: Status_ArgumentInvalid.
    Status serialize(QByteArray& output) override;
    // Exactly 8 bytes, else Status_SizeInvalid. A special name arrives trimmed (the root as a
    // single backslash, the parent as two dots); any other is split at backslashes, each part
    // trimmed, the parts joined without separator.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmfR35CurrentDirectoryChange* m_record = nullptr;
};

} // namespace Vtl15
