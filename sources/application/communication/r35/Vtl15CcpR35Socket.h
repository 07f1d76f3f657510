#pragma once

#include "Vtl15CcpR35.h"
#include "Vtl15CmsSocketAddress.h"

namespace Vtl15 {

class Vtl15IctR35TcpSocket;

// The firmware upload of an R35-family analyzer over a TCP link (GSM or Wi-Fi): the R35 upload,
// but the analyzer drops the connection while it restarts. After the quiet part of the wait the
// connection is dropped, and before each check the socket connects again to the analyzer's
// address. Over another link it waits as the R35 upload does.
class Vtl15CcpR35Socket : public Vtl15CcpR35
{
    Q_OBJECT

public:
    // transport: the TCP link the upload goes through; not owned.
    explicit Vtl15CcpR35Socket(Vtl15Ict* transport, QObject* parent = nullptr);
    ~Vtl15CcpR35Socket() override;

protected:
    void quietWaitEnded() override;
    void beforeCheck() override;

private:
    Vtl15IctR35TcpSocket* tcp() const;

    Vtl15CmsSocketAddress m_address;
};

} // namespace Vtl15
