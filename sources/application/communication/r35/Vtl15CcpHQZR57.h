#pragma once

#include "Vtl15CcpR57.h"

namespace Vtl15 {

// The firmware upload of the HQZ-R57 over its USB serial link: the R57 line's upload, twin of the
// R57's.
class Vtl15CcpHQZR57 final : public Vtl15CcpR57
{
    Q_OBJECT

public:
    // transport: the link the upload goes through; not owned.
    explicit Vtl15CcpHQZR57(Vtl15Ict* transport, QObject* parent = nullptr);
    ~Vtl15CcpHQZR57() override;
};

} // namespace Vtl15
