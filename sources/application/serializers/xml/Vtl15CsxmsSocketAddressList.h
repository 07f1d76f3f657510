#pragma once

#include "Vtl15IsxElementSerializer.h"

#include "Vtl15CmsSocketAddress.h"

#include <QtCore/QList>

namespace Vtl15 {

// Codec of "SocketAddressList", the user's list of analyzer socket addresses ("sockets.xml"): one
// attribute "addressList" with the addresses "address:port" separated by ",".
class Vtl15CsxmsSocketAddressList final : public Vtl15IsxElementSerializer
{
public:
    // list is the caller's and is not owned; parent is not owned, null for a top-level element.
    explicit Vtl15CsxmsSocketAddressList(QList<Vtl15CmsSocketAddress>* list,
                                         QDomElement* parent = nullptr);

    QString tagName() const override;
    // Replaces the list with the addresses read, in the order of the text. Empty parts, parts
    // that are not exactly "address:port" (so IPv6 addresses), a null address and a port that
    // is no 16-bit decimal number are skipped; duplicates and port 0 are kept for the caller to
    // judge.
    Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    QList<Vtl15CmsSocketAddress>* m_list = nullptr;
};

} // namespace Vtl15
