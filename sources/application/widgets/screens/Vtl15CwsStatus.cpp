#include "Vtl15CwsStatus.h"

#include "Vtl15CesStyler.h"
#include "Vtl15CwiStatus.h"

#include <QtGui/QCloseEvent>
#include <QtGui/QIcon>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QMdiSubWindow>

namespace Vtl15 {

Vtl15CwsStatus::Vtl15CwsStatus(QWidget* parent)
    : Vtl15Iws(parent)
{
    setObjectName(QStringLiteral("Vtl15CwsStatus"));
    resize(589, 434);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    setWindowIcon(QIcon(QStringLiteral(":/pixmaps/dialogs/generals/window_icon_app_settings.png")));
    setStyleSheet(QString());

    m_gridLayout = new QGridLayout(this);
    m_gridLayout->setObjectName(QStringLiteral("gridLayout"));
    m_gridLayout->setSpacing(0);
    m_gridLayout->setContentsMargins(0, 0, 0, 0);
    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("frame"));
    m_frame->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    m_frame->setFrameShape(QFrame::StyledPanel);
    m_frame->setFrameShadow(QFrame::Raised);
    m_horizontalLayout = new QHBoxLayout(m_frame);
    m_horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    m_horizontalLayout->setSpacing(0);
    m_horizontalLayout->setContentsMargins(0, 0, 0, 0);
    m_widget = new Vtl15CwiStatus(m_frame);
    m_widget->setObjectName(QStringLiteral("widget"));
    m_widget->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    m_horizontalLayout->addWidget(m_widget);
    m_gridLayout->addWidget(m_frame, 0, 0);

    // Set once: the title keeps the language of the moment the screen was built.
    setWindowTitle(tr("Control"));
    // Styled again now that the children exist and the screen has its own name and class.
    Vtl15CesStyler::instance()->applyStyleSheet(this);
}

void Vtl15CwsStatus::closeEvent(QCloseEvent* event)
{
    // Closing the screen by itself takes its sub-window along; a sub-window that is closing
    // already has closed the screen first and ignores the second request.
    event->accept();
    if (auto* subWindow = qobject_cast<QMdiSubWindow*>(parentWidget()))
        subWindow->close();
}

} // namespace Vtl15
