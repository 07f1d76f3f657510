/*
 * Packs a whole address list into one comma-separated attribute and parses it back leniently.
 * Reading builds a local list, drops the parts that do not parse without reporting an error, and
 * touches the caller's list only at the end.
 */
#include "Vtl15CsxmsSocketAddressList.h"

#include "Vtl15XmlElements.h"

#include <QtCore/QStringList>

namespace Vtl15 {
namespace {

const QString kAddressList = QStringLiteral("addressList");

} // namespace

Vtl15CsxmsSocketAddressList::Vtl15CsxmsSocketAddressList(QList<Vtl15CmsSocketAddress>* list,
                                                         QDomElement* parent)
    : Vtl15IsxElementSerializer(parent)
    , m_list(list)
{
}

QString Vtl15CsxmsSocketAddressList::tagName() const
{
    return QStringLiteral("SocketAddressList");
}

void Vtl15CsxmsSocketAddressList::writeElement(QDomElement& element)
{
    QStringList texts;
    for (const Vtl15CmsSocketAddress& address : *m_list)
        texts.append(address.toString());
    setTextAttribute(element, kAddressList, texts.join(QLatin1Char(',')));
}

Status Vtl15CsxmsSocketAddressList::readElement(const QDomElement& element)
{
    QList<Vtl15CmsSocketAddress> read;
    const QStringList parts =
        textAttribute(element, kAddressList).split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        const QStringList pieces = part.split(QLatin1Char(':'));
        if (pieces.size() != 2)
            continue;
        // QHostAddress parses literal addresses and does no name lookup, so a host name gives a
        // null address and its part is skipped below.
        const QHostAddress host(pieces.at(0));
        bool ok = false;
        const uint port = pieces.at(1).toUInt(&ok, 10);
        // toUInt() accepts 32-bit values, so the range is checked before the cast; 65536 would
        // otherwise turn into port 0.
        if (host.isNull() || !ok || port > 0xFFFF)
            continue;
        read.append(Vtl15CmsSocketAddress(host, quint16(port)));
    }
    // An equal list is not assigned, so references into the caller's list stay valid when nothing
    // has changed.
    if (read != *m_list)
        *m_list = read;
    return Status_Ok;
}

} // namespace Vtl15
