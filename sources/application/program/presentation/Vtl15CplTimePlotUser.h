#pragma once

#include "Vtl15CplCurvesUser.h"

namespace Vtl15 {

// User display settings of one wire's tab of the live time plot view.
class Vtl15CplTimePlotUser : public Vtl15CplCurvesUser
{
    Q_OBJECT

public:
    explicit Vtl15CplTimePlotUser(QObject* parent = nullptr);
    Vtl15CplTimePlotUser(const Vtl15CplTimePlotUser& other);
    ~Vtl15CplTimePlotUser() override = default;

    // Copies every value without a signal.
    Vtl15CplTimePlotUser& operator=(const Vtl15CplTimePlotUser& other);
};

} // namespace Vtl15
