/*
 * Stores four flags for each measure type in a child element named after the measure. The analyzer
 * model decides which measures are covered, and writing and reading ask measuresOf for the same
 * list. The point's general section must therefore hold its analyzer before this section is read.
 * Reading first collects the flags, then stores them, and last derives power-direction measures
 * that the file lacks.
 */
#include "Vtl15CsxpsAggregate.h"

#include "Vtl15CsxMeasurementFlags.h"
#include "Vtl15IsxpsAnalyzerModels.h"
#include "Vtl15ValueTexts.h"
#include "Vtl15XmlElements.h"

#include "Vtl15CpsAggregateOverridable.h"
#include "Vtl15CpsGeneral.h"

#include <QtCore/QVector>

#include <array>

namespace Vtl15 {
namespace {

// The section's source codes of the flags "max", "min", "avg" and "inst", in this order.
constexpr int kSourceMax = 129;
constexpr int kSourceMin = 128;
constexpr int kSourceAvg = 130;
constexpr int kSourceInst = 131;
// The position links a source to its flag: readElement fills ReadFlags in this order and stores by
// index, so index 0 pairs 129 with "max" and index 1 pairs 128 with "min".
constexpr std::array<int, 4> kSources{{kSourceMax, kSourceMin, kSourceAvg, kSourceInst}};

// Always written.
constexpr std::array<quint8, 55> kMeasures{
    {235, 4,   0,   234, 1,   2,  3,   5,  236, 6,  128, 237, 7,  238, 8,  129, 9,   10,  11,
     239, 12,  240, 13,  241, 14, 15,  16, 17,  18, 19,  20,  21, 22,  23, 24,  245, 246, 247,
     25,  248, 249, 250, 251, 26, 252, 27, 28,  29, 30,  31,  32, 36,  33, 34,  51}};
// Written when the model has the quadrant measures.
constexpr std::array<quint8, 22> kQuadrantMeasures{{209, 210, 211, 212, 213, 214, 215, 216,
                                                    221, 222, 46,  206, 207, 208, 217, 218,
                                                    219, 220, 45,  203, 204, 205}};
// Written when the model has the power-direction measures.
constexpr quint8 kActivePower = 5;
// When a file lacks one of these, readElement copies the flags of kActivePower to it.
constexpr std::array<quint8, 2> kPowerDirectionMeasures{{114, 115}};

// The flags read for one measure type.
struct ReadFlags
{
    quint8 measure = 0;
    std::array<bool, kSources.size()> flags{}; // in the order of kSources
};

// The array's length is part of its type, so a template is needed to take the lists of 55, 22 and
// 2 entries.
template <std::size_t N>
void appendMeasures(QVector<quint8>& measures, const std::array<quint8, N>& list)
{
    for (const quint8 measure : list)
        measures << measure;
}

// Builds the list in the order the elements are written. A model with both extras gives 55 + 22 +
// 2 = 79 measures, one with only the power-direction measures 57.
QVector<quint8> measuresOf(const Vtl15IsxpsAnalyzerModels* models,
                           const Vtl15IpsAnalyzerCapabilities* model)
{
    QVector<quint8> measures;
    appendMeasures(measures, kMeasures);
    if (Vtl15IsxpsAnalyzerModels::hasQuadrantMeasures(models, model))
        appendMeasures(measures, kQuadrantMeasures);
    if (Vtl15IsxpsAnalyzerModels::hasPowerDirectionMeasures(models, model))
        appendMeasures(measures, kPowerDirectionMeasures);
    return measures;
}

} // namespace

Vtl15CsxpsAggregate::Vtl15CsxpsAggregate(Vtl15CpsAggregateOverridable* aggregate,
                                         const Vtl15IsxpsAnalyzerModels* models,
                                         QDomElement* parent)
    : Vtl15IsxElementSerializer(parent)
    , m_aggregate(aggregate)
    , m_models(models)
{
}

QString Vtl15CsxpsAggregate::tagName() const
{
    return QStringLiteral("Aggregate");
}

void Vtl15CsxpsAggregate::writeElement(QDomElement& element)
{
    const Vtl15CpsGeneral* general = m_aggregate->general();
    // Without a general section the model is null; the 55 base measures are written even then.
    const auto* model = general != nullptr ? general->analyzer() : nullptr;
    Vtl15CsxMeasurementFlags flags(&element);
    for (const quint8 measure : measuresOf(m_models, model)) {
        const MeasureType type = MeasureType(measure);
        // One codec object serves every measure, so the name and all four flags are set anew
        // before serialize(); a flag left out would carry over from the measure before.
        flags.setTagName(measureTypeToText(measure));
        flags.setMax(m_aggregate->isCheckedForSource(type, kSourceMax));
        flags.setMin(m_aggregate->isCheckedForSource(type, kSourceMin));
        flags.setAvg(m_aggregate->isCheckedForSource(type, kSourceAvg));
        flags.setInst(m_aggregate->isCheckedForSource(type, kSourceInst));
        flags.serialize();
    }
}

Status Vtl15CsxpsAggregate::readElement(const QDomElement& element)
{
    const Vtl15CpsGeneral* general = m_aggregate->general();
    // Chosen as in writeElement, so the same analyzer gives the same list of measures.
    const auto* model = general != nullptr ? general->analyzer() : nullptr;

    QVector<ReadFlags> read;
    // Measures given twice: they keep their flags, also where a missing one would be derived.
    QVector<quint8> repeated;
    Status result = Status_Ok;
    Vtl15CsxMeasurementFlags flags(nullptr);
    for (const quint8 measure : measuresOf(m_models, model)) {
        const QString name = measureTypeToText(measure);
        QDomElement child;
        const Status status =
            optionalDescendant(element, name, "invalid node count. identifier:", &child);
        // A failed lookup does not end the loop: its status is merged into the result and the
        // other measures are still read.
        if (status != Status_Ok) {
            repeated << measure;
            result = combinedRead(result, status);
        }
        // Without an element the measure's stored flags stay untouched, except where the last step
        // derives them.
        if (child.isNull())
            continue;
        flags.setTagName(name);
        flags.readElement(child);
        ReadFlags entry;
        entry.measure = measure;
        // Copied at once, because the next pass reuses the codec object.
        entry.flags = {{flags.max(), flags.min(), flags.avg(), flags.inst()}};
        read << entry;
    }

    QVector<quint8> readMeasures;
    // An entry for measure 4 with the flags true, false, true, false stores true for sources 129
    // and 130 and false for 128 and 131.
    for (const ReadFlags& entry : read) {
        readMeasures << entry.measure;
        for (std::size_t i = 0; i < kSources.size(); ++i)
            m_aggregate->setStoredChecked(MeasureType(entry.measure), kSources[i], entry.flags[i]);
    }

    // Files from before the power-direction measures give them the flags of active power.
    if (Vtl15IsxpsAnalyzerModels::hasPowerDirectionMeasures(m_models, model)) {
        for (const quint8 measure : kPowerDirectionMeasures) {
            // With 114 in the file and 115 absent, only 115 is derived.
            if (readMeasures.contains(measure) || repeated.contains(measure))
                continue;
            // This must follow the storing loop, so that the flags of active power are those just
            // read; done earlier, the copy would take the values from before. If the file has no
            // active power either, the model's present flags are copied.
            for (const int source : kSources) {
                m_aggregate->setStoredChecked(
                    MeasureType(measure), source,
                    m_aggregate->isCheckedForSource(MeasureType(kActivePower), source));
            }
        }
    }
    // A measure that is merely absent does not change the result by itself; only a failed lookup
    // does.
    return result;
}

} // namespace Vtl15
