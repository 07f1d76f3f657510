/*
 * Paints the entries of a selection model as buttons and turns mouse releases into toggles on that
 * model. No record is kept: each paint and each release asks the model again, and its signals only
 * request a repaint. A paint goes through the entries twice, first to measure their texts and
 * widen the view if needed, then to draw the visible ones. The setters for colours, layout and
 * values only store, so a change shows with the next paint.
 */
#include "ZulCwmButtonsDataView.h"

#include "CommonRepresentationsTexts.h"
#include "Vtl15CegValueTypeNamer.h"
#include "Vtl15CegValueTypeUnit.h"
#include "Vtl15MeasureType.h"
#include "Vtl15MeasureUnits.h"
#include "ZulCegValueTypeNamer.h"
#include "ZulImvValueType.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

#include <cmath>

namespace Zul {

namespace {

const QColor kUnselectedButton(160, 163, 168);
const QColor kUnselectedText(141, 139, 137);
constexpr int kFormatterPrecision = 4;
constexpr int kFormatterMode = 2;
constexpr int kPercentDigits = 3;

} // namespace

ZulCwmButtonsDataView::ZulCwmButtonsDataView(QWidget* parent)
    : QWidget(parent)
    , m_formatter(QString(), QString(), kFormatterPrecision, kFormatterMode, false)
{
}

ZulCwmButtonsDataView::~ZulCwmButtonsDataView() = default;

void ZulCwmButtonsDataView::setModel(ZulImvValueType* model, bool showOverload)
{
    // Drops the old model's connections first; otherwise a replaced model would go on repainting
    // this view, and binding the same model twice would double each connection.
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    m_showOverload = showOverload;
    if (!model)
        return;
    const auto repaint = [this] { update(); };
    connect(model, &ZulImvValueType::signalDataChanged, this, repaint);
    connect(model, &ZulImvValueType::signalAvailableValueTypesChagned, this, repaint);
    connect(model, &ZulImvValueType::signalSelectedValueTypesChanged, this, repaint);
    update();
}

void ZulCwmButtonsDataView::setColors(const QVector<QColor>& colors)
{
    m_colors = colors;
}

void ZulCwmButtonsDataView::setColumnLayout(int layout)
{
    m_columnLayout = layout;
}

void ZulCwmButtonsDataView::setShowValues(bool show)
{
    m_showValues = show;
}

QRect ZulCwmButtonsDataView::buttonRect(int index) const
{
    // These corners make a null rectangle, which contains no point, so nothing can be hit in it.
    if (!m_model)
        return QRect(QPoint(0, 0), QPoint(-1, -1));
    const int w = width();
    if (m_columnLayout == kColumnLayout) {
        // Index 0 covers y 1 to 35 and index 1, with top = 37, y 38 to 72; the spacing of 2 stays
        // free between them.
        const int top = index * (m_spacing + kButtonHeightPx);
        return QRect(QPoint(1, top + 1), QPoint(w - 2, top + kButtonHeightPx));
    }
    const int count = m_model->count();
    // Without entries there is no button to place (and nothing to divide the width by).
    if (count <= 0)
        return QRect(QPoint(0, 0), QPoint(-1, -1));
    // The division drops the remainder. A width of 302 with three entries gives b = 100: index 0
    // covers x 3 to 102, index 1 x 103 to 202.
    const int b = (w - 2) / count;
    return QRect(QPoint(index * b + m_spacing + 1, 1),
                 QPoint(index * b + b + m_spacing, kButtonHeightPx));
}

QColor ZulCwmButtonsDataView::buttonColor(int index, const ValueTypeButtonData& record) const
{
    // A checked button beyond the end of the colour list stays grey instead of reading past it.
    if (record.checkState == ValueTypeButtonData::kChecked && index >= 0 && index < m_colors.size())
        return m_colors.at(index);
    return kUnselectedButton;
}

QColor ZulCwmButtonsDataView::textColor(int index, const ValueTypeButtonData& record) const
{
    if (record.checkState != ValueTypeButtonData::kChecked)
        return kUnselectedText;
    // White text could not be read on a white button, so that colour gets black text.
    return buttonColor(index, record) == QColor(Qt::white) ? QColor(Qt::black) : QColor(Qt::white);
}

QPair<QString, QString> ZulCwmButtonsDataView::textsFor(const ValueTypeButtonData& record) const
{
    const quint8 type = record.valueType.measureType();
    const QString left = ZulCegValueTypeNamer::harmonicName(record.valueType) + QLatin1Char(' ')
        + Vtl15::Vtl15CegValueTypeNamer::phaseLabel(record.valueType.channel(), type);

    // Overload is tested before everything else, so its text replaces the value on unchecked
    // buttons too, and even when values are switched off.
    if (m_showOverload && record.overloaded)
        return qMakePair(left, QString::fromStdString(CommonRepresentations::overloadText()));

    const float value = float(record.presentValue);
    // An unchecked entry and a checked one whose value is NaN both fall through to the no-value
    // text at the end.
    if (record.checkState == ValueTypeButtonData::kChecked && !std::isnan(value)) {
        if (!m_showValues)
            return qMakePair(left, QString());
        const bool distortion = type == Vtl15::MTVoltageTHD || type == Vtl15::MTCurrentTHD;
        const QString number = distortion
            ? ZulCegValueTypeNamer::threeDigits(record.presentValue, kPercentDigits)
            : m_formatter.formatValue(value) + m_formatter.valueWithUnit(value);
        const Vtl15::MeasureUnitKey unit =
            Vtl15::Vtl15CegValueTypeUnit::unitOf(record.valueType, false);
        // Only a scalable unit that the record asks for is appended as a symbol. In the other
        // cases the number built above is dropped and the value is written again with three digits
        // and a percent sign.
        if (record.showUnit && Vtl15::isScalableUnit(unit))
            return qMakePair(left, QStringLiteral("%1%2").arg(number, Vtl15::unitSymbolOf(unit)));
        return qMakePair(left,
                         QStringLiteral("%1%2").arg(
                             ZulCegValueTypeNamer::threeDigits(record.presentValue, kPercentDigits),
                             QStringLiteral("%")));
    }
    return qMakePair(left,
                     m_showValues ? QString::fromStdString(CommonRepresentations::noValueText())
                                  : QString());
}

QStaticText ZulCwmButtonsDataView::staticText(const QString& text) const
{
    QStaticText result(text);
    result.setTextFormat(Qt::RichText);
    // Lays the text out with the widget's font, so that the sizes measured in paintEvent and
    // drawTexts match what is drawn.
    result.prepare(QTransform(), font());
    return result;
}

void ZulCwmButtonsDataView::paintButton(int index, const QRect& rect,
                                        const ValueTypeButtonData& record, bool rounded)
{
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(QBrush(buttonColor(index, record), Qt::SolidPattern));
    const double radius = rounded ? kCornerRadiusPx : 0;
    // QRect corners are inclusive, hence the + 1: y 1 to 35 is a height of 35.
    painter.drawRoundedRect(QRectF(rect.left(), rect.top(), rect.right() - rect.left() + 1,
                                   rect.bottom() - rect.top() + 1),
                            radius, radius);
    painter.setPen(textColor(index, record));
    const QPair<QString, QString> texts = textsFor(record);
    QStaticText left = staticText(texts.first);
    QStaticText right = staticText(texts.second);
    drawTexts(painter, left, right, rect, kTextMarginPx, kTextOffsetPx);
}

void ZulCwmButtonsDataView::drawTexts(QPainter& painter, QStaticText& left, QStaticText& right,
                                      const QRect& rect, int margin, int offset)
{
    const int h = rect.bottom() - rect.top() + 1;
    const int w = rect.right() - rect.left() + 1;
    const QString leftText = left.text();
    const int space = leftText.indexOf(QLatin1Char(' '));
    // An exact fit is already split: in a button 100 wide, a name of 60 and a value of 30 need 60
    // + 30 + 2 * 5 = 100. A name without a space stays on one line, even if it runs into the
    // value.
    if (w <= left.size().width() + right.size().width() + 2 * margin && space >= 0) {
        const QStaticText first = staticText(leftText.left(space));
        const QStaticText second = staticText(leftText.mid(space));
        painter.drawStaticText(QPoint(rect.left() + margin, rect.top() - offset), first);
        painter.drawStaticText(QPoint(rect.left() + margin, rect.top() + (h - offset) / 2), second);
    } else {
        painter.drawStaticText(QPoint(rect.left() + margin,
                                      int((h - left.size().height()) * 0.5 + rect.top() - offset)),
                               left);
    }
    painter.drawStaticText(QPoint(int(rect.right() - right.size().width() - margin),
                                  int((h - right.size().height()) * 0.5 + rect.top() - offset)),
                           right);
}

void ZulCwmButtonsDataView::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    if (!m_model)
        return;
    const int count = m_model->count();
    double widest = 0.0;
    for (int i = 0; i < count; ++i) {
        const ValueTypeButtonData record = m_model->buttonData(i);
        const QPair<QString, QString> texts = textsFor(record);
        const double sum =
            staticText(texts.first).size().width() + staticText(texts.second).size().width();
        if (record.visible && sum > widest)
            widest = sum;
    }
    // The minimum is raised here but not lowered again, so the view keeps its width when the texts
    // get shorter.
    if (widest + kExtraWidthPx > width())
        setMinimumWidth(int(widest + kExtraWidthPx));
    int j = 0;
    for (int i = 0; i < count; ++i) {
        const ValueTypeButtonData record = m_model->buttonData(i);
        if (!record.visible)
            continue;
        // j numbers the drawn buttons: a hidden entry takes up no place, and the next visible one
        // gets its position and colour.
        paintButton(j, buttonRect(j), record, m_model->hasRoundedButtons());
        ++j;
    }
}

void ZulCwmButtonsDataView::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_model)
        return;
    const QPoint point = event->localPos().toPoint();
    const int count = m_model->count();
    // m_model is tested on each pass because a toggle can run code that destroys the model; the
    // guarded pointer then reads null and the loop ends.
    for (int i = 0; i < count && m_model; ++i) {
        if (buttonRect(i).contains(point))
            m_model->toggle(i);
    }
}

} // namespace Zul
