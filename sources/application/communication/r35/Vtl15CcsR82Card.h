#pragma once

#include "Vtl15CcsR69Card.h"

namespace Vtl15 {

// The session of an OQT-R82 card read as a drive: the OQT-R69 card session with the OQT-R82's
// default settings. Runs on the transfer commander's thread.
class Vtl15CcsR82Card : public Vtl15CcsR69Card
{
    Q_OBJECT

public:
    explicit Vtl15CcsR82Card(const QString& moduleName, QObject* parent = nullptr);
    ~Vtl15CcsR82Card() override;
};

} // namespace Vtl15
