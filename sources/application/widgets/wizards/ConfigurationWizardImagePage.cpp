#include "ConfigurationWizardImagePage.h"

#include <QtGui/QPixmap>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>

namespace Vtl {
namespace wizards {

namespace {

constexpr int kImageMinimumHeight = 280;

} // namespace

ConfigurationWizardImagePage::ConfigurationWizardImagePage(QWidget* parent, const QString& title,
                                                           const QString& subtitle, int orientation)
    : ConfigurationWizardPage(parent, title, subtitle)
{
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    m_image = new QLabel(this);
    m_image->setObjectName(QStringLiteral("image"));
    layout->addWidget(m_image, 0, Qt::AlignHCenter | Qt::AlignVCenter);
    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);
    m_description = new QLabel(this);
    m_description->setObjectName(QStringLiteral("description"));
    m_description->setWordWrap(true);
    layout->addWidget(m_description);
    if (orientation == Orientation_Horizontal) {
        m_content = new QHBoxLayout;
        m_content->setObjectName(QStringLiteral("horizontalLayout"));
    } else {
        m_content = new QVBoxLayout;
        m_content->setObjectName(QStringLiteral("verticalLayout_2"));
    }
    layout->addLayout(m_content);
}

ConfigurationWizardImagePage::ConfigurationWizardImagePage(QWidget* parent)
    : ConfigurationWizardPage(parent, QString(), QString())
{
}

void ConfigurationWizardImagePage::useForm(QLabel* image, QLabel* description, QBoxLayout* content)
{
    m_image = image;
    m_description = description;
    m_content = content;
}

void ConfigurationWizardImagePage::setImage(const QPixmap& pixmap)
{
    m_image->setPixmap(pixmap);
    m_image->setMinimumSize(0, kImageMinimumHeight);
}

void ConfigurationWizardImagePage::setDescription(const QString& text)
{
    m_description->setText(text);
}

void ConfigurationWizardImagePage::addContentWidget(QWidget* widget)
{
    m_content->addWidget(widget);
}

} // namespace wizards
} // namespace Vtl
