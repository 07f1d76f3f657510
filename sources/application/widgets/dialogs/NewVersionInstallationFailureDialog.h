#pragma once

#include "Vtl15Cdg.h"

namespace Vtl {

// The message that installing a new program version failed, with a Close button. GUI thread.
class NewVersionInstallationFailureDialog : public Vtl15::Vtl15Cdg
{
    Q_OBJECT

public:
    explicit NewVersionInstallationFailureDialog(QWidget* parent = nullptr);
    ~NewVersionInstallationFailureDialog() override = default;
};

} // namespace Vtl
