#include "Vtl15CwgpCompositePlotPhasor.h"

#include "PlotButtonPictures.h"
#include "Vtl15CegrGraphPhasor.h"
#include "Vtl15CwgeViewportPhasor.h"
#include "Vtl15CwgrVisibilityAndColorModifier.h"

#include <QtCore/QEvent>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>

namespace Vtl15 {

namespace {

const char* const kRotateLeftIcon =
    ":/pixmaps/modules/livemode/phasor/icon_lm_rotatevectorchart_cw.png";
const char* const kRotateRightIcon =
    ":/pixmaps/modules/livemode/phasor/icon_lm_rotatevectorchart_ccw.png";
constexpr int kButtonGapPx = 2;

} // namespace

Vtl15CwgpCompositePlotPhasor::Vtl15CwgpCompositePlotPhasor(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Vtl15CwgpCompositePlotPhasor"));
    m_layout = new QGridLayout(this);
    m_layout->setObjectName(QStringLiteral("gridLayout"));
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_modifier = new Vtl15CwgrVisibilityAndColorModifier(this);
    m_modifier->setObjectName(QStringLiteral("modifier"));
    m_layout->addWidget(m_modifier, 0, 1);

    m_buttonsContainer = new QFrame(this);
    m_buttonsContainer->setObjectName(QStringLiteral("buttonsContainer"));
    auto* buttons = new QHBoxLayout(m_buttonsContainer);
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(0);
    registerPlotButtonPictures();
    m_rotateLeft = new QPushButton(m_buttonsContainer);
    m_rotateLeft->setObjectName(QStringLiteral("ButtonPhasorRotateLeft"));
    m_rotateLeft->setIcon(QIcon(QString::fromLatin1(kRotateLeftIcon)));
    buttons->addWidget(m_rotateLeft);
    buttons->addSpacerItem(
        new QSpacerItem(kButtonGapPx, 0, QSizePolicy::MinimumExpanding, QSizePolicy::Ignored));
    m_rotateRight = new QPushButton(m_buttonsContainer);
    m_rotateRight->setObjectName(QStringLiteral("ButtonPhasorRotateRight"));
    m_rotateRight->setIcon(QIcon(QString::fromLatin1(kRotateRightIcon)));
    buttons->addWidget(m_rotateRight);
    m_layout->addWidget(m_buttonsContainer, 1, 1);
    retranslate();

    m_viewport = new Vtl15CwgeViewportPhasor(this);
    m_viewport->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    m_viewport->setObjectName(QStringLiteral("viewport"));
    connect(m_modifier, &Vtl15CwgrVisibilityAndColorModifier::signalChanged, this,
            &Vtl15CwgpCompositePlotPhasor::slotModifierChanged);
    connect(m_rotateLeft, &QPushButton::clicked, m_viewport,
            &Vtl15CwgeViewportPhasor::slotRotateLeft);
    connect(m_rotateRight, &QPushButton::clicked, m_viewport,
            &Vtl15CwgeViewportPhasor::slotRotateRight);
    connect(m_viewport, &Vtl15CwgeViewportPhasor::signalSceneChanged, this,
            &Vtl15CwgpCompositePlotPhasor::slotSceneChanged);
    m_layout->addWidget(m_viewport, 2, 1);
}

Vtl15CwgpCompositePlotPhasor::~Vtl15CwgpCompositePlotPhasor() = default;

void Vtl15CwgpCompositePlotPhasor::setScene(Vtl15IegeScene* scene)
{
    m_viewport->setScene(scene);
    slotSceneChanged();
}

Vtl15CegrGraphPhasor* Vtl15CwgpCompositePlotPhasor::phasorGraph() const
{
    return qobject_cast<Vtl15CegrGraphPhasor*>(m_viewport->scene());
}

void Vtl15CwgpCompositePlotPhasor::slotSceneChanged()
{
    if (Vtl15CegrGraphPhasor* graph = phasorGraph())
        m_modifier->setWaveforms(graph->waveforms());
    else
        m_modifier->setWaveforms({});
}

void Vtl15CwgpCompositePlotPhasor::slotModifierChanged()
{
    m_viewport->update();
}

bool Vtl15CwgpCompositePlotPhasor::isModifierVisible() const
{
    return m_modifier->isVisible();
}

void Vtl15CwgpCompositePlotPhasor::setModifierVisible(bool visible)
{
    m_modifier->setVisible(visible);
}

void Vtl15CwgpCompositePlotPhasor::retranslate()
{
    m_rotateLeft->setText(tr("Rotate left"));
    m_rotateRight->setText(tr("Rotate right"));
}

void Vtl15CwgpCompositePlotPhasor::changeEvent(QEvent* event)
{
    // The language change ends here: the base has nothing to translate.
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        return;
    }
    QWidget::changeEvent(event);
}

} // namespace Vtl15
