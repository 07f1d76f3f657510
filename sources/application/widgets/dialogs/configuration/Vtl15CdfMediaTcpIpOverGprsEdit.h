#pragma once

#include "GprsAddressDialog.h"
#include "ui_Vtl15CdfMediaTcpIpOverGprsEdit.h"

namespace Vtl15 {

// The modal dialog that edits an address of the GPRS address list. Reused for every
// entry; its fields keep their text between runs. GUI thread.
class Vtl15CdfMediaTcpIpOverGprsEdit : public GprsAddressDialog
{
    Q_OBJECT

public:
    explicit Vtl15CdfMediaTcpIpOverGprsEdit(QWidget* parent = nullptr);
    ~Vtl15CdfMediaTcpIpOverGprsEdit() override = default;

    void retranslate() override;

    using GprsAddressDialog::setIpAddress;
    using GprsAddressDialog::setName;
    using GprsAddressDialog::setPort;

private:
    Ui_Vtl15CdfMediaTcpIpOverGprsEdit m_ui{};
};

} // namespace Vtl15
