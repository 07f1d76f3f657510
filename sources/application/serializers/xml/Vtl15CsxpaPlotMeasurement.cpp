/*
 * Stores one colour per measurement quantity as a run of style elements matched to their keys by
 * position in kKeys. The model holds plain colours, so a temporary style object carries each one
 * through the style codec. On reading, the document version decides whether opaque black is taken
 * as a colour or as an unset one.
 */
#include "Vtl15CsxpaPlotMeasurement.h"

#include "Vtl15CsxpaPlotMeasurePhaseType.h"
#include "Vtl15XmlElements.h"

#include "Vtl15CpaPlotMeasurePhaseType.h"
#include "Vtl15CpaPlotMeasurement.h"

#include <array>

namespace Vtl15 {
namespace {

// The quantity keys in the order of their elements.
constexpr std::array<int, Vtl15CpaPlotMeasurement::kKeyCount> kKeys{
    {0,  1,  3,  5,  6,  7,  8,  10, 9,  11, 12, 13, 14, 15, 16, 17, 18,
     19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 38, 31, 32, 33, 34,
     35, 36, 37, 2,  4,  39, 40, 41, 42, 43, 44, 45, 46, 47, 48}};

// Files up to this version wrote an unset quantity colour as opaque black; it is shown dark blue.
constexpr int kLastVersionWithBlackDefault = 1;
const QColor kOpaqueBlack(0, 0, 0, 255);
const QColor kDarkBlue(0, 0, 139, 255);

const QString kStyle = QStringLiteral("PlotMeasurePhaseType");

} // namespace

Vtl15CsxpaPlotMeasurement::Vtl15CsxpaPlotMeasurement(Vtl15CpaPlotMeasurement* object,
                                                     int documentVersion, QDomElement* parent)
    : Vtl15IsxElementSerializer(parent)
    , m_object(object)
    , m_documentVersion(documentVersion)
{
}

QString Vtl15CsxpaPlotMeasurement::tagName() const
{
    return QStringLiteral("PlotMeasurements");
}

void Vtl15CsxpaPlotMeasurement::writeElement(QDomElement& element)
{
    for (const int key : kKeys) {
        Vtl15CpaPlotMeasurePhaseType style(m_object->color(key));
        Vtl15CsxpaPlotMeasurePhaseType(&style, &element).serialize();
    }
}

Status Vtl15CsxpaPlotMeasurement::readElement(const QDomElement& element)
{
    const QList<QDomElement> styles = descendantsNamed(element, kStyle);
    // A shorter list is accepted: with 10 elements the keys 0, 1, 3, 5, 6, 7, 8, 10, 9 and 11 are
    // set and the other 39 are left alone. Elements past the end of the table are ignored.
    for (int i = 0; i < styles.size() && i < int(kKeys.size()); ++i) {
        Vtl15CpaPlotMeasurePhaseType style;
        Vtl15CsxpaPlotMeasurePhaseType(&style, nullptr).readElement(styles.at(i));
        QColor color = style.color();
        // The comparison includes alpha, so the transparent black of an absent "Color" is not
        // replaced.
        if (m_documentVersion <= kLastVersionWithBlackDefault && color == kOpaqueBlack)
            color = kDarkBlue;
        m_object->setColor(kKeys[std::size_t(i)], color);
    }
    return Status_Ok;
}

} // namespace Vtl15
