/*
 * Converts the recorded times of an event between the settings object and one child element per
 * data type. Writing walks the data types in number order and fills one reused item codec. Reading
 * goes over the same numbers twice: the first pass only collects the times, the second stores
 * them, so a child that refuses leaves the settings untouched.
 */
#include "Vtl15CsxpsEventPeriod.h"

#include "Vtl15CsxEventPeriodItem.h"
#include "Vtl15ValueTexts.h"
#include "Vtl15XmlElements.h"

#include "Vtl15CpsEventPeriod.h"

#include <QtCore/QVector>

namespace Vtl15 {
namespace {

// Both loops use 0 to 3 directly as data type numbers, so the numbering has to stay contiguous
// from 0.
constexpr int kDataTypeCount = 4;
constexpr double kNoPretriggerS = 0.0;
constexpr char kNodeCountMessage[] = "invalid node count";

// Control signals have no pre-trigger part: theirs is written as 0 and never read.
bool hasPretrigger(int dataType)
{
    return dataType != Vtl15CpsEventPeriod::DataType_ControlSignals;
}

// Times of one child, held back until every child has been read.
struct ReadTimes
{
    int dataType = 0;
    double lengthS = 0.0;
    double pretriggerS = 0.0;
};

} // namespace

// The pointer is used without a null check when writing and storing.
Vtl15CsxpsEventPeriod::Vtl15CsxpsEventPeriod(Vtl15CpsEventPeriod* eventPeriod, QDomElement* parent)
    : Vtl15IsxElementSerializer(parent)
    , m_eventPeriod(eventPeriod)
{
}

QString Vtl15CsxpsEventPeriod::tagName() const
{
    return QStringLiteral("EventPeriod");
}

void Vtl15CsxpsEventPeriod::writeElement(QDomElement& element)
{
    Vtl15CsxEventPeriodItem item(&element);
    for (int dataType = 0; dataType < kDataTypeCount; ++dataType) {
        item.setTagName(Vtl15CpsEventPeriod::dataTypeName(dataType));
        item.setTimeS(m_eventPeriod->eventPeriod(dataType, Vtl15CpsEventPeriod::Parameter_Length));
        item.setPreS(hasPretrigger(dataType) ? m_eventPeriod->eventPeriod(
                         dataType, Vtl15CpsEventPeriod::Parameter_Pretrigger)
                                             : kNoPretriggerS);
        item.serialize();
    }
}

Status Vtl15CsxpsEventPeriod::readElement(const QDomElement& element)
{
    QVector<ReadTimes> read;
    Status result = Status_Ok;
    Vtl15CsxEventPeriodItem item(nullptr);
    for (int dataType = 0; dataType < kDataTypeCount; ++dataType) {
        const QString name = Vtl15CpsEventPeriod::dataTypeName(dataType);
        QDomElement child;
        result = combinedRead(result, optionalDescendant(element, name, kNodeCountMessage, &child));
        if (child.isNull())
            continue;
        item.setTagName(name);
        const Status itemStatus = item.readElement(child);
        // Leaves before the storing loop: if the third child refuses, the times collected from the
        // first two are dropped as well.
        if (itemStatus != Status_Ok)
            return itemStatus;
        read << ReadTimes{dataType, item.timeS(), item.preS()};
    }
    // Holds just the data types found once, which is how the others keep their times.
    for (const ReadTimes& times : read) {
        m_eventPeriod->setEventPeriod(times.dataType, Vtl15CpsEventPeriod::Parameter_Length,
                                      times.lengthS);
        if (hasPretrigger(times.dataType)) {
            m_eventPeriod->setEventPeriod(times.dataType, Vtl15CpsEventPeriod::Parameter_Pretrigger,
                                          times.pretriggerS);
        }
    }
    return result;
}

} // namespace Vtl15
