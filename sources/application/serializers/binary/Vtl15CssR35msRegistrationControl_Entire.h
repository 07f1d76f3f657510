#pragma once

#include "Vtl15IssR35Serializer.h"

namespace Vtl15 {

class Vtl15CmsR35RegistrationControl;

// Codec of a recording command: the point code, then the action code (0 change the active point,
// 1 stop, 2 start). 2 bytes.
class Vtl15CssR35msRegistrationControl_Entire final : public Vtl15IssR35Serializer
{
public:
    static constexpr int kSizeBytes = 2;

    // record must outlive the codec.
    explicit Vtl15CssR35msRegistrationControl_Entire(Vtl15CmsR35RegistrationControl* record);
    ~Vtl15CssR35msRegistrationControl_Entire() override;

    // A point without a code, or an action outside the table, gives Status_ArgumentInvalid.
    Status serialize(QByteArray& output) override;
    // At least two bytes (else Status_SizeInvalid; more are ignored). The point is stored before
    // the action is checked.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmsR35RegistrationControl* m_record = nullptr;
};

} // namespace Vtl15
