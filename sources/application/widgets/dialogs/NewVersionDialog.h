#pragma once

#include "Vtl15Cdg.h"

class QCheckBox;

namespace Vtl {

// The question whether to install a new program version now (Yes accepts, No or closing
// rejects), with a box to stop asking for this version. GUI thread.
class NewVersionDialog : public Vtl15::Vtl15Cdg
{
    Q_OBJECT

public:
    explicit NewVersionDialog(QWidget* parent = nullptr);
    ~NewVersionDialog() override = default;

    bool isDontAskAgainChecked() const;

private:
    QCheckBox* m_dontAskAgain = nullptr;
};

} // namespace Vtl
