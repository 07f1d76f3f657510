#include "Vtl15CwgVScale.h"

#include "Vtl15CesStyler.h"

#include <QtGui/QIcon>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QFrame>
#include <QtWidgets/QSlider>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

namespace Vtl15 {

namespace {

constexpr int kFormWidthPx = 94;
constexpr int kFormHeightPx = 618;
constexpr int kButtonSidePx = 32;
constexpr int kButtonStretch = 32;
constexpr int kIconSidePx = 24;

QToolButton* zoomButton(QWidget* parent, const char* objectName, const char* iconFile)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(objectName));
    QSizePolicy policy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    policy.setHorizontalStretch(kButtonStretch);
    policy.setVerticalStretch(kButtonStretch);
    button->setSizePolicy(policy);
    button->setMinimumSize(kButtonSidePx, kButtonSidePx);
    button->setMaximumSize(kButtonSidePx, kButtonSidePx);
    button->setIcon(
        QIcon(QStringLiteral(":/pixmaps/qssimages/zoom_slider/") + QLatin1String(iconFile)));
    button->setIconSize(QSize(kIconSidePx, kIconSidePx));
    return button;
}

} // namespace

Vtl15CwgVScale::Vtl15CwgVScale(QWidget* parent)
    : Vtl15IwgScale(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("Vtl15CwgVScale"));
    resize(kFormWidthPx, kFormHeightPx);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    setStyleSheet(QString());
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    layout->addWidget(frame);
    auto* column = new QVBoxLayout(frame);
    column->setObjectName(QStringLiteral("verticalLayout_2"));
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_maximumButton = zoomButton(frame, "toolButton_1", "zoom_slider_maximize.png");
    m_upButton = zoomButton(frame, "toolButton_2", "zoom_slider_zoom_in.png");
    m_slider = new QSlider(Qt::Vertical, frame);
    m_slider->setObjectName(QStringLiteral("scroll"));
    m_slider->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::MinimumExpanding);
    m_slider->setInvertedControls(false);
    m_slider->setTickPosition(QSlider::TicksRight);
    m_slider->setTickInterval(1);
    m_downButton = zoomButton(frame, "toolButton_3", "zoom_slider_zoom_out.png");
    m_minimumButton = zoomButton(frame, "toolButton_4", "zoom_slider_minimize.png");
    column->addWidget(m_maximumButton);
    column->addWidget(m_upButton);
    column->addWidget(m_slider, 1, Qt::AlignHCenter);
    column->addWidget(m_downButton);
    column->addWidget(m_minimumButton);

    setScaleCount(kDefaultMaximum);
    connect(m_maximumButton, &QToolButton::clicked, this, &Vtl15CwgVScale::slotMaxScale);
    connect(m_upButton, &QToolButton::clicked, this, [this] { slotIncScale(); });
    connect(m_downButton, &QToolButton::clicked, this, [this] { slotDecScale(); });
    connect(m_minimumButton, &QToolButton::clicked, this, &Vtl15CwgVScale::slotMinScale);
    connect(m_slider, &QSlider::valueChanged, this, &Vtl15CwgVScale::slotSliderScale);
    retranslate();
    // Once more now that the object names are set: the style sheets are chosen by them.
    if (Vtl15CesStyler* styler = Vtl15CesStyler::instance())
        styler->applyStyleSheet(this);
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
