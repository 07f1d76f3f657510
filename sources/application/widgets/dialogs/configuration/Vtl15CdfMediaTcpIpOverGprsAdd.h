#pragma once

#include "GprsAddressDialog.h"
#include "ui_Vtl15CdfMediaTcpIpOverGprsAdd.h"

namespace Vtl15 {

// The modal dialog that adds an address of the GPRS address list. Reused for every
// entry; its fields keep their text between runs. GUI thread.
class Vtl15CdfMediaTcpIpOverGprsAdd : public GprsAddressDialog
{
    Q_OBJECT

public:
    explicit Vtl15CdfMediaTcpIpOverGprsAdd(QWidget* parent = nullptr);
    ~Vtl15CdfMediaTcpIpOverGprsAdd() override = default;

    void retranslate() override;

private:
    Ui_Vtl15CdfMediaTcpIpOverGprsAdd m_ui{};
};

} // namespace Vtl15
