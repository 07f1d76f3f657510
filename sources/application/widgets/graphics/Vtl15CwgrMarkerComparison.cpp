#include "Vtl15CwgrMarkerComparison.h"

#include "MarkerTexts.h"
#include "Vtl15CegValueTypeUnit.h"
#include "Vtl15CesStyler.h"
#include "Vtl15CmgrMarker.h"
#include "Vtl15CmtDateTimeSpan.h"
#include "Vtl15CpcWaveformInfo.h"
#include "Vtl15CwgrMarkerComparisonPrivate.h"
#include "Vtl15ImgrWaveform.h"
#include "Vtl15MeasureUnits.h"

#include <QtCore/QDebug>
#include <QtWidgets/QVBoxLayout>

namespace Vtl15 {

namespace {

// Spans up to 10 ms are written in the short form.
constexpr qint64 kShortSpanNs = 10000000;
constexpr int kSpacingPx = 2;

QSharedPointer<Vtl15CpcWaveformInfo> infoOf(const Vtl15CmgrMarker* marker)
{
    if (!marker || !marker->waveform())
        return {};
    return marker->waveform()->waveformInfo();
}

int quantityTypeOf(const Vtl15CmgrMarker* marker)
{
    return marker && marker->waveform() ? marker->waveform()->quantityType() : 0;
}

// Subtracts the smaller from the larger, so 3 and 8 give 5 in either order. The result can be cast
// to quint64 as long as the difference itself fits in qint64.
qint64 absoluteDifference(qint64 a, qint64 b)
{
    return a > b ? a - b : b - a;
}

} // namespace

Vtl15CwgrMarkerComparison::Vtl15CwgrMarkerComparison(QWidget* parent)
    : QWidget(parent)
{
    m_box = new Vtl15CwgrMarkerComparisonPrivate(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kSpacingPx);
    layout->addWidget(m_box);
    if (Vtl15CesStyler* styler = Vtl15CesStyler::instance())
        styler->markChangedForPrint(this);
}

Vtl15CwgrMarkerComparison::~Vtl15CwgrMarkerComparison() = default;

void Vtl15CwgrMarkerComparison::setMarkers(Vtl15CmgrMarker* first, Vtl15CmgrMarker* second)
{
    // The old pair is released before the new one is stored, otherwise former markers would go on
    // triggering recomputations. A destroyed marker reads as null and is skipped.
    for (Vtl15CmgrMarker* marker : {m_firstMarker.data(), m_secondMarker.data()})
        if (marker)
            disconnect(marker, &Vtl15CmgrMarker::signalStateChanged, this,
                       &Vtl15CwgrMarkerComparison::slotStateChanged);
    m_firstMarker = first;
    m_secondMarker = second;
    // With one end missing nothing is connected, and the box keeps its last lines.
    if (!first || !second)
        return;
    slotStateChanged();
    // A marker given as both ends is followed once.
    connect(first, &Vtl15CmgrMarker::signalStateChanged, this,
            &Vtl15CwgrMarkerComparison::slotStateChanged, Qt::UniqueConnection);
    connect(second, &Vtl15CmgrMarker::signalStateChanged, this,
            &Vtl15CwgrMarkerComparison::slotStateChanged, Qt::UniqueConnection);
}

void Vtl15CwgrMarkerComparison::setHorizontalQuantity(int quantity, int scaleType)
{
    m_horizontalQuantity = quantity;
    m_horizontalScaleType = scaleType;
}

void Vtl15CwgrMarkerComparison::setTitle(const QString& title)
{
    if (m_box)
        m_box->setTitle(title);
}

QString Vtl15CwgrMarkerComparison::title() const
{
    return m_box ? m_box->title() : QString();
}

Vtl15SmgrDot Vtl15CwgrMarkerComparison::firstPosition() const
{
    return m_firstMarker ? m_firstMarker->position() : Vtl15SmgrDot();
}

Vtl15SmgrDot Vtl15CwgrMarkerComparison::secondPosition() const
{
    return m_secondMarker ? m_secondMarker->position() : Vtl15SmgrDot();
}

qint64 Vtl15CwgrMarkerComparison::horizontalDistance() const
{
    if (!m_firstMarker || !m_secondMarker)
        return -1;
    return absoluteDifference(m_firstMarker->position().x, m_secondMarker->position().x);
}

QSharedPointer<Vtl15CpcWaveformInfo> Vtl15CwgrMarkerComparison::firstWaveformInfo() const
{
    return infoOf(m_firstMarker);
}

QSharedPointer<Vtl15CpcWaveformInfo> Vtl15CwgrMarkerComparison::secondWaveformInfo() const
{
    return infoOf(m_secondMarker);
}

int Vtl15CwgrMarkerComparison::firstQuantityType() const
{
    return quantityTypeOf(m_firstMarker);
}

int Vtl15CwgrMarkerComparison::secondQuantityType() const
{
    return quantityTypeOf(m_secondMarker);
}

QString Vtl15CwgrMarkerComparison::lineText(int index) const
{
    return m_box ? m_box->lineText(index) : QString();
}

double Vtl15CwgrMarkerComparison::verticalDifference() const
{
    const auto first = firstWaveformInfo();
    const auto second = secondWaveformInfo();
    if (!first || !second || !(first->range() == second->range()))
        return qQNaN();
    // Signed, first minus second: 2 and 5 give -3.
    return m_firstMarker->position().y - m_secondMarker->position().y;
}

void Vtl15CwgrMarkerComparison::slotStateChanged()
{
    updateHorizontalText();
    updateVerticalText();
}

void Vtl15CwgrMarkerComparison::updateHorizontalText()
{
    if (!m_firstMarker || !m_secondMarker || !m_box)
        return;
    qint64 distance = horizontalDistance();
    // Positions 12000000 and 4000000 are 8000000 apart, which picks format 1; 25000000 apart picks
    // format 0. Exactly 10000000 still counts as short.
    const bool shortForm = distance <= kShortSpanNs;
    QString text;
    switch (m_horizontalQuantity) {
    case 0:
    case 1:
        text = Vtl15CmtDateTimeSpan(quint64(distance))
                   .toString(Vtl15CmtDateTimeSpan::SpanFormat(shortForm ? 1 : 0));
        break;
    // The difference of two logarithms is not a duration, so on such an axis both places are
    // turned into durations first and subtracted afterwards.
    case 2:
        // On a logarithmic axis the positions are the durations' logarithms.
        if (m_horizontalScaleType == 1)
            distance = absoluteDifference(
                MarkerTexts::durationAt(m_firstMarker->position().x, m_horizontalScaleType),
                MarkerTexts::durationAt(m_secondMarker->position().x, m_horizontalScaleType));
        text = Vtl15CmtDateTimeSpan(quint64(distance))
                   .toString(Vtl15CmtDateTimeSpan::SpanFormat(shortForm ? 1 : 0));
        break;
    case 3:
    case 4: text = QString::number(distance); break;
    default: qWarning() << "invalid HorizontalQuantity"; break;
    }
    m_box->setLineText(0, text);
}

void Vtl15CwgrMarkerComparison::updateVerticalText()
{
    if (!m_firstMarker || !m_secondMarker || !m_box)
        return;
    const auto first = firstWaveformInfo();
    const auto second = secondWaveformInfo();
    if (!first || !second || !first->isVisible() || !second->isVisible()) {
        m_box->setLineText(1, QString());
        return;
    }
    const MeasureUnitKey unit =
        Vtl15CegValueTypeUnit::makeValueTypeUnit(first->valueTypeWithUnit());
    // A difference needs one common unit, so the line is blanked otherwise; past this test the
    // first marker's unit stands for both.
    if (!(unit == Vtl15CegValueTypeUnit::makeValueTypeUnit(second->valueTypeWithUnit()))) {
        m_box->setLineText(1, QString());
        return;
    }
    const double difference = m_firstMarker->position().y - m_secondMarker->position().y;
    const double upper = MarkerTexts::displayUpperBound(m_firstMarker->waveform());
    // Factor for the normal case; the branch below replaces it when the display range yields no
    // prefix.
    m_valueFactor = MarkerTexts::valueScale(unit, difference, upper);
    // A question mark before the plain symbol is how a missing prefix shows itself, so the test
    // compares whole strings.
    if (unitSymbolWithAutoPrefix(unit, upper) == QLatin1Char('?') + unitSymbolOf(unit)) {
        // No prefix for the display range: the difference takes the prefix of the first
        // marker's value ("0" and the plain symbol when that has none either).
        const double firstValue = m_firstMarker->position().y;
        const bool firstHasPrefix =
            unitSymbolWithAutoPrefix(unit, firstValue) != QLatin1Char('?') + unitSymbolOf(unit);
        // The factor has to follow the same reference value as the text written below; 1.0 means
        // the difference is unscaled.
        m_valueFactor =
            firstHasPrefix ? MarkerTexts::valueScale(unit, difference, firstValue) : 1.0;
        m_box->setLineText(1, MarkerTexts::valueText(unit, difference, firstValue));
        return;
    }
    m_box->setLineText(1, MarkerTexts::valueText(unit, difference, upper));
}

} // namespace Vtl15
