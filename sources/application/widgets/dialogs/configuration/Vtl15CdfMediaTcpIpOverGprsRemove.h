#pragma once

#include "GprsAddressForm.h"
#include "Vtl15CwgDialog.h"
#include "ui_Vtl15CdfMediaTcpIpOverGprsRemove.h"

namespace Vtl15 {

// The modal dialog that removes an address of the GPRS address list. Reused for every
// entry; its fields keep their text between runs. GUI thread.
class Vtl15CdfMediaTcpIpOverGprsRemove : public Vtl15CwgDialog
{
    Q_OBJECT

public:
    explicit Vtl15CdfMediaTcpIpOverGprsRemove(QWidget* parent = nullptr);
    ~Vtl15CdfMediaTcpIpOverGprsRemove() override = default;

    void retranslate() override;

    // Exactly four "."-separated parts fill the octets; any other count empties all four.
    void setIpAddress(const QString& address);
    void setPort(quint32 port);
    void setName(const QString& name);

public slots:
    void slotAccept();
    void slotReject();

private:
    Ui_Vtl15CdfMediaTcpIpOverGprsRemove m_ui{};
    GprsAddressForm m_form;
};

} // namespace Vtl15
