/*
 * A button that holds an int state, cycles it on a click and paints the picture belonging to it.
 * Two constant tables, one per display class, map states to resource paths; the static lookup
 * reads them for the widget's own painting and for callers without a widget. State changes from
 * code and from clicks both pass through setState, which stores, notifies and repaints.
 */
#include "Vtl15Cwg3State.h"

#include "BooleanPictures.h"
#include "Vtl15CagScreenGeometry.h"
#include "Vtl15CmgMap.h"

#include <QtGui/QPainter>
#include <QtGui/QPixmap>

namespace Vtl15 {

namespace {

using Pictures = Vtl15CmgMap<int, QString>;

// Built on the first call and kept for the whole run. The keys must run from 0 without gaps,
// because a click computes the next state modulo the table's size, and both tables need the same
// keys, because only this one is counted.
const Pictures& standardPictures()
{
    static const Pictures pictures = Pictures()
        << qMakePair(1, QStringLiteral(":/pixmaps/qssimages/boolean/bool_positive.png"))
        << qMakePair(2, QStringLiteral(":/pixmaps/qssimages/boolean/bool_negative.png"))
        << qMakePair(0, QStringLiteral(":/pixmaps/qssimages/boolean/bool_positive_white.png"));
    return pictures;
}

const Pictures& highDefinitionPictures()
{
    static const Pictures pictures = Pictures()
        << qMakePair(1, QStringLiteral(":/pixmaps/qssimages/boolean/hd_bool_positive.png"))
        << qMakePair(2, QStringLiteral(":/pixmaps/qssimages/boolean/hd_bool_negative.png"))
        << qMakePair(0, QStringLiteral(":/pixmaps/qssimages/boolean/hd_bool_positive_white.png"));
    return pictures;
}

} // namespace

Vtl15Cwg3State::Vtl15Cwg3State(QWidget* parent)
    : QAbstractButton(parent)
{
    registerBooleanPictures();
    setCheckable(true);
}

void Vtl15Cwg3State::setState(int state)
{
    // Setting the same value again emits nothing, which also ends loops between objects that set
    // each other's state.
    if (state == m_state)
        return;
    // Stored before the signal, so a receiver that calls state() already reads the new value.
    m_state = state;
    emit signalStateChanged(m_state);
    update();
}

QString Vtl15Cwg3State::picture(int state, bool highDefinition)
{
    return (highDefinition ? highDefinitionPictures() : standardPictures()).value(state);
}

int Vtl15Cwg3State::stateCount()
{
    return standardPictures().size();
}

void Vtl15Cwg3State::nextCheckState()
{
    // The checked flag stays as it is: a click cycles the state only.
    setState((m_state + 1) % stateCount());
}

void Vtl15Cwg3State::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    const QString name = picture(m_state, Vtl15CagScreenGeometry().isHighResolution());
    if (name.isEmpty())
        return;
    const QPixmap image(name);
    QPainter painter(this);
    painter.drawPixmap(QPoint(width() / 2 - image.width() / 2, height() / 2 - image.height() / 2),
                       image);
}

} // namespace Vtl15
