/*
 * Keeps pointers to the picture, description and content layout of a derived page's form and
 * routes the setters to them. useForm must come first, since the setters use the pointers without
 * a null check.
 */
#include "ConfigurationWizardImagePage.h"

#include <QtGui/QPixmap>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace Vtl {
namespace wizards {

namespace {

constexpr int kImageMinimumHeight = 280;

} // namespace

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
    // Width 0 sets no minimum of its own, so only the height is held.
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
