#include "Vtl15CwgVScale.h"

#include <QtGui/QWheelEvent>
#include <QtWidgets/QSlider>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

namespace Vtl15 {

Vtl15CwgVScale::Vtl15CwgVScale(QWidget* parent)
    : Vtl15IwgScale(parent)
    , m_maximumButton(new QToolButton(this))
    , m_upButton(new QToolButton(this))
    , m_slider(new QSlider(Qt::Vertical, this))
    , m_downButton(new QToolButton(this))
    , m_minimumButton(new QToolButton(this))
{
    m_maximumButton->setObjectName(QStringLiteral("maximumButton"));
    m_upButton->setObjectName(QStringLiteral("upButton"));
    m_slider->setObjectName(QStringLiteral("slider"));
    m_downButton->setObjectName(QStringLiteral("downButton"));
    m_minimumButton->setObjectName(QStringLiteral("minimumButton"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_maximumButton);
    layout->addWidget(m_upButton);
    layout->addWidget(m_slider, 1, Qt::AlignHCenter);
    layout->addWidget(m_downButton);
    layout->addWidget(m_minimumButton);

    setScaleCount(kDefaultMaximum);
    connect(m_maximumButton, &QToolButton::clicked, this, &Vtl15CwgVScale::slotMaxScale);
    connect(m_upButton, &QToolButton::clicked, this, [this] { slotIncScale(); });
    connect(m_downButton, &QToolButton::clicked, this, [this] { slotDecScale(); });
    connect(m_minimumButton, &QToolButton::clicked, this, &Vtl15CwgVScale::slotMinScale);
    connect(m_slider, &QSlider::valueChanged, this, &Vtl15CwgVScale::slotSliderScale);
    retranslate();
}

Vtl15CwgVScale::~Vtl15CwgVScale() = default;

QAbstractSlider* Vtl15CwgVScale::slider() const
{
    return m_slider;
}

void Vtl15CwgVScale::retranslate()
{
    m_maximumButton->setToolTip(tr("Largest zoom"));
    m_upButton->setToolTip(tr("Zoom in"));
    m_downButton->setToolTip(tr("Zoom out"));
    m_minimumButton->setToolTip(tr("Whole view"));
}

void Vtl15CwgVScale::wheelEvent(QWheelEvent* event)
{
    if (event->angleDelta().y() <= 0)
        slotDecScale(1);
    else
        slotIncScale(1);
    QWidget::wheelEvent(event);
}

} // namespace Vtl15
