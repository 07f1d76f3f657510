#pragma once

#include "Vtl15CcoR18.h"

namespace Vtl15 {

// The other-operations handler of the OQT-R18 card read as a drive: like the R18's own, it takes
// nothing. The R18's USB link offers no switch to mass storage, so no download of an R18 leaves
// its card in mass-storage mode to be ended here. Runs on the transfer commander's thread.
class Vtl15CcoR18Card final : public Vtl15CcoR18
{
    Q_OBJECT

public:
    explicit Vtl15CcoR18Card(QObject* parent = nullptr);
    ~Vtl15CcoR18Card() override;
};

} // namespace Vtl15
