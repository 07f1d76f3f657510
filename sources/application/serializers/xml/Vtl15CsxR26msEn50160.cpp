#include "Vtl15CsxR26msEn50160.h"

#include "RecordGuard.h"
#include "Vtl15CsxR26msTolerance_Entire.h"
#include "Vtl15CsxR26msTolerance_LimitPlus.h"
#include "Vtl15CsxR26msTolerance_PlusMinus.h"
#include "Vtl15CsxmgVector.h"
#include "Vtl15R26XmlChildren.h"
#include "Vtl15ValueTexts.h"
#include "Vtl15XmlElements.h"

#include <QtCore/QDebug>

#include <array>

namespace Vtl15 {

namespace {

const QString kTag = QStringLiteral("En50160");
const QString kHarmonicsTimeLimit = QStringLiteral("HarmonicsTimeLimit");
const QString kSupertensionTolerance = QStringLiteral("SupertensionTolerance");
const QString kFallTolerance = QStringLiteral("FallTolerance");
const QString kPowerFailureTolerance = QStringLiteral("PowerFailureTolerance");
const QString kLongShortPowerFailureThreshold = QStringLiteral("LongShortPowerFailureThreshold");
const QString kSupertensionOscilogramEnabled = QStringLiteral("SupertensionOscilogramEnabled");
const QString kFallOscilogramEnabled = QStringLiteral("FallOscilogramEnabled");
const QString kPowerFailureOscilogramEnabled = QStringLiteral("PowerFailureOscilogramEnabled");
const QString kEntireTag = QStringLiteral("Tolerance_Entire");
const QString kLimitPlusTag = QStringLiteral("Tolerance_LimitPlus");
const QString kPlusMinusTag = QStringLiteral("Tolerance_PlusMinus");
const QString kVectorTag = QStringLiteral("Vector");
constexpr const char* kToleranceCountMessage = "Invalid nodes count";
constexpr quint32 kThresholdBits = 0xFFFFu;

enum class ToleranceKind {
    Entire,
    PlusMinus,
    LimitPlus
};

struct ToleranceRow
{
    ToleranceKind kind;
    int index;
};

// The tolerance elements in the order they are written; within one kind the document order
// gives the tolerance.
constexpr std::array<ToleranceRow, 7> kToleranceRows{{
    {ToleranceKind::Entire, 0},
    {ToleranceKind::PlusMinus, 1},
    {ToleranceKind::Entire, 2},
    {ToleranceKind::PlusMinus, 3},
    {ToleranceKind::LimitPlus, 4},
    {ToleranceKind::LimitPlus, 5},
    {ToleranceKind::LimitPlus, 7},
}};

void writeTolerance(QDomElement& element, ToleranceKind kind, Vtl15CmsR26Tolerance* tolerance)
{
    switch (kind) {
    case ToleranceKind::Entire:
        Vtl15CsxR26msTolerance_Entire(tolerance, &element).serialize();
        break;
    case ToleranceKind::PlusMinus:
        Vtl15CsxR26msTolerance_PlusMinus(tolerance, &element).serialize();
        break;
    case ToleranceKind::LimitPlus:
        Vtl15CsxR26msTolerance_LimitPlus(tolerance, &element).serialize();
        break;
    }
}

// Reads every tolerance of one kind, each over a copy of the tolerance it belongs to, so the
// field its element does not carry keeps its value.
template <typename Codec>
Status readTolerances(const QDomElement& element, const QString& tag, ToleranceKind kind,
                      Vtl15CmsR26En50160* read)
{
    QList<int> indexes;
    for (const ToleranceRow& row : kToleranceRows) {
        if (row.kind == kind)
            indexes << row.index;
    }
    QList<QDomElement> found;
    Status status =
        exactDescendants(element, tag, indexes.size(), kToleranceCountMessage, true, &found);
    if (status != Status_Ok)
        return Status_PartiallyRead;
    for (int i = 0; i < indexes.size(); ++i) {
        Vtl15CmsR26Tolerance tolerance = read->tolerance(indexes.at(i));
        status = Codec(&tolerance).readElement(found.at(i));
        if (status != Status_Ok)
            return status;
        read->setTolerance(indexes.at(i), tolerance);
    }
    return Status_Ok;
}

} // namespace

Vtl15CsxR26msEn50160::Vtl15CsxR26msEn50160(Vtl15CmsR26En50160* en50160, QDomElement* parent)
    : Vtl15IsxR26Serializer(parent)
    , m_en50160(en50160)
{
}

Vtl15CsxR26msEn50160::~Vtl15CsxR26msEn50160() = default;

QString Vtl15CsxR26msEn50160::tagName() const
{
    return kTag;
}

void Vtl15CsxR26msEn50160::writeElement(QDomElement& element)
{
    if (missingRecord(m_en50160))
        return;
    const Vtl15CmsR26En50160& source = *m_en50160;
    setTextAttribute(element, kHarmonicsTimeLimit, floatToText(source.harmonicsTimeLimit()));
    setTextAttribute(element, kSupertensionTolerance, floatToText(source.supertensionTolerance()));
    setTextAttribute(element, kFallTolerance, floatToText(source.fallTolerance()));
    setTextAttribute(element, kPowerFailureTolerance, floatToText(source.powerFailureTolerance()));
    setTextAttribute(element, kLongShortPowerFailureThreshold,
                     intToText(source.longShortPowerFailureThreshold()));
    setTextAttribute(element, kSupertensionOscilogramEnabled,
                     boolToText(source.supertensionOscillogramEnabled()));
    setTextAttribute(element, kFallOscilogramEnabled, boolToText(source.fallOscillogramEnabled()));
    setTextAttribute(element, kPowerFailureOscilogramEnabled,
                     boolToText(source.powerFailureOscillogramEnabled()));
    for (const ToleranceRow& row : kToleranceRows) {
        Vtl15CmsR26Tolerance tolerance = source.tolerance(row.index);
        writeTolerance(element, row.kind, &tolerance);
    }
    QVector<float> limits = source.harmonicsLimits();
    Vtl15CsxmgVector(&limits, Vtl15CmsR26En50160::kHarmonicsLimitCount, &element).serialize();
}

Status Vtl15CsxR26msEn50160::readElement(const QDomElement& element)
{
    if (missingRecord(m_en50160))
        return Status_ArgumentInvalid;
    Vtl15CmsR26En50160 read = *m_en50160;
    read.setHarmonicsTimeLimit(textToFloat(textAttribute(element, kHarmonicsTimeLimit)));
    read.setSupertensionTolerance(textToFloat(textAttribute(element, kSupertensionTolerance)));
    read.setFallTolerance(textToFloat(textAttribute(element, kFallTolerance)));
    read.setPowerFailureTolerance(textToFloat(textAttribute(element, kPowerFailureTolerance)));
    // The threshold keeps the low 16 bits of what it reads (65716 reads as 180); a text that is
    // no unsigned 32-bit number reads as 0. The element is read all the same.
    read.setLongShortPowerFailureThreshold(quint16(
        textToUInt(textAttribute(element, kLongShortPowerFailureThreshold)) & kThresholdBits));
    read.setSupertensionOscillogramEnabled(
        textToBool(textAttribute(element, kSupertensionOscilogramEnabled)));
    read.setFallOscillogramEnabled(textToBool(textAttribute(element, kFallOscilogramEnabled)));
    read.setPowerFailureOscillogramEnabled(
        textToBool(textAttribute(element, kPowerFailureOscilogramEnabled)));

    // A wrong count of one kind of child keeps the tolerances or limits it carries as they were
    // and reads the others.
    bool partial = false;
    const Status statuses[] = {readTolerances<Vtl15CsxR26msTolerance_Entire>(
                                   element, kEntireTag, ToleranceKind::Entire, &read),
                               readTolerances<Vtl15CsxR26msTolerance_LimitPlus>(
                                   element, kLimitPlusTag, ToleranceKind::LimitPlus, &read),
                               readTolerances<Vtl15CsxR26msTolerance_PlusMinus>(
                                   element, kPlusMinusTag, ToleranceKind::PlusMinus, &read)};
    for (const Status status : statuses) {
        if (status == Status_PartiallyRead)
            partial = true;
        else if (status != Status_Ok)
            return status;
    }

    const QList<QDomElement> vectors = descendantsNamed(element, kVectorTag);
    if (vectors.size() == 1) {
        QVector<float> limits;
        const Status status =
            Vtl15CsxmgVector(&limits, Vtl15CmsR26En50160::kHarmonicsLimitCount, nullptr)
                .readElement(vectors.first());
        // A vector of another length keeps the limits; the setter tells its own message.
        if (status == Status_Ok) {
            if (!read.setHarmonicsLimits(limits))
                partial = true;
        } else if (status == Status_SizeInvalid) {
            partial = true;
        } else {
            return status;
        }
    } else {
        partial = true;
    }
    *m_en50160 = read;
    return partial ? Status_PartiallyRead : Status_Ok;
}

} // namespace Vtl15
