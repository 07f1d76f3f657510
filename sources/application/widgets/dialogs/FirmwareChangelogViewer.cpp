#include "FirmwareChangelogViewer.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QTextBrowser>
#include <QtWidgets/QToolButton>

namespace Vtl {

FirmwareChangelogViewer::FirmwareChangelogViewer(const QUrl& page, QWidget* parent)
    : Vtl15CwgDialog(parent)
    , m_page(page)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("FirmwareChangelogViewer"));
    resize(871, 600);
    setMinimumSize(800, 600);
    setLayoutDirection(Qt::LeftToRight);
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));

    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setObjectName(QStringLiteral("changelog_scrollArea"));
    m_scrollArea->setEnabled(true);
    m_scrollArea->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    m_scrollArea->setMinimumSize(784, 530);
    m_scrollArea->setWidgetResizable(true);
    auto* content = new QWidget();
    content->setObjectName(QStringLiteral("changelog"));
    content->setGeometry(0, 0, 852, 535);
    auto* inner = new QGridLayout(content);
    inner->setObjectName(QStringLiteral("gridLayout_2"));
    inner->setSpacing(0);
    inner->setContentsMargins(0, 0, 0, 0);
    m_browser = new QTextBrowser(content);
    m_browser->setObjectName(QStringLiteral("changelogBroswer"));
    inner->addWidget(m_browser, 0, 0);
    m_scrollArea->setWidget(content);
    grid->addWidget(m_scrollArea, 0, 0);

    auto* buttons = new QHBoxLayout();
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->setSpacing(9);
    buttons->setContentsMargins(5, 5, 5, 5);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_close = new QToolButton(this);
    m_close->setObjectName(QStringLiteral("toolButton_close"));
    m_close->setMinimumWidth(100);
    QIcon icon;
    icon.addFile(QStringLiteral(":/pixmaps/qssimages/general/icon_close_action.png"), QSize(),
                 QIcon::Normal, QIcon::Off);
    m_close->setIcon(icon);
    m_close->setIconSize(QSize(24, 24));
    m_close->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    buttons->addWidget(m_close);
    grid->addLayout(buttons, 1, 0);

    retranslate();
    m_browser->setSource(m_page);
    connect(m_close, &QToolButton::clicked, this, &QDialog::close);
}

void FirmwareChangelogViewer::retranslate()
{
    setWindowTitle(QCoreApplication::translate("FirmwareChangelogViewer", "Changelog"));
    m_close->setText(QCoreApplication::translate("FirmwareChangelogViewer", "Close"));
}

} // namespace Vtl
