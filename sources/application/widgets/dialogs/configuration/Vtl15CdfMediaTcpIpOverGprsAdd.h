#pragma once

#include "GprsAddressForm.h"
#include "Vtl15CwgDialog.h"

namespace Vtl15 {

// The modal dialog that adds an address of the GPRS address list. Reused for every
// entry; its fields keep their text between runs. GUI thread.
class Vtl15CdfMediaTcpIpOverGprsAdd : public Vtl15CwgDialog
{
    Q_OBJECT

public:
    explicit Vtl15CdfMediaTcpIpOverGprsAdd(QWidget* parent = nullptr);
    ~Vtl15CdfMediaTcpIpOverGprsAdd() override = default;

    void retranslate() override;

    // The four octets joined by "." as typed.
    QString ipAddress() const;
    // The port field read as an unsigned decimal number.
    quint32 port() const;
    QString name() const;

public slots:
    void slotAccept();
    void slotReject();
    // Enables the accept button exactly while the octets and the port all hold text.
    void slotTextChanged(const QString& rText);

private:
    GprsAddressForm m_form;
};

} // namespace Vtl15
