#include "Vtl15CsxR26msAnalyzer.h"

#include "RecordGuard.h"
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

// A part whose elements are missing or repeated, or hold lists of the wrong length: it keeps its
// values while the rest of the file is read. A value out of range takes its fallback in the
// part that holds it (an access code keeps its own, a date-time is unset) and refuses nothing.
bool isDamagedPart(Status status)
{
    return status == Status_ReadError || status == Status_SizeInvalid;
}

Status keepPart(const QString& path)
{
    qWarning() << "settings part left unchanged:" << path
               << "status:" << statusToString(Status_PartiallyRead);
    return Status_PartiallyRead;
}

} // namespace

Vtl15CsxR26msAnalyzer::Vtl15CsxR26msAnalyzer(Vtl15CmsR26Analyzer* analyzer, QDomElement* parent)
    : Vtl15IsxR26Serializer(nullptr)
    , m_analyzer(analyzer)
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
    return isDocumentNamed(text, kTag);
}

void Vtl15CsxR26msAnalyzer::writeElement(QDomElement& element)
{
    if (missingRecord(m_analyzer))
        return;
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
    if (missingRecord(m_analyzer))
        return Status_ArgumentInvalid;
    Vtl15CmsR26Analyzer read = *m_analyzer;
    Status result = Status_Ok;
    QList<QDomElement> found;
    if (exactDescendants(element, kPointTag, Vtl15CmsR26Analyzer::kPointCount, kPointsCountMessage,
                         false, &found)
        != Status_Ok) {
        result = keepPart(elementPath(element) + QLatin1Char('/') + kPointTag);
    }
    // One working point for all four, as a new record: a part that has no file form keeps
    // the value of a new record. A damaged point leaves the working point as it was.
    Vtl15CmsR26MeasurementPoint point;
    const QList<Vtl15CmgMeasurementPointNumber> numbers = Vtl15CmgMeasurementPointNumber::all();
    for (int i = 0; i < numbers.size() && i < found.size(); ++i) {
        const Status status = Vtl15CsxR26msMeasurementPoint(&point).readElement(found.at(i));
        if (status == Status_PartiallyRead) {
            // The point was read but for the parts its element holds in a wrong count; the
            // element's own warnings named them.
            read.setPoint(numbers.at(i), point);
            result = Status_PartiallyRead;
            continue;
        }
        if (isDamagedPart(status)) {
            result = keepPart(elementPath(found.at(i)));
            continue;
        }
        if (status != Status_Ok) {
            qWarning() << "measurement point not read:" << numbers.at(i).number()
                       << "status:" << statusToString(status);
            return status;
        }
        read.setPoint(numbers.at(i), point);
    }

    Vtl15CmsR26RegistrationProtection protection;
    Status status =
        exactDescendants(element, kProtectionTag, 1, kProtectionCountMessage, false, &found);
    if (status == Status_Ok)
        status = Vtl15CsxR26msRegistrationProtection(&protection).readElement(found.first());
    if (status == Status_Ok) {
        read.setRegistrationProtection(protection);
    } else if (status == Status_PartiallyRead) {
        // The flags were read; a code the file lacks or holds out of range is the new record's
        // (the codec named the count, or the PIN refused the code).
        read.setRegistrationProtection(protection);
        result = Status_PartiallyRead;
    } else if (isDamagedPart(status))
        result = keepPart(elementPath(element) + QLatin1Char('/') + kProtectionTag);
    else
        return status;

    Vtl15CmsR26MemoryAllocation allocation;
    status = exactDescendants(element, kAllocationTag, 1, kAllocationCountMessage, false, &found);
    if (status == Status_Ok)
        status = Vtl15CsxR26msMemoryAllocation(&allocation).readElement(found.first());
    if (status == Status_Ok)
        read.setMemoryAllocation(allocation);
    else if (isDamagedPart(status))
        result = keepPart(elementPath(element) + QLatin1Char('/') + kAllocationTag);
    else
        return status;

    *m_analyzer = read;
    return result;
}

} // namespace Vtl15
