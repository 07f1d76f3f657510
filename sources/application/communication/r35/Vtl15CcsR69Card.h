#pragma once

#include "Vtl15CcsR43Card.h"

namespace Vtl15 {

// The session of an OQT-R69 card read as a drive: the OQT-R43 card session (second point layout,
// R43 settings adapter) with the OQT-R69's default settings. Runs on the transfer commander's
// thread.
class Vtl15CcsR69Card : public Vtl15CcsR43Card
{
    Q_OBJECT

public:
    explicit Vtl15CcsR69Card(const QString& moduleName, QObject* parent = nullptr);
    ~Vtl15CcsR69Card() override;
};

} // namespace Vtl15
