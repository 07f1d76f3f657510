#include "Vtl15CdfApplication.h"

#include "Vtl15CagPresenterConfiguration.h"
#include "Vtl15CdfAnalyzer.h"
#include "Vtl15CdfDisplay.h"
#include "Vtl15CdfLanguage.h"
#include "Vtl15CdfUpdates.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QVBoxLayout>

namespace Vtl15 {

namespace {

template <typename BoxLayout>
QGroupBox* addGroup(QWidget* page, QGridLayout* layout, const char* name, const char* layoutName,
                    QWidget* content, int row, int column)
{
    auto* box = new QGroupBox(page);
    box->setObjectName(QString::fromLatin1(name));
    auto* boxLayout = new BoxLayout(box);
    boxLayout->setObjectName(QString::fromLatin1(layoutName));
    content->setParent(box);
    boxLayout->addWidget(content);
    layout->addWidget(box, row, column);
    return box;
}

} // namespace

Vtl15CdfApplication::Vtl15CdfApplication(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
}

void Vtl15CdfApplication::buildForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("Vtl15CdfApplication"));
    auto* layout = new QGridLayout(this);
    layout->setObjectName(QStringLiteral("gridLayout"));
    m_language = new Vtl15CdfLanguage(this);
    m_language->setObjectName(QStringLiteral("widget_2"));
    layout->addWidget(m_language, 0, 0, 1, 3);
    m_analyzer = new Vtl15CdfAnalyzer;
    m_analyzer->setObjectName(QStringLiteral("widget_4"));
    m_analyzerBox =
        addGroup<QVBoxLayout>(this, layout, "groupBox_4", "verticalLayout", m_analyzer, 1, 0);
    m_display = new Vtl15CdfDisplay;
    m_display->setObjectName(QStringLiteral("widget_3"));
    m_displayBox =
        addGroup<QGridLayout>(this, layout, "groupBox_display", "gridLayout_6", m_display, 1, 1);
    m_updates = new Vtl15CdfUpdates;
    m_updates->setObjectName(QStringLiteral("widget_1"));
    m_updateBox =
        addGroup<QGridLayout>(this, layout, "groupBox_update", "gridLayout_5", m_updates, 1, 2);
    retranslate();
    m_configuration = *Vtl15CagPresenterConfiguration::instance()->configuration();
}

void Vtl15CdfApplication::retranslate()
{
    if (!hasChildObjects())
        return;
    setWindowTitle(tr("Application"));
    m_analyzerBox->setTitle(tr("Default analyzer type:"));
    m_displayBox->setTitle(tr("Display settings"));
    m_updateBox->setTitle(tr("Updates settings"));
}

void Vtl15CdfApplication::refresh()
{
    if (!hasChildObjects())
        return;
    m_updates->refresh();
    m_language->refresh();
    m_display->refresh();
    m_analyzer->refresh();
}

void Vtl15CdfApplication::reloadFromPresenter()
{
    m_configuration = *Vtl15CagPresenterConfiguration::instance()->configuration();
    refresh();
}

void Vtl15CdfApplication::showEvent(QShowEvent* event)
{
    Vtl15CwgWidget::showEvent(event);
    if (!hasChildObjects()) {
        buildForm();
        reloadFromPresenter();
    }
    m_language->setFocus(Qt::OtherFocusReason);
    refresh();
}

} // namespace Vtl15
