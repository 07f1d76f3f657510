#pragma once

#include "Vtl15IssSerializer.h"

namespace Vtl15 {

class Vtl15CmmR26Phasor;

// Codec of a phasor: its fifteen floats, 4 bytes each, shared by both protocol families.
class Vtl15CssR26mmPhasor_Entire final : public Vtl15IssSerializer
{
public:
    // record must outlive the codec.
    explicit Vtl15CssR26mmPhasor_Entire(Vtl15CmmR26Phasor* record);
    ~Vtl15CssR26mmPhasor_Entire() override;

    Status serialize(QByteArray& output) override;
    // At least 60 bytes (else Status_SizeInvalid, record unchanged); bytes after the 60th are
    // ignored.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmmR26Phasor* m_record = nullptr;
};

} // namespace Vtl15
