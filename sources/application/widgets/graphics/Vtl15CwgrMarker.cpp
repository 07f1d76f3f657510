/*
 * Shows one marker's title, date, position and value in a box widget and rewrites them when the
 * marker reports a change. setMarker() connects the marker's signal to slotStateChanged(), which
 * runs the four update steps: colour, title, position texts, value. The steps read the marker and
 * its waveform information afresh and cope with either being missing. The name, the horizontal
 * quantity and the scale type are stored here and feed those steps, but of these only a changed
 * name triggers an update itself, that of the title.
 */
#include "Vtl15CwgrMarker.h"

#include "MarkerTexts.h"
#include "Vtl15CegDateTimeFormater.h"
#include "Vtl15CegValueTypeUnit.h"
#include "Vtl15CesStyler.h"
#include "Vtl15CmgrMarker.h"
#include "Vtl15CmtDateTime.h"
#include "Vtl15CmtDateTimeSpan.h"
#include "Vtl15CpcWaveformInfo.h"
#include "Vtl15CwgrMarkerPrivate.h"
#include "Vtl15ImgrWaveform.h"

#include <QtCore/QDebug>
#include <QtWidgets/QVBoxLayout>

namespace Vtl15 {

namespace {

constexpr int kSpacingPx = 2;
// Date-time format keys of the date-only and the time-of-day forms.
constexpr int kDateFormatKey = 4;
constexpr int kTimeFormatKey = 5;

const QString kNoDate = QStringLiteral("---");

// Gives an empty pointer without marker or waveform, so callers test only the result before using
// the information.
QSharedPointer<Vtl15CpcWaveformInfo> infoOf(const Vtl15CmgrMarker* marker)
{
    if (!marker || !marker->waveform())
        return {};
    return marker->waveform()->waveformInfo();
}

} // namespace

Vtl15CwgrMarker::Vtl15CwgrMarker(const qint64& timeShift, QWidget* parent)
    : QWidget(parent)
    , m_timeShift(timeShift)
{
    m_box = new Vtl15CwgrMarkerPrivate(this);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(kSpacingPx);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_box);
    if (Vtl15CesStyler* styler = Vtl15CesStyler::instance())
        styler->markChangedForPrint(this);
}

Vtl15CwgrMarker::~Vtl15CwgrMarker() = default;

void Vtl15CwgrMarker::setMarker(Vtl15CmgrMarker* marker)
{
    // Dropping the old connection first keeps a former marker from refreshing this read-out, and
    // keeps a marker set twice from being connected twice.
    if (m_marker)
        disconnect(m_marker, &Vtl15CmgrMarker::signalStateChanged, this,
                   &Vtl15CwgrMarker::slotStateChanged);
    m_marker = marker;
    // Null ends the following without a refresh: the box keeps its last texts.
    if (!marker)
        return;
    slotStateChanged();
    connect(marker, &Vtl15CmgrMarker::signalStateChanged, this, &Vtl15CwgrMarker::slotStateChanged);
}

void Vtl15CwgrMarker::setName(const QString& name)
{
    if (name == m_name)
        return;
    m_name = name;
    updateTitle();
}

void Vtl15CwgrMarker::setHorizontalQuantity(int quantity, int scaleType)
{
    m_horizontalQuantity = quantity;
    m_horizontalScaleType = scaleType;
}

QFont Vtl15CwgrMarker::titleFont() const
{
    return m_box ? m_box->titleFont() : font();
}

void Vtl15CwgrMarker::setTitleFont(const QFont& font)
{
    if (m_box)
        m_box->setTitleFont(font);
}

Vtl15SmgrDot Vtl15CwgrMarker::dot() const
{
    return m_marker ? m_marker->position() : Vtl15SmgrDot();
}

QString Vtl15CwgrMarker::titleText() const
{
    return m_box ? m_box->titleText() : QString();
}

QColor Vtl15CwgrMarker::waveformColor() const
{
    const auto info = infoOf(m_marker);
    return info ? info->color() : QColor();
}

void Vtl15CwgrMarker::slotStateChanged()
{
    updateColor();
    updateTitle();
    updatePositionTexts();
    updateValueText();
}

void Vtl15CwgrMarker::updateColor()
{
    if (!m_box)
        return;
    const auto info = infoOf(m_marker);
    // Missing information counts as hidden here: both give gray.
    const QColor color = info && info->isVisible() ? info->color() : QColor(Qt::gray);
    if (m_box->color() != color)
        m_box->setColor(color);
}

void Vtl15CwgrMarker::updateTitle()
{
    if (!m_box)
        return;
    if (const auto info = infoOf(m_marker)) {
        m_box->setTitleText(m_name + info->displayName());
        return;
    }
    // Without information the title is the bare name, and the signal goes out only when that
    // changes the shown title.
    if (m_box->titleText() != m_name) {
        m_box->setTitleText(m_name);
        emit signalStateChanged();
    }
}

void Vtl15CwgrMarker::updatePositionTexts()
{
    if (!m_box || !m_marker)
        return;
    const qint64 x = m_marker->position().x;
    QString date;
    QString position;
    switch (m_horizontalQuantity) {
    case 0:
    case 1: {
        // The sum is clamped before the unsigned cast, which would turn a negative time into a
        // huge one: with a shift of -500, x = 200 gives -300 and becomes time 0, while x = 700
        // gives 200.
        const Vtl15CmtDateTime t =
            Vtl15CmtDateTime::fromNanoseconds(quint64(qMax<qint64>(0, x + m_timeShift)));
        date = Vtl15CegDateTimeFormater::formatAs(t, kDateFormatKey);
        position = Vtl15CegDateTimeFormater::formatAs(t, kTimeFormatKey);
        break;
    }
    case 2: {
        // On a logarithmic axis the place is the duration's logarithm.
        const qint64 span = MarkerTexts::durationAt(x, m_horizontalScaleType);
        date = kNoDate;
        position = Vtl15CmtDateTimeSpan::fromNanoseconds(quint64(qMax<qint64>(0, span)))
                       .toString(Vtl15CmtDateTimeSpan::SpanFormat_Default);
        break;
    }
    case 3:
    case 4:
        date = kNoDate;
        position = QString::number(x);
        break;
    // Both texts stay empty here, so the lines written below are cleared.
    default: qWarning() << "invalid HorizontalQuantity"; break;
    }
    m_box->setDateText(date);
    m_box->setPositionText(position);
}

void Vtl15CwgrMarker::updateValueText()
{
    if (!m_box || !m_marker)
        return;
    const auto info = infoOf(m_marker);
    // The value of a hidden waveform is blanked, while m_valueScale keeps its previous factor.
    if (!info || !info->isVisible()) {
        m_box->setValueText(QString());
        return;
    }
    const MeasureUnitKey unit = Vtl15CegValueTypeUnit::makeValueTypeUnit(info->valueTypeWithUnit());
    const double upper = MarkerTexts::displayUpperBound(m_marker->waveform());
    const double y = m_marker->position().y;
    // Scale and text are derived from the same three arguments to keep valueScale() in step with
    // the shown text; change them together.
    m_valueScale = MarkerTexts::valueScale(unit, y, upper);
    m_box->setValueText(MarkerTexts::valueText(unit, y, upper));
}

} // namespace Vtl15
