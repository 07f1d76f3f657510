#pragma once

#include "Vtl15IssR35Serializer.h"

namespace Vtl15 {

class Vtl15CmtR35Header;

// Codec of the four header bytes of an R35 frame: the frame size of the direction the header's
// message names (little-endian), the type byte (identifier code << 2 | operation << 1 |
// message) and the error-code byte.
class Vtl15CssR35mtHeader_Entire final : public Vtl15IssR35Serializer
{
public:
    static constexpr int kSizeBytes = 4;

    // header must outlive the codec.
    explicit Vtl15CssR35mtHeader_Entire(Vtl15CmtR35Header* header);
    ~Vtl15CssR35mtHeader_Entire() override;

    // An identifier, operation, message or error code without a wire code (the packet's
    // identifier 62 among them) gives Status_ArgumentInvalid and nothing is written.
    Status serialize(QByteArray& output) override;
    // Exactly four bytes, else the warning "Invalid size. Actual: n Expected: 4" and
    // Status_SizeInvalid. A code that no table holds gives Status_ArgumentInvalid and leaves the
    // header unchanged. Otherwise the header takes the decoded fields and the frame size of the
    // decoded direction; the size of the other direction is kept.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmtR35Header* m_header = nullptr;
};

} // namespace Vtl15
