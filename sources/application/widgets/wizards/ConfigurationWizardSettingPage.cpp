#include "ConfigurationWizardSettingPage.h"

#include "SettingsWidgetController.h"

#include <QtGui/QPixmap>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QWidget>

namespace Vtl {
namespace wizards {

namespace {

// The setting pages always edit the locally edited settings.
constexpr int kLocalSource = 0;

} // namespace

std::shared_ptr<ConfigurationWizardSettingPage> ConfigurationWizardSettingPage::create(
    QWidget* wizard, Vtl15::Vtl15Cps& document, const Controllers& controllers,
    const QString& title, const QString& subtitle, const ChangeHandler& handler,
    const QString& description, const QString& imagePath, int orientation)
{
    auto page = std::make_shared<ConfigurationWizardSettingPage>(wizard, document, controllers,
                                                                 title, subtitle, orientation);
    if (!description.isNull())
        page->setDescription(description);
    if (!imagePath.isNull())
        page->setImage(QPixmap(imagePath));
    page->m_changeHandler = handler;
    return page;
}

ConfigurationWizardSettingPage::ConfigurationWizardSettingPage(
    QWidget* wizard, Vtl15::Vtl15Cps& document, const Controllers& controllers,
    const QString& title, const QString& subtitle, int orientation)
    : ConfigurationWizardImagePage(wizard)
    , m_document(document)
    , m_controllers(controllers)
{
    m_ui.setupUi(this);
    setTitle(title);
    setSubTitle(subtitle);
    // The controllers' widgets go below the description, side by side or one above the other.
    QBoxLayout* content = nullptr;
    if (orientation == Orientation_Horizontal) {
        content = new QHBoxLayout;
        content->setObjectName(QStringLiteral("horizontalLayout"));
    } else {
        content = new QVBoxLayout;
        content->setObjectName(QStringLiteral("verticalLayout_2"));
    }
    m_ui.verticalLayout->addLayout(content);
    useForm(m_ui.image, m_ui.description, content);
    for (const std::shared_ptr<SettingsWidgetController>& controller : m_controllers) {
        if (!controller)
            continue;
        if (QWidget* widget = controller->widget())
            addContentWidget(widget);
        SettingsWidgetController* changed = controller.get();
        controller->setChangeHandler([this, changed] { controllerChanged(*changed); });
    }
}

ConfigurationWizardSettingPage::~ConfigurationWizardSettingPage() = default;

void ConfigurationWizardSettingPage::initializePage()
{
    reload();
}

void ConfigurationWizardSettingPage::refresh()
{
    reload();
}

void ConfigurationWizardSettingPage::reload()
{
    for (const std::shared_ptr<SettingsWidgetController>& controller : m_controllers) {
        if (!controller)
            continue;
        controller->populate(m_document);
        controller->load(kLocalSource, m_document);
    }
}

bool ConfigurationWizardSettingPage::validatePage()
{
    for (const std::shared_ptr<SettingsWidgetController>& controller : m_controllers) {
        if (controller)
            controller->store(m_document);
    }
    return true;
}

QString ConfigurationWizardSettingPage::summary() const
{
    for (const std::shared_ptr<SettingsWidgetController>& controller : m_controllers) {
        if (!controller)
            continue;
        const QString text = controller->summary();
        if (!text.isNull())
            return text;
    }
    return QString();
}

void ConfigurationWizardSettingPage::controllerChanged(SettingsWidgetController& controller)
{
    controller.store(m_document);
    QWidget* widget = controller.widget();
    const bool blocked = widget ? widget->blockSignals(true) : false;
    if (m_changeHandler)
        m_changeHandler(*this, controller);
    if (widget)
        widget->blockSignals(blocked);
}

} // namespace wizards
} // namespace Vtl
