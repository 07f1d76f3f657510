#include "Vtl15Csxps.h"

#include "Vtl15CsxpsGps.h"
#include "Vtl15CsxpsMeasurementPoint.h"
#include "Vtl15CsxpsMemory.h"
#include "Vtl15XmlElements.h"
#include "XmlLogging.h"

#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15CmgVersion.h"
#include "Vtl15Cps.h"

#include <QtCore/QDebug>

namespace Vtl15 {
namespace {

const QString kVersion = QStringLiteral("version");
const QString kMemory = QStringLiteral("Memory");
const QString kGps = QStringLiteral("Gps");
const QString kMeasurementPoint = QStringLiteral("MeasurementPoint");

// Sets the loaded flag however the reading ends, which releases every thread waiting for it.
class LoadedOnExit final
{
public:
    explicit LoadedOnExit(Vtl15Cps* document)
        : m_document(document)
    {
    }
    LoadedOnExit(const LoadedOnExit&) = delete;
    LoadedOnExit& operator=(const LoadedOnExit&) = delete;
    ~LoadedOnExit() { m_document->setLoaded(true); }

private:
    Vtl15Cps* m_document = nullptr;
};

// Every version is read like the program's own, by the element and attribute names it knows: a
// later one, an earlier one, and one that is not a number at all.
Status checkVersion(const QDomElement& element)
{
    if (!element.hasAttribute(kVersion))
        return Status_Ok;
    const QString version = textAttribute(element, kVersion);
    bool ok = false;
    const int order =
        Vtl15CmgVersion::compareTexts(version, QString::fromLatin1(Vtl15Csxps::kFileVersion), &ok);
    if (!ok || order > 0)
        qCDebug(lcSerializersXml) << "settings file of another version read as"
                                  << Vtl15Csxps::kFileVersion << version;
    return Status_Ok;
}

} // namespace

Vtl15Csxps::Vtl15Csxps(Vtl15Cps* document, const Vtl15IsxpsAnalyzerModels* models,
                       QDomElement* parent)
    : Vtl15IsxElementSerializer(parent)
    , m_document(document)
    , m_models(models)
{
}

QString Vtl15Csxps::tagName() const
{
    return QStringLiteral("AnalyzerConfiguration");
}

void Vtl15Csxps::writeElement(QDomElement& element)
{
    element.setAttribute(kVersion, QString::fromLatin1(kFileVersion));
    Vtl15CsxpsMemory(&m_document->memory(), &element).serialize();
    Vtl15CsxpsGps(&m_document->gps(), &element).serialize();
    for (int index = 0; index < Vtl15Cps::kPointCount; ++index) {
        Vtl15CsxpsMeasurementPoint point(
            &m_document->measurementPoint(Vtl15CmgMeasurementPointNumber(index)), m_models,
            &element);
        point.setIndex(index);
        point.serialize();
    }
}

Status Vtl15Csxps::deserialize(const QByteArray& text)
{
    const LoadedOnExit loaded(m_document);
    return Vtl15IsxElementSerializer::deserialize(text);
}

Status Vtl15Csxps::readElement(const QDomElement& element)
{
    const LoadedOnExit loaded(m_document);
    // The copy stands in for the document while the file is read, so it judges every value
    // against the same model capabilities.
    Vtl15Cps copy;
    copy = *m_document;
    for (int index = 0; index < Vtl15Cps::kPointCount; ++index) {
        const Vtl15CmgMeasurementPointNumber number(index);
        copy.measurementPoint(number).useRecordingCapabilitiesOf(
            m_document->measurementPoint(number));
    }
    const Status status = readInto(&copy, element);
    if (!isTakenOver(status))
        return status;

    *m_document = copy;
    // The assignment is silent; each part reports its new values once, as an edit would.
    m_document->memory().slotDataChanged();
    m_document->gps().slotDataChanged();
    for (int index = 0; index < Vtl15Cps::kPointCount; ++index)
        m_document->measurementPoint(Vtl15CmgMeasurementPointNumber(index)).slotDataChanged();
    return status;
}

Status Vtl15Csxps::readInto(Vtl15Cps* document, const QDomElement& element)
{
    Status status = checkVersion(element);
    if (status != Status_Ok)
        return status;

    QDomElement memory;
    status = partDescendant(element, kMemory, "invalid nodes count in memory section", &memory);
    if (!memory.isNull())
        status = Vtl15CsxpsMemory(&document->memory(), nullptr).readElement(memory);
    QDomElement gps;
    status = combinedRead(
        status, partDescendant(element, kGps, "invalid nodes count in gps section", &gps));
    if (!gps.isNull() && isTakenOver(status))
        status = combinedRead(status, Vtl15CsxpsGps(&document->gps(), nullptr).readElement(gps));

    const QList<QDomElement> points = descendantsNamed(element, kMeasurementPoint);
    if (points.size() != Vtl15Cps::kPointCount) {
        qWarning() << "invalid nodes count in measurement points" << points.size()
                   << "left unchanged:"
                   << elementPath(element) + QLatin1Char('/') + kMeasurementPoint
                   << "status:" << statusToString(Status_PartiallyRead);
        return combinedRead(status, Status_PartiallyRead);
    }
    // The order of the elements, not their "index", chooses the point.
    for (int index = 0; isTakenOver(status) && index < points.size(); ++index) {
        Vtl15CpsMeasurementPoint& point =
            document->measurementPoint(Vtl15CmgMeasurementPointNumber(index));
        status = combinedRead(status,
                              Vtl15CsxpsMeasurementPoint(&point, m_models, nullptr)
                                  .readInto(&point, points.at(index)));
    }
    return status;
}

} // namespace Vtl15
