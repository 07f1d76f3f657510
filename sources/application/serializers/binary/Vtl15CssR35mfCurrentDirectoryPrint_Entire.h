#pragma once

#include "Vtl15IssR35Serializer.h"

namespace Vtl15 {

class Vtl15CmfR35CurrentDirectoryPrint;

// Codec of the current-directory answer: a length byte, then the directory names from the root
// down, each blank padded to 11 characters, separated by a backslash (nothing for the root).
class Vtl15CssR35mfCurrentDirectoryPrint_Entire final : public Vtl15IssR35Serializer
{
public:
    static constexpr int kPartBytes = 11;
    static constexpr int kLargestTextBytes = 255;

    // record must outlive the codec.
    explicit Vtl15CssR35mfCurrentDirectoryPrint_Entire(Vtl15CmfR35CurrentDirectoryPrint* record);
    ~Vtl15CssR35mfCurrentDirectoryPrint_Entire() override;

    // A name longer than 11 bytes, or a text longer than 255, gives Status_ArgumentInvalid.
    Status serialize(QByteArray& output) override;
    // An empty input gives Status_ArgumentInvalid; one byte the root; a name longer than 11
    // characters Status_ArgumentInvalid. The length byte is not compared with the text.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmfR35CurrentDirectoryPrint* m_record = nullptr;
};

} // namespace Vtl15
