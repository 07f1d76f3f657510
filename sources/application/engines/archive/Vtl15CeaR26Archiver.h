#pragma once

#include "Vtl15CeaArchiver.h"

namespace Vtl15 {

// The earlier archive of the R26 analyzer family: format tag "OQTR26:1.0".
class Vtl15CeaR26Archiver final : public Vtl15CeaArchiver
{
    Q_OBJECT

public:
    using Vtl15CeaArchiver::Vtl15CeaArchiver;
    ~Vtl15CeaR26Archiver() override;

    // "OQTR26:1.0" and its NUL, 11 bytes.
    QByteArray tag() const override;
};

} // namespace Vtl15
