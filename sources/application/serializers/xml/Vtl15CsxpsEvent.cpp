#include "Vtl15CsxpsEvent.h"

#include "Vtl15CsxEventCheckedCurrent.h"
#include "Vtl15CsxEventCheckedTreshold.h"
#include "Vtl15CsxEventCheckedTresholdVector.h"
#include "Vtl15CsxEventCheckedVoltage.h"
#include "Vtl15IsxpsAnalyzerModels.h"
#include "Vtl15ValueTexts.h"
#include "Vtl15XmlElements.h"

#include "Vtl15CmgMap.h"
#include "Vtl15CpsEventOverridable.h"
#include "Vtl15CpsGeneral.h"

#include <QtCore/QDebug>
#include <QtCore/QVector>

#include <array>

namespace Vtl15 {
namespace {

constexpr int kThresholdTypeMax = 2;
constexpr int kWholeMeasureChannel = 254;

// A threshold of the voltage or current event: its threshold type and channel, in the order of
// the element codec's positions.
struct ChannelThreshold
{
    int type;
    int channel;
};

constexpr quint8 kVoltage = 0;
constexpr quint8 kCurrent = 1;
// Second lower, lower and upper limit L1-N, upper limit N-PE.
constexpr std::array<ChannelThreshold, Vtl15CsxEventCheckedVoltage::kThresholdCount>
    kVoltageThresholds{{{0, 0}, {1, 0}, {2, 0}, {2, 3}}};
// Lower and upper limit L1, lower and upper limit N.
constexpr std::array<ChannelThreshold, Vtl15CsxEventCheckedCurrent::kThresholdCount>
    kCurrentThresholds{{{1, 7}, {2, 7}, {1, 10}, {2, 10}}};

// Scalar measures written always, then the quadrant ones, then the last three.
constexpr std::array<quint8, 39> kScalarMeasures{
    {2,   3,   4,   5,  6,   128, 7,   8,   129, 9,   10, 11, 12, 240, 13, 241, 14, 22, 23, 24,
     245, 246, 247, 25, 248, 249, 250, 251, 26,  252, 27, 28, 31, 32,  20, 21,  35, 33, 34}};
constexpr std::array<quint8, 8> kQuadrantMeasures{{45, 203, 204, 205, 46, 206, 207, 208}};
constexpr std::array<quint8, 3> kClosingMeasures{{49, 50, 37}};

// Harmonic lists: the measure and its first and last order.
struct OrderedMeasure
{
    quint8 measure;
    int firstOrder;
    int lastOrder;
};
constexpr std::array<OrderedMeasure, 4> kOrderedMeasures{
    {{15, 2, 50}, {16, 2, 50}, {29, 0, 50}, {30, 0, 50}}};

QVector<quint8> scalarMeasures(bool quadrant)
{
    QVector<quint8> measures;
    for (const quint8 measure : kScalarMeasures)
        measures << measure;
    if (quadrant) {
        for (const quint8 measure : kQuadrantMeasures)
            measures << measure;
    }
    for (const quint8 measure : kClosingMeasures)
        measures << measure;
    return measures;
}

// The reactive and distortion powers of the two passive-power methods (0 Budeanu, 1 IEEE 1459)
// share one stored event each. A file holds the elements of both, and only the one of the point's
// own method says whether the event is on; the other's is written off and must not overwrite it.
const Vtl15CmgMap<quint8, int>& passivePowerMethodOfMeasure()
{
    static const Vtl15CmgMap<quint8, int> table = Vtl15CmgMap<quint8, int>()
        << qMakePair(quint8(6), 0) << qMakePair(quint8(128), 1) << qMakePair(quint8(8), 0)
        << qMakePair(quint8(129), 1);
    return table;
}

// True when the element of measure carries the event under the point's passive-power method.
bool appliesToMethod(const Vtl15CpsGeneral* general, quint8 measure)
{
    const auto it = passivePowerMethodOfMeasure().constFind(measure);
    return general == nullptr || it == passivePowerMethodOfMeasure().constEnd()
        || it.value() == general->passivePowerMethod();
}

// What is read for one child before anything is stored.
struct ReadChild
{
    quint8 measure = 0;
    bool checked = false;
    // Voltage and current: by position; scalars: by threshold type; lists: by order.
    QVector<double> values;
    bool valuesUsable = true;
};

// The one element of a measure type below the section: Status_Ok with a null element when
// there is none (an earlier file), Status_PartiallyRead with a null element when there are
// several.
Status childOf(const QDomElement& section, quint8 measure, QDomElement* child)
{
    return optionalDescendant(section, measureTypeToText(measure), "invalid node count", child);
}

} // namespace

Vtl15CsxpsEvent::Vtl15CsxpsEvent(Vtl15CpsEventOverridable* event,
                                 const Vtl15IsxpsAnalyzerModels* models, QDomElement* parent)
    : Vtl15IsxElementSerializer(parent)
    , m_event(event)
    , m_models(models)
{
}

QString Vtl15CsxpsEvent::tagName() const
{
    return QStringLiteral("Event");
}

void Vtl15CsxpsEvent::writeElement(QDomElement& element)
{
    const Vtl15CpsGeneral* general = m_event->general();
    const bool quadrant = Vtl15IsxpsAnalyzerModels::hasQuadrantMeasures(
        m_models, general != nullptr ? general->analyzer() : nullptr);

    Vtl15CsxEventCheckedVoltage voltage(&element);
    voltage.setTagName(measureTypeToText(kVoltage));
    voltage.setChecked(m_event->isEventChecked(kVoltage));
    for (int i = 0; i < int(kVoltageThresholds.size()); ++i) {
        const ChannelThreshold& slot = kVoltageThresholds[std::size_t(i)];
        voltage.setThreshold(i, m_event->eventThreshold(kVoltage, slot.type, slot.channel));
    }
    voltage.serialize();

    Vtl15CsxEventCheckedCurrent current(&element);
    current.setTagName(measureTypeToText(kCurrent));
    current.setChecked(m_event->isEventChecked(kCurrent));
    for (int i = 0; i < int(kCurrentThresholds.size()); ++i) {
        const ChannelThreshold& slot = kCurrentThresholds[std::size_t(i)];
        current.setThreshold(i, m_event->eventThreshold(kCurrent, slot.type, slot.channel));
    }
    current.serialize();

    Vtl15CsxEventCheckedTreshold scalar(m_event, &element);
    for (const quint8 measure : scalarMeasures(quadrant)) {
        scalar.setTagName(measureTypeToText(measure));
        scalar.setMeasureType(measure);
        scalar.setChecked(m_event->isEventChecked(measure));
        for (int type = 0; type < Vtl15CsxEventCheckedTreshold::kThresholdTypeCount; ++type) {
            if (scalar.hasThreshold(type))
                scalar.setThreshold(type,
                                    m_event->eventThreshold(measure, type, kWholeMeasureChannel));
        }
        scalar.serialize();
    }

    Vtl15CsxEventCheckedTresholdVector list(&element);
    for (const OrderedMeasure& ordered : kOrderedMeasures) {
        QList<double> values;
        for (int order = ordered.firstOrder; order <= ordered.lastOrder; ++order) {
            values << m_event->eventThresholdValue(ordered.measure, kThresholdTypeMax,
                                                   kWholeMeasureChannel, order);
        }
        list.setTagName(measureTypeToText(ordered.measure));
        list.setChecked(m_event->isEventChecked(ordered.measure));
        list.setThresholds(values);
        list.serialize();
    }
}

Status Vtl15CsxpsEvent::readElement(const QDomElement& element)
{
    const Vtl15CpsGeneral* general = m_event->general();
    const bool quadrant = Vtl15IsxpsAnalyzerModels::hasQuadrantMeasures(
        m_models, general != nullptr ? general->analyzer() : nullptr);

    QVector<ReadChild> voltageCurrent;
    QVector<ReadChild> scalars;
    QVector<ReadChild> lists;
    QDomElement child;

    // A measure given twice keeps its settings; the section is then read in part.
    Status result = childOf(element, kVoltage, &child);
    Status status = Status_Ok;
    if (!child.isNull()) {
        Vtl15CsxEventCheckedVoltage voltage(nullptr);
        status = voltage.readElement(child);
        if (status != Status_Ok)
            return status;
        ReadChild entry{kVoltage, voltage.isChecked(), {}, true};
        for (int i = 0; i < Vtl15CsxEventCheckedVoltage::kThresholdCount; ++i)
            entry.values << voltage.threshold(i);
        voltageCurrent << entry;
    }
    result = combinedRead(result, childOf(element, kCurrent, &child));
    if (!child.isNull()) {
        Vtl15CsxEventCheckedCurrent current(nullptr);
        status = current.readElement(child);
        if (status != Status_Ok)
            return status;
        ReadChild entry{kCurrent, current.isChecked(), {}, true};
        for (int i = 0; i < Vtl15CsxEventCheckedCurrent::kThresholdCount; ++i)
            entry.values << current.threshold(i);
        voltageCurrent << entry;
    }

    Vtl15CsxEventCheckedTreshold scalar(m_event, nullptr);
    for (const quint8 measure : scalarMeasures(quadrant)) {
        result = combinedRead(result, childOf(element, measure, &child));
        if (child.isNull())
            continue;
        scalar.setMeasureType(measure);
        status = scalar.readElement(child);
        if (status != Status_Ok)
            return status;
        ReadChild entry{measure, scalar.isChecked(), {}, true};
        for (int type = 0; type < Vtl15CsxEventCheckedTreshold::kThresholdTypeCount; ++type)
            entry.values << scalar.threshold(type);
        scalars << entry;
    }

    Vtl15CsxEventCheckedTresholdVector list(nullptr);
    for (const OrderedMeasure& ordered : kOrderedMeasures) {
        result = combinedRead(result, childOf(element, ordered.measure, &child));
        if (child.isNull())
            continue;
        status = list.readElement(child);
        if (status != Status_Ok)
            return status;
        ReadChild entry{ordered.measure, list.isChecked(), {}, true};
        const int orderCount = ordered.lastOrder - ordered.firstOrder + 1;
        if (list.thresholds().size() < orderCount) {
            qWarning() << "incorrect vector size" << measureTypeToText(ordered.measure)
                       << list.thresholds().size();
            entry.valuesUsable = false;
        } else {
            entry.values = list.thresholds().mid(0, orderCount).toVector();
        }
        lists << entry;
    }

    // Stored in the order written, now that nothing can refuse the section any more.
    for (const ReadChild& entry : voltageCurrent) {
        const auto& positions = entry.measure == kVoltage ? kVoltageThresholds : kCurrentThresholds;
        m_event->setEventCheckedStored(entry.measure, entry.checked);
        for (std::size_t i = 0; i < positions.size(); ++i) {
            m_event->setEventThreshold(entry.measure, positions[i].type, positions[i].channel,
                                       entry.values.at(int(i)));
        }
    }
    for (const ReadChild& entry : scalars) {
        if (!appliesToMethod(general, entry.measure))
            continue;
        m_event->setEventCheckedStored(entry.measure, entry.checked);
        for (int type = 0; type < Vtl15CsxEventCheckedTreshold::kThresholdTypeCount; ++type) {
            if (m_event->hasThresholdType(entry.measure, type)) {
                m_event->setEventThreshold(entry.measure, type, kWholeMeasureChannel,
                                           entry.values.at(type));
            }
        }
    }
    for (const ReadChild& entry : lists) {
        m_event->setEventCheckedStored(entry.measure, entry.checked);
        if (!entry.valuesUsable)
            continue;
        int order = 0;
        for (const OrderedMeasure& ordered : kOrderedMeasures) {
            if (ordered.measure == entry.measure)
                order = ordered.firstOrder;
        }
        for (const double value : entry.values) {
            m_event->setEventThresholdValue(entry.measure, kThresholdTypeMax, kWholeMeasureChannel,
                                            order++, value);
        }
    }
    return result;
}

} // namespace Vtl15
