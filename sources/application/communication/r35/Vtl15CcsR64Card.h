#pragma once

#include "Vtl15CcsR35Card.h"

namespace Vtl15 {

// The session of an OQT-R64 card read as a drive: the family's card session (its configuration
// files and the R35 settings adapter) with the OQT-R64's default settings. Runs on the transfer
// commander's thread.
class Vtl15CcsR64Card : public Vtl15CcsR35Card
{
    Q_OBJECT

public:
    explicit Vtl15CcsR64Card(const QString& moduleName, QObject* parent = nullptr);
    ~Vtl15CcsR64Card() override;

protected:
    bool readsCardSettings() const override { return true; }
};

} // namespace Vtl15
