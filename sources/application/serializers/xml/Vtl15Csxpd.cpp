/*
 * Splits the media settings into four parts, each written to and read from its own child element
 * by its own codec. Reading runs the part codecs over a copy and assigns it back only after the
 * loop ends without a refusal.
 */
#include "Vtl15Csxpd.h"

#include "Vtl15CsxpdGprs.h"
#include "Vtl15CsxpdSerial.h"
#include "Vtl15CsxpdSerialPort.h"
#include "Vtl15CsxpdWiFi.h"
#include "Vtl15XmlElements.h"

#include "Vtl15Cpd.h"

#include <array>

namespace Vtl15 {

Vtl15Csxpd::Vtl15Csxpd(Vtl15Cpd* media, QDomElement* parent)
    : Vtl15IsxElementSerializer(parent)
    , m_media(media)
{
}

QString Vtl15Csxpd::tagName() const
{
    return QStringLiteral("Media");
}

void Vtl15Csxpd::writeElement(QDomElement& element)
{
    Vtl15CsxpdSerial(&m_media->serial(), &element).serialize();
    Vtl15CsxpdGprs(&m_media->gprs(), &element).serialize();
    Vtl15CsxpdSerialPort(&m_media->serialPort(), &element).serialize();
    Vtl15CsxpdWiFi(&m_media->wifi(), &element).serialize();
}

Status Vtl15Csxpd::readElement(const QDomElement& element)
{
    // Read into a copy, so that a part refused late leaves no earlier part changed.
    Vtl15Cpd copy(*m_media);
    // These codecs hold pointers into the copy, so it is declared before them and outlives them.
    Vtl15CsxpdSerial serial(&copy.serial(), nullptr);
    Vtl15CsxpdGprs gprs(&copy.gprs(), nullptr);
    Vtl15CsxpdSerialPort serialPort(&copy.serialPort(), nullptr);
    Vtl15CsxpdWiFi wifi(&copy.wifi(), nullptr);
    // The common base type lets one loop apply the same rules to each part. If the second part is
    // refused, the first part's new values exist only in the copy and vanish with it.
    const std::array<Vtl15IsxElementSerializer*, 4> parts{{&serial, &gprs, &serialPort, &wifi}};
    for (Vtl15IsxElementSerializer* part : parts) {
        const QList<QDomElement> matches = descendantsNamed(element, part->tagName());
        // A part that is missing or repeated keeps its values.
        if (matches.size() != 1)
            continue;
        const Status status = part->readElement(matches.first());
        if (status != Status_Ok)
            return status;
    }
    *m_media = copy;
    return Status_Ok;
}

} // namespace Vtl15
