/*
 * Stores an interval as two date-time children and two boundary elements that carry only a flag.
 * The date-times share one tag and are told apart by order alone, start before stop, whereas each
 * boundary has its own tag. Reading works on a copy of the present interval, overwrites the parts
 * it finds and assigns the copy last, so missing parts keep their values and a failing date-time
 * changes nothing.
 */
#include "Vtl15CsxmsTimeInterval.h"

#include "Vtl15CsxmsDateTime.h"
#include "Vtl15ValueTexts.h"
#include "Vtl15XmlElements.h"

#include "Vtl15CmsDateTime.h"
#include "Vtl15CmsTimeInterval.h"

namespace Vtl15 {
namespace {

const QString kStartBoundary = QStringLiteral("StartTimeBoundary");
const QString kEndBoundary = QStringLiteral("EndTimeBoundary");
const QString kEnabled = QStringLiteral("enabled");

void writeBoundary(QDomElement& parent, const QString& tag, bool enabled)
{
    // QDom elements are created by a document, so the new one comes from the parent's; the parent
    // must therefore already belong to a document.
    QDomElement boundary = parent.ownerDocument().createElement(tag);
    setTextAttribute(boundary, kEnabled, boolToText(enabled));
    parent.appendChild(boundary);
}

// The flag of the one boundary element below; the present flag otherwise.
bool readBoundary(const QDomElement& parent, const QString& tag, bool present)
{
    const QList<QDomElement> matches = descendantsNamed(parent, tag);
    if (matches.size() != 1)
        return present;
    // A missing flag differs from a missing element: an empty text here switches the boundary off,
    // while an absent or repeated element has already returned the present flag.
    const QString text = textAttribute(matches.first(), kEnabled);
    return textToBool(text.isEmpty() ? boolToText(false) : text);
}

} // namespace

Vtl15CsxmsTimeInterval::Vtl15CsxmsTimeInterval(Vtl15CmsTimeInterval* interval, QDomElement* parent)
    : Vtl15IsxElementSerializer(parent)
    , m_interval(interval)
{
}

QString Vtl15CsxmsTimeInterval::tagName() const
{
    return QStringLiteral("TimeInterval");
}

void Vtl15CsxmsTimeInterval::writeElement(QDomElement& element)
{
    // The date-time serializer works through a pointer, so each time is copied into a local record
    // that lives until serialize() is done.
    Vtl15CmsDateTime start(m_interval->start());
    Vtl15CsxmsDateTime(&start, &element).serialize();
    Vtl15CmsDateTime stop(m_interval->stop());
    Vtl15CsxmsDateTime(&stop, &element).serialize();
    writeBoundary(element, kStartBoundary, m_interval->startEnabled());
    writeBoundary(element, kEndBoundary, m_interval->stopEnabled());
}

Status Vtl15CsxmsTimeInterval::readElement(const QDomElement& element)
{
    Vtl15CmsTimeInterval read(*m_interval);
    const QList<QDomElement> dateTimes =
        descendantsNamed(element, Vtl15CsxmsDateTime(nullptr, nullptr).tagName());
    // With one or three date-times it is unclear which is start and which is stop, so both times
    // are kept and only the flags are read.
    if (dateTimes.size() == 2) {
        Vtl15CmsDateTime start(read.start());
        Vtl15CmsDateTime stop(read.stop());
        Status status = Vtl15CsxmsDateTime(&start, nullptr).readElement(dateTimes.at(0));
        if (status == Status_Ok)
            status = Vtl15CsxmsDateTime(&stop, nullptr).readElement(dateTimes.at(1));
        if (status != Status_Ok)
            return status;
        read.setStart(start);
        read.setStop(stop);
    }
    read.setStartEnabled(readBoundary(element, kStartBoundary, read.startEnabled()));
    read.setStopEnabled(readBoundary(element, kEndBoundary, read.stopEnabled()));
    *m_interval = read;
    return Status_Ok;
}

} // namespace Vtl15
