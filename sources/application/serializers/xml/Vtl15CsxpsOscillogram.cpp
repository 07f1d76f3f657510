/*
 * Writes and reads one child element for each of six measures, holding one flag for the periodic
 * waveform source and one for the event source. A single Vtl15CsxOscillogram serves all the
 * children and is given the measure's tag before each use. Reading first gathers the flags of the
 * measures it finds and changes the model only after the last one was looked up.
 */
#include "Vtl15CsxpsOscillogram.h"

#include "Vtl15CsxOscillogram.h"
#include "Vtl15ValueTexts.h"
#include "Vtl15XmlElements.h"

#include "Vtl15CpsOscillogramOverridable.h"

#include <QtCore/QVector>

#include <array>

namespace Vtl15 {
namespace {

// MTVoltage, MTVoltageTransient, MTCurrent, MTWaveShape, MTPhaseJump, MTRVC.
constexpr std::array<quint8, 6> kMeasures{{0, 35, 1, 49, 50, 37}};
constexpr char kNodeCountMessage[] = "invalid node count";

// One measure's flags, held between the lookup in the file and the update of the model.
struct ReadFlags
{
    quint8 measure = 0;
    bool aggregate = false;
    bool event = false;
};

} // namespace

Vtl15CsxpsOscillogram::Vtl15CsxpsOscillogram(Vtl15CpsOscillogramOverridable* oscillogram,
                                             QDomElement* parent)
    : Vtl15IsxElementSerializer(parent)
    , m_oscillogram(oscillogram)
{
}

QString Vtl15CsxpsOscillogram::tagName() const
{
    return QStringLiteral("Oscillogram");
}

void Vtl15CsxpsOscillogram::writeElement(QDomElement& element)
{
    Vtl15CsxOscillogram flags(&element);
    for (const quint8 measure : kMeasures) {
        flags.setTagName(measureTypeToText(measure));
        flags.setAggregate(m_oscillogram->isChecked(
            Vtl15CpsOscillogramOverridable::OscillogramSource_Periodic, measure));
        flags.setEvent(m_oscillogram->isChecked(
            Vtl15CpsOscillogramOverridable::OscillogramSource_Event, measure));
        // The child goes out under the tag set above, so the tag has to change before this call;
        // otherwise the six children would share one name.
        flags.serialize();
    }
}

Status Vtl15CsxpsOscillogram::readElement(const QDomElement& element)
{
    QVector<ReadFlags> read;
    Status result = Status_Ok;
    Vtl15CsxOscillogram flags(nullptr);
    for (const quint8 measure : kMeasures) {
        const QString name = measureTypeToText(measure);
        QDomElement child;
        result = combinedRead(result, optionalDescendant(element, name, kNodeCountMessage, &child));
        // Skipping a measure without a usable child keeps it out of read, so the loop below leaves
        // its flags in the model alone.
        if (child.isNull())
            continue;
        flags.setTagName(name);
        flags.readElement(child);
        read << ReadFlags{measure, flags.aggregate(), flags.event()};
    }
    // Here flags is a gathered entry and hides the codec of the same name. If the file holds two
    // of the measures, read has two entries and four flags are set.
    for (const ReadFlags& flags : read) {
        m_oscillogram->setCheckedStored(Vtl15CpsOscillogramOverridable::OscillogramSource_Periodic,
                                        flags.measure, flags.aggregate);
        m_oscillogram->setCheckedStored(Vtl15CpsOscillogramOverridable::OscillogramSource_Event,
                                        flags.measure, flags.event);
    }
    return result;
}

} // namespace Vtl15
