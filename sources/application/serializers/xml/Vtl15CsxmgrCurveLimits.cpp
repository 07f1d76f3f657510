/*
 * Writes a pair of curve sets as children of one element and reads them back. Each set has its own
 * serializer, which on writing gets the new element as its parent. Reading runs in three stages:
 * find both child elements, decode both, then assign both, and an error in either of the first two
 * stages returns at once with that error's status.
 */
#include "Vtl15CsxmgrCurveLimits.h"

#include "Vtl15CsxmgrCurveSetANSI.h"
#include "Vtl15CsxmgrCurveSetCBEMA.h"
#include "Vtl15XmlElements.h"

#include "Vtl15CmgrCurveLimits.h"

namespace Vtl15 {
namespace {

constexpr char kCountMessage[] = "invalid nodes count in curve limits";

} // namespace

Vtl15CsxmgrCurveLimits::Vtl15CsxmgrCurveLimits(Vtl15CmgrCurveLimits* limits, QDomElement* parent)
    : Vtl15IsxElementSerializer(parent)
    , m_limits(limits)
{
}

QString Vtl15CsxmgrCurveLimits::tagName() const
{
    return QStringLiteral("CurveLimits");
}

void Vtl15CsxmgrCurveLimits::writeElement(QDomElement& element)
{
    Vtl15CsxmgrCurveSetANSI(&m_limits->ansi(), &element).serialize();
    Vtl15CsxmgrCurveSetCBEMA(&m_limits->cbema(), &element).serialize();
}

Status Vtl15CsxmgrCurveLimits::readElement(const QDomElement& element)
{
    // These two codecs only supply their tag names, so they are built without a set or a parent.
    // Nothing that uses the set may be called on them.
    Vtl15CsxmgrCurveSetANSI ansiCodec(nullptr, nullptr);
    Vtl15CsxmgrCurveSetCBEMA cbemaCodec(nullptr, nullptr);
    QDomElement ansiElement;
    Status status = singleDescendant(element, ansiCodec.tagName(), kCountMessage, &ansiElement);
    if (status != Status_Ok)
        return status;
    QDomElement cbemaElement;
    status = singleDescendant(element, cbemaCodec.tagName(), kCountMessage, &cbemaElement);
    if (status != Status_Ok)
        return status;

    // Both sets are read into new ones first, so a refused one leaves the limits as they were.
    Vtl15CmgrCurveSetANSI ansi;
    status = Vtl15CsxmgrCurveSetANSI(&ansi, nullptr).readElement(ansiElement);
    if (status != Status_Ok)
        return status;
    Vtl15CmgrCurveSetCBEMA cbema;
    status = Vtl15CsxmgrCurveSetCBEMA(&cbema, nullptr).readElement(cbemaElement);
    if (status != Status_Ok)
        return status;
    // No error return follows this point, so the two sets change together.
    m_limits->ansi() = ansi;
    m_limits->cbema() = cbema;
    return Status_Ok;
}

} // namespace Vtl15
