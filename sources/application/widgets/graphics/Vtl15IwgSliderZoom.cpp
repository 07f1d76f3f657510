/*
 * Puts four buttons and a slider in front of a Vtl15CmgZoom, which holds the actual step. A button
 * changes the model first, and slotSynchronizeWithModel then copies range and step to the slider;
 * a move of the slider goes the other way, through slotSliderChanged into the model. Signals are
 * blocked during the copy, so the two directions do not feed each other. Without a model the
 * slider stands at 0 and the buttons do nothing.
 */
#include "Vtl15IwgSliderZoom.h"

#include "Vtl15CesStyler.h"
#include "Vtl15CmgZoom.h"

#include <QtCore/QSignalBlocker>
#include <QtGui/QIcon>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QSlider>
#include <QtWidgets/QToolButton>

#include <mutex>

// The button pictures live in this static library; they are registered once, before the first
// control loads them.
static void initZoomSliderResources()
{
    // Stands outside the namespace because Q_INIT_RESOURCE does not link from within one.
    Q_INIT_RESOURCE(zoomslider);
}

namespace Vtl15 {

namespace {

QToolButton* stepButton(const QString& name, const char* picture, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(QIcon(QString::fromLatin1(picture)));
    button->setAutoRaise(true);
    return button;
}

} // namespace

Vtl15IwgSliderZoom::Vtl15IwgSliderZoom(QWidget* parent)
    : QFrame(parent)
{
}

Vtl15IwgSliderZoom::~Vtl15IwgSliderZoom() = default;

// Returns the new slider instead of storing it; the other methods reach it through slider(), and
// slotSynchronizeWithModel does nothing while that is null. A widget holds one layout, so this is
// meant to run once per control.
QSlider* Vtl15IwgSliderZoom::buildControls(Qt::Orientation orientation)
{
    static std::once_flag registered;
    std::call_once(registered, initZoomSliderResources);

    m_minimize = stepButton(QStringLiteral("toolButton_zoomMinimize"),
                            ":/pixmaps/qssimages/zoom_slider/zoom_slider_minimize.png", this);
    m_zoomOut = stepButton(QStringLiteral("toolButton_zoomOut"),
                           ":/pixmaps/qssimages/zoom_slider/zoom_slider_zoom_out.png", this);
    m_zoomIn = stepButton(QStringLiteral("toolButton_zoomIn"),
                          ":/pixmaps/qssimages/zoom_slider/zoom_slider_zoom_in.png", this);
    m_maximize = stepButton(QStringLiteral("toolButton_zoomMaximize"),
                            ":/pixmaps/qssimages/zoom_slider/zoom_slider_maximize.png", this);
    auto* slider = new QSlider(orientation, this);
    slider->setPageStep(1);
    slider->setSingleStep(1);
    slider->setTickPosition(QSlider::TicksAbove);
    // A single position until slotSynchronizeWithModel takes the range from a model.
    slider->setRange(0, 0);

    // Vertical: from the bottom up, so that the widest step sits at the bottom.
    auto* layout = new QBoxLayout(
        orientation == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::BottomToTop, this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(1);
    layout->addWidget(m_minimize);
    layout->addWidget(m_zoomOut);
    layout->addWidget(slider);
    layout->addWidget(m_zoomIn);
    layout->addWidget(m_maximize);

    connect(m_minimize, &QAbstractButton::clicked, this, &Vtl15IwgSliderZoom::slotZoomToMinimum);
    connect(m_zoomOut, &QAbstractButton::clicked, this, &Vtl15IwgSliderZoom::slotZoomSingleStepSub);
    // valueChanged covers dragging, keys and the wheel alike.
    connect(slider, &QSlider::valueChanged, this, &Vtl15IwgSliderZoom::slotSliderChanged);
    connect(m_zoomIn, &QAbstractButton::clicked, this, &Vtl15IwgSliderZoom::slotZoomSingleStepAdd);
    connect(m_maximize, &QAbstractButton::clicked, this, &Vtl15IwgSliderZoom::slotZoomToMaximum);

    if (Vtl15CesStyler* styler = Vtl15CesStyler::instance()) {
        styler->applyStyleSheet(this);
        styler->markChangedForPrint(this);
    }
    return slider;
}

void Vtl15IwgSliderZoom::setZoom(Vtl15CmgZoom* zoom)
{
    // The base goes first, since the synchronisation reads the model back through zoom().
    Vtl15IwgZoom::setZoom(zoom);
    slotSynchronizeWithModel();
}

void Vtl15IwgSliderZoom::slotSynchronizeWithModel()
{
    QSlider* bar = slider();
    if (!bar)
        return;
    Vtl15CmgZoom* model = zoom();
    // setRange can itself move the slider. If it stands at 8 and the new model has last step 4 and
    // current step 2, the slider is cut to 4; unblocked, slotSliderChanged would write that 4 into
    // the model before its step is read below.
    const QSignalBlocker blocker(bar);
    // The range has to come before the value, because setValue clamps to the current range: with 0
    // to 0 still set, step 2 would end up as 0. A negative last index counts as 0.
    bar->setRange(0, model ? qMax(0, model->lastStepIndex()) : 0);
    bar->setValue(model ? model->stepIndex() : 0);
}

void Vtl15IwgSliderZoom::slotZoomToMaximum()
{
    applySliderAction(QAbstractSlider::SliderToMaximum);
}

void Vtl15IwgSliderZoom::slotZoomToMinimum()
{
    applySliderAction(QAbstractSlider::SliderToMinimum);
}

void Vtl15IwgSliderZoom::slotZoomSingleStepSub()
{
    applySliderAction(QAbstractSlider::SliderSingleStepSub);
}

void Vtl15IwgSliderZoom::slotZoomSingleStepAdd()
{
    applySliderAction(QAbstractSlider::SliderSingleStepAdd);
}

void Vtl15IwgSliderZoom::slotSliderChanged(int iValue)
{
    Vtl15CmgZoom* model = zoom();
    if (!model)
        return;
    // The model's value is compared before and after, so a move that leaves it unchanged sends no
    // signal.
    const qint64 before = model->value();
    model->setStepIndex(iValue);
    if (model->value() != before)
        emit signalZoomChanged();
}

// The slider's action codes serve only as commands here: the model takes the step and the slider
// follows it. Unlike slotSliderChanged, this emits signalZoomChanged without comparing values, so
// listeners also hear of a click that changed nothing.
void Vtl15IwgSliderZoom::applySliderAction(int action)
{
    Vtl15CmgZoom* model = zoom();
    if (!model)
        return;
    switch (action) {
    case QAbstractSlider::SliderSingleStepAdd: model->stepUp(); break;
    case QAbstractSlider::SliderSingleStepSub: model->stepDown(); break;
    case QAbstractSlider::SliderToMinimum: model->toFirstStep(); break;
    case QAbstractSlider::SliderToMaximum: model->toLastStep(); break;
    default: return;
    }
    slotSynchronizeWithModel();
    emit signalZoomChanged();
}

} // namespace Vtl15
