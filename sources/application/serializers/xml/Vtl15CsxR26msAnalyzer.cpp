#include "Vtl15CsxR26msAnalyzer.h"

#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15CsxR26msMeasurementPoint.h"
#include "Vtl15CsxR26msMemoryAllocation.h"
#include "Vtl15CsxR26msRegistrationProtection.h"
#include "Vtl15R26XmlChildren.h"
#include "Vtl15XmlElements.h"

#include <QtCore/QDebug>
#include <QtXml/QDomDocument>

namespace Vtl15 {

namespace {

const QString kTag = QStringLiteral("OQTR26");
const QString kPointTag = QStringLiteral("MeasurementPoint");
const QString kProtectionTag = QStringLiteral("RegistrationProtection");
const QString kAllocationTag = QStringLiteral("MemoryAllocation");
constexpr const char* kPointsCountMessage = "invalid measurement point nodes count:";
constexpr const char* kProtectionCountMessage = "invalid registration protection nodes count:";
constexpr const char* kAllocationCountMessage = "invalid memory allocation noides count:";

} // namespace

Vtl15CsxR26msAnalyzer::Vtl15CsxR26msAnalyzer(Vtl15CmsR26Analyzer* analyzer, QDomElement* parent)
    : Vtl15IsxR26Serializer(nullptr),
      m_analyzer(analyzer)
{
    Q_UNUSED(parent)
}

Vtl15CsxR26msAnalyzer::~Vtl15CsxR26msAnalyzer() = default;

QString Vtl15CsxR26msAnalyzer::tagName() const
{
    return kTag;
}

bool Vtl15CsxR26msAnalyzer::isDocument(const QByteArray& text)
{
    QDomDocument document;
    return !topElementNamed(text, kTag, document).isNull();
}

void Vtl15CsxR26msAnalyzer::writeElement(QDomElement& element)
{
    if (m_analyzer == nullptr) {
        qWarning() << "null pointer";
        return;
    }
    for (const Vtl15CmgMeasurementPointNumber& number : Vtl15CmgMeasurementPointNumber::all()) {
        Vtl15CmsR26MeasurementPoint point = m_analyzer->point(number);
        Vtl15CsxR26msMeasurementPoint(&point, &element).serialize();
    }
    Vtl15CmsR26RegistrationProtection protection = m_analyzer->registrationProtection();
    Vtl15CsxR26msRegistrationProtection(&protection, &element).serialize();
    Vtl15CmsR26MemoryAllocation allocation = m_analyzer->memoryAllocation();
    Vtl15CsxR26msMemoryAllocation(&allocation, &element).serialize();
}

Status Vtl15CsxR26msAnalyzer::read(const QByteArray& text)
{
    QDomDocument document;
    const QDomElement element = topElementNamed(text, kTag, document);
    if (element.isNull()) {
        qWarning() << "settings element not found:" << kTag
                   << "status:" << statusToString(Status_NotSet);
        return Status_NotSet;
    }
    return readElement(element);
}

Status Vtl15CsxR26msAnalyzer::deserialize(const QByteArray& text)
{
    return read(text);
}

Status Vtl15CsxR26msAnalyzer::readElement(const QDomElement& element)
{
    if (m_analyzer == nullptr) {
        qWarning() << "null pointer";
        return Status_ArgumentInvalid;
    }
    Vtl15CmsR26Analyzer read = *m_analyzer;
    QList<QDomElement> found;
    Status status = exactDescendants(element, kPointTag, Vtl15CmsR26Analyzer::kPointCount,
                                     kPointsCountMessage, false, &found);
    if (status != Status_Ok)
        return status;
    // One working point for all four, as a new record: a part that has no file form keeps
    // the value of a new record.
    Vtl15CmsR26MeasurementPoint point;
    const QList<Vtl15CmgMeasurementPointNumber> numbers = Vtl15CmgMeasurementPointNumber::all();
    for (int i = 0; i < numbers.size() && i < found.size(); ++i) {
        status = Vtl15CsxR26msMeasurementPoint(&point).readElement(found.at(i));
        if (status != Status_Ok) {
            qWarning() << "measurement point not read:" << numbers.at(i).number()
                       << "status:" << statusToString(status);
            return status;
        }
        read.setPoint(numbers.at(i), point);
    }

    status = exactDescendants(element, kProtectionTag, 1, kProtectionCountMessage, false, &found);
    Vtl15CmsR26RegistrationProtection protection;
    if (status == Status_Ok)
        status = Vtl15CsxR26msRegistrationProtection(&protection).readElement(found.first());
    if (status != Status_Ok)
        return status;
    read.setRegistrationProtection(protection);

    status = exactDescendants(element, kAllocationTag, 1, kAllocationCountMessage, false, &found);
    Vtl15CmsR26MemoryAllocation allocation;
    if (status == Status_Ok)
        status = Vtl15CsxR26msMemoryAllocation(&allocation).readElement(found.first());
    if (status != Status_Ok)
        return status;
    read.setMemoryAllocation(allocation);

    *m_analyzer = read;
    return Status_Ok;
}

} // namespace Vtl15
