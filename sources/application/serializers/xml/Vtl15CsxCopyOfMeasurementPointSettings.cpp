#include "Vtl15CsxCopyOfMeasurementPointSettings.h"

#include "Vtl15CsxmDocumentVersion.h"
#include "Vtl15CsxpsMeasurementPoint.h"
#include "Vtl15XmlElements.h"

#include <QtCore/QDebug>

namespace Vtl15 {
namespace {

const QString kMeasurementPoint = QStringLiteral("MeasurementPoint");

} // namespace

Vtl15CsxCopyOfMeasurementPointSettings::Vtl15CsxCopyOfMeasurementPointSettings(
    Vtl15CpsMeasurementPoint* point, const Vtl15IsxpsAnalyzerModels* models)
    : Vtl15IsxElementSerializer(nullptr)
    , m_point(point)
    , m_models(models)
{
}

QString Vtl15CsxCopyOfMeasurementPointSettings::tagName() const
{
    return QStringLiteral("CopyOfMeasurementPointSettings");
}

void Vtl15CsxCopyOfMeasurementPointSettings::writeElement(QDomElement& element)
{
    Vtl15CsxmDocumentVersion(&element, Vtl15CsxmDocumentVersion::kCurrentVersion).serialize();
    Vtl15CsxpsMeasurementPoint point(m_point, m_models, &element);
    point.setIndex(m_index);
    point.serialize();
}

Status Vtl15CsxCopyOfMeasurementPointSettings::readElement(const QDomElement& element)
{
    const QList<QDomElement> points = descendantsNamed(element, kMeasurementPoint);
    if (points.isEmpty()) {
        qWarning() << "settings element not found:" << kMeasurementPoint
                   << "status:" << statusToString(Status_ReadError);
        return Status_ReadError;
    }
    // The point is the one this codec is bound to; the copy's "index" is not used.
    return Vtl15CsxpsMeasurementPoint(m_point, m_models, nullptr).readElement(points.first());
}

} // namespace Vtl15
