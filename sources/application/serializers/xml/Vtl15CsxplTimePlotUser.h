#pragma once

#include "Vtl15IsxplCurvesUser.h"

namespace Vtl15 {

class Vtl15CplTimePlotUser;

// Codec of "TimePlotUser": one wire's settings of the live time plot view.
class Vtl15CsxplTimePlotUser final : public Vtl15IsxplCurvesUser
{
public:
    // Without a wire: only for asking the element name.
    Vtl15CsxplTimePlotUser(Vtl15CplTimePlotUser* user, QDomElement* parent);
    Vtl15CsxplTimePlotUser(Vtl15CplTimePlotUser* user, Wire wire, QDomElement* parent);

    QString tagName() const override;
};

} // namespace Vtl15
