/*
 * Turns the event measures checked in a recording's settings into dot lines. create() reads the
 * general section, then the event section built on it, and lists the event types with grain
 * indexes in the archive. A measure gets a reader over its own index, or a sum reader when
 * matching per-phase or polyphase indexes are added. setArchive() comes first, since its allKinds
 * decides both this merging and the form of the result.
 */
#include "Vtl15CestEventsDotLinesFactory.h"

#include "ArchiveEntryNames.h"
#include "CebGrainReader.h"
#include "Vtl15CestDotLinesReaderTable.h"
#include "Vtl15CestEventPresentationProvider.h"
#include "Vtl15CestExplicitDotReader.h"
#include "Vtl15CestGeneralPresentationProvider.h"
#include "Vtl15CestSingleLineDotReaderAdapter.h"
#include "Vtl15CestSumDotReader.h"
#include "Vtl15IeaArchiver.h"
#include "Vtl15VoltageEventCodes.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QSet>

namespace Vtl15 {

namespace {

// The value lists of the event measures: voltage events by kind.
constexpr int kEventListOrder = 0;
constexpr int kLinePerMeasure = 1;
constexpr quint8 kVoltage = 0;
constexpr int kHexadecimalBase = 16;

// The macro types whose event grain indexes the archive holds (an entry per level that holds
// keys).
QVector<Vtl15CmgValueMacroType> storedEventTypes(const Vtl15IeaArchiver& archive)
{
    static const QRegularExpression name(QStringLiteral("^E/B1/([0-9a-f]{8})_[0-9]+$"));
    QVector<Vtl15CmgValueMacroType> types;
    QSet<quint32> seen;
    for (const QString& entry : archive.entryNames()) {
        const QRegularExpressionMatch match = name.match(entry);
        if (!match.hasMatch())
            continue;
        const quint32 key = match.captured(1).toUInt(nullptr, kHexadecimalBase);
        // A type has one entry per level, such as 00010200_0 and 00010200_1, so only the first one
        // met adds it.
        if (seen.contains(key))
            continue;
        seen.insert(key);
        // The top three bytes of the key become the three arguments and the lowest byte is
        // dropped: 00010200 gives 0, 1 and 2.
        types.append(Vtl15CmgValueMacroType(quint8(key >> 24), quint8(key >> 16),
                                            qint32((key >> 8) & 0xFF)));
    }
    return types;
}

// The stored per-phase and polyphase voltage events of the kind and channel of a plain voltage
// event measure; none for any other measure.
QVector<Vtl15CmgValueMacroType> phaseEventTypesOf(const Vtl15CmgValueMacroType& measure,
                                                  const QVector<Vtl15CmgValueMacroType>& stored)
{
    QVector<Vtl15CmgValueMacroType> found;
    const qint32 kind = measure.value();
    // This is a range test, so it relies on the plain voltage kinds being numbered from
    // kEventKindDip to kEventKindInterruption with no other code in between.
    if (quint8(measure.measureType()) != kVoltage || kind < kEventKindDip
        || kind > kEventKindInterruption)
        return found;
    for (const Vtl15CmgValueMacroType& type : stored) {
        const qint32 value = type.value();
        // The last condition matters for the sum: without it the measure's own stored type could
        // match too, and its events would be read twice.
        if (quint8(type.measureType()) == kVoltage && type.channel() == measure.channel()
            && eventKind(value) == kind
            && (isPerPhaseVoltageEvent(kVoltage, value)
                || isPolyphaseVoltageEvent(kVoltage, value)))
            found.append(type);
    }
    return found;
}

QSharedPointer<CebGrainReader> grainsOf(const Vtl15IeaArchiver& archive,
                                        const Vtl15CmgValueMacroType& type)
{
    // The type is captured by value because the parameter is a reference that may be gone when the
    // reader asks for an entry name.
    return QSharedPointer<CebGrainReader>::create(
        archive, [type](int level) { return eventTypeGrainEntryName(type, level); });
}

} // namespace

void Vtl15CestEventsDotLinesFactory::setArchive(const Vtl15IeaArchiver* archive, int allKinds)
{
    m_archive = archive;
    m_allKinds = allKinds;
}

std::unique_ptr<Vtl15IestDotLinesReader>
Vtl15CestEventsDotLinesFactory::create(const QByteArray& kinds) const
{
    QVector<Vtl15IestDotLinesReader::Line> lines;
    if (m_archive) {
        const Vtl15CestGeneralPresentationProvider general(*m_archive);
        const Vtl15CestEventPresentationProvider events(*m_archive, general.general());
        const QVector<Vtl15CmgValueMacroType> measures =
            events.event().checkedEventValueTypes(kEventListOrder);
        const QVector<Vtl15CmgValueMacroType> stored = storedEventTypes(*m_archive);
        // The nesting sets the line order: kinds as given, then measures as the settings list
        // them.
        for (const char kind : kinds) {
            for (const Vtl15CmgValueMacroType& measure : measures) {
                // Plain char may be signed, so both sides are brought to quint8; otherwise codes
                // above 127 would not match.
                if (quint8(measure.measureType()) != quint8(kind))
                    continue;
                const QSharedPointer<CebGrainReader> own = grainsOf(*m_archive, measure);
                // On one line of all measures the per-phase and polyphase events are there
                // already, on their own measures' lines.
                const QVector<Vtl15CmgValueMacroType> phases = m_allKinds == kLinePerMeasure
                    ? phaseEventTypesOf(measure, stored)
                    : QVector<Vtl15CmgValueMacroType>();
                if (phases.isEmpty()) {
                    lines.append(
                        {measure, QSharedPointer<Vtl15CestExplicitDotReader>::create(own)});
                    continue;
                }
                // The measure's own index comes first; with two matching stored types the sum
                // reader gets three grain readers.
                QVector<QSharedPointer<IebGrainReader>> grains{own};
                for (const Vtl15CmgValueMacroType& phase : phases)
                    grains.append(grainsOf(*m_archive, phase));
                lines.append({measure, QSharedPointer<Vtl15CestSumDotReader>::create(grains)});
            }
        }
    }
    // Without an archive the list is empty, and the caller still gets a reader, not null.
    if (m_allKinds == kLinePerMeasure)
        return std::make_unique<Vtl15CestDotLinesReaderTable>(lines);
    return std::make_unique<Vtl15CestSingleLineDotReaderAdapter>(lines);
}

} // namespace Vtl15
