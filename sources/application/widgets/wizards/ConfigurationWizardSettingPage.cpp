#include "ConfigurationWizardSettingPage.h"

#include "SettingsWidgetController.h"

#include <QtCore/QEvent>
#include <QtGui/QPixmap>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QWidget>

#include <algorithm>

namespace Vtl {
namespace wizards {

namespace {

// The setting pages always edit the locally edited settings.
constexpr int kLocalSource = 0;

// The page's controls, below its description, in an area that scrolls up and down when they
// need more height than the fixed-size wizard leaves them, so that none is squeezed. Controls
// meant to stand side by side stand one above the other while the area is narrower than they
// need side by side (a longer language, a larger font).
class ContentArea final : public QScrollArea
{
public:
    ContentArea(bool sideBySide, QWidget* parent)
        : QScrollArea(parent)
        , m_sideBySide(sideBySide)
    {
        setObjectName(QStringLiteral("contentArea"));
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The keyboard goes to the controls themselves, not to the area around them.
        setFocusPolicy(Qt::NoFocus);
        viewport()->setAutoFillBackground(false);
        auto* content = new QWidget;
        content->setObjectName(QStringLiteral("content"));
        if (sideBySide) {
            m_layout = new QHBoxLayout(content);
            m_layout->setObjectName(QStringLiteral("horizontalLayout"));
        } else {
            m_layout = new QVBoxLayout(content);
            m_layout->setObjectName(QStringLiteral("verticalLayout_2"));
        }
        m_layout->setContentsMargins(0, 0, 0, 0);
        setWidget(content);
        // The wizard's own ground shows through, as it did behind the controls before.
        content->setAutoFillBackground(false);
        content->installEventFilter(this);
    }

    QBoxLayout* contentLayout() const { return m_layout; }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QScrollArea::resizeEvent(event);
        arrange();
    }

    // The controls' needs change when they are filled (the choices of another model).
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == widget() && event->type() == QEvent::LayoutRequest)
            arrange();
        return QScrollArea::eventFilter(watched, event);
    }

private:
    void arrange()
    {
        if (!m_sideBySide)
            return;
        const QMargins margins = m_layout->contentsMargins();
        int needed = margins.left() + margins.right();
        int shown = 0;
        for (int i = 0; i < m_layout->count(); ++i) {
            QLayoutItem* item = m_layout->itemAt(i);
            if (item->isEmpty())
                continue;
            needed += item->sizeHint().width();
            ++shown;
        }
        needed += std::max(0, shown - 1) * std::max(0, m_layout->spacing());
        const QBoxLayout::Direction direction =
            needed <= viewport()->width() ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
        if (m_layout->direction() != direction)
            m_layout->setDirection(direction);
    }

    bool m_sideBySide = false;
    QBoxLayout* m_layout = nullptr;
};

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
    auto* area = new ContentArea(orientation == Orientation_Horizontal, this);
    m_ui.verticalLayout->addWidget(area);
    useForm(m_ui.image, m_ui.description, area->contentLayout());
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
