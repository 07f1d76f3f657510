/*
 * Writes and reads the "Gprs" element, with the flag as an attribute and each list entry handed to
 * Vtl15CsxpdGprsItem. Reading fills a separate model and assigns it to the target only after the
 * last item, so an early return leaves the caller's object untouched.
 */
#include "Vtl15CsxpdGprs.h"

#include "Vtl15CsxpdGprsItem.h"
#include "Vtl15ValueTexts.h"
#include "Vtl15XmlElements.h"

#include "Vtl15CpdGprs.h"

namespace Vtl15 {
namespace {

const QString kActive = QStringLiteral("active");
const QString kItem = QStringLiteral("Item");

} // namespace

Vtl15CsxpdGprs::Vtl15CsxpdGprs(Vtl15CpdGprs* gprs, QDomElement* parent)
    : Vtl15IsxElementSerializer(parent)
    , m_gprs(gprs)
{
}

QString Vtl15CsxpdGprs::tagName() const
{
    return QStringLiteral("Gprs");
}

void Vtl15CsxpdGprs::writeElement(QDomElement& element)
{
    setTextAttribute(element, kActive, boolToText(m_gprs->isActive()));
    for (int i = 0; i < m_gprs->count(); ++i) {
        // The item codec takes a pointer, so it gets this local copy, which outlives the serialize
        // call below.
        Vtl15CpdGprsItem item = m_gprs->item(i);
        Vtl15CsxpdGprsItem(&item, &element).serialize();
    }
}

Status Vtl15CsxpdGprs::readElement(const QDomElement& element)
{
    Vtl15CpdGprs fresh;
    fresh.setActive(textToBool(textAttribute(element, kActive)));
    // Every item is kept, repeated ones too: the user may list one address twice.
    for (const QDomElement& itemElement : descendantsNamed(element, kItem)) {
        Vtl15CpdGprsItem item;
        // Reading gets its element as an argument, so the codec needs no parent here.
        const Status status = Vtl15CsxpdGprsItem(&item, nullptr).readElement(itemElement);
        if (status != Status_Ok)
            return status;
        fresh.append(item);
    }
    *m_gprs = fresh;
    return Status_Ok;
}

} // namespace Vtl15
