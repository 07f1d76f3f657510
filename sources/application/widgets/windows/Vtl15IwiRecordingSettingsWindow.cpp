/*
 * Delays building a tabbed settings window until it is first shown and passes source, store,
 * language and reload requests on to the derived class once the form exists. The derived class
 * creates its tabs with buildTabs(), fills them with placeWidget() or replaceTab(), and hands its
 * pages to the static helpers. Tabs are looked up by object name, so these names tie the rows, the
 * pages and the translated texts together.
 */
#include "Vtl15IwiRecordingSettingsWindow.h"

#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CmgModelCatalogue.h"
#include "Vtl15CmgModelDescription.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15IwvSettings.h"

#include <QtCore/QByteArray>
#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QTabWidget>

namespace Vtl15 {

namespace {

constexpr const char* kTabIconFolder = ":/pixmaps/modules/configuration/menu/tabs/";
} // namespace

Vtl15IwiRecordingSettingsWindow::Vtl15IwiRecordingSettingsWindow(QWidget* parent)
    : Vtl15Iwi(parent)
{
}

void Vtl15IwiRecordingSettingsWindow::setSourceType(int sourceType)
{
    // Kept even when there is no form yet; showEvent() applies it after building.
    m_sourceType = sourceType;
    if (hasChildObjects())
        applySourceType(sourceType);
}

void Vtl15IwiRecordingSettingsWindow::store()
{
    if (hasChildObjects())
        storePages();
}

void Vtl15IwiRecordingSettingsWindow::retranslate()
{
    if (hasChildObjects())
        retranslateForm();
}

void Vtl15IwiRecordingSettingsWindow::onConfigChanged()
{
    if (hasChildObjects())
        refreshPages();
}

void Vtl15IwiRecordingSettingsWindow::showEvent(QShowEvent* event)
{
    Vtl15Iwi::showEvent(event);
    // The form is built once, and the source is applied before a page takes the focus. The reload
    // below runs on every show, so changes made while the window was hidden appear.
    if (!hasChildObjects()) {
        buildForm();
        applySourceType(m_sourceType);
        focusFirstPage();
    }
    onConfigChanged();
}

void Vtl15IwiRecordingSettingsWindow::buildTabs(const char* objectName, const TabRow* rows,
                                                int count)
{
    // The window's own name, not the shared form's.
    setObjectName(QString::fromLatin1(objectName));
    m_ui.setupUi(this);
    for (int row = 0; row < count; ++row) {
        auto* tab = new QWidget();
        tab->setObjectName(QString::fromLatin1(rows[row].object));
        m_ui.tabWidget->addTab(
            tab, QIcon(QString::fromLatin1(kTabIconFolder) + QString::fromLatin1(rows[row].icon)),
            QString());
    }
    // The tabs were added without text and get it here. The context is the object name behind
    // "Vtl15::", so a later retranslateTabs() call has to pass the same string to find the
    // translations.
    retranslateTabs(("Vtl15::" + QByteArray(objectName)).constData(), rows, count);
    m_ui.tabWidget->setCurrentIndex(0);
}

void Vtl15IwiRecordingSettingsWindow::retranslateTabs(const char* context, const TabRow* rows,
                                                      int count)
{
    if (!m_ui.tabWidget)
        return;
    for (int row = 0; row < count; ++row) {
        // Looking the tab up by name and not by row number keeps the texts right when tabs have
        // moved. A name that is not found gives -1 and its row is skipped.
        const int index = m_ui.tabWidget->indexOf(
            m_ui.tabWidget->findChild<QWidget*>(QString::fromLatin1(rows[row].object)));
        if (index >= 0)
            m_ui.tabWidget->setTabText(index, QCoreApplication::translate(context, rows[row].text));
    }
}

const Vtl15CpsMeasurementPoint& Vtl15IwiRecordingSettingsWindow::currentPoint() const
{
    return Vtl15CagPresenterSettings::instance()->settings(m_sourceType).currentMeasurementPoint();
}

const Vtl15CmgModelDescription* Vtl15IwiRecordingSettingsWindow::documentModel() const
{
    const Vtl15IpsAnalyzerCapabilities* analyzer = currentPoint().general().analyzer();
    const Vtl15CmgModelDescription* description =
        Vtl15CmgModelCatalogue::instance().descriptionOf(analyzer);
    // A document that names no model yet is no fault; a model the catalogue does not know is.
    if (!description && analyzer)
        qWarning() << "unable to obtain module";
    return description;
}

void Vtl15IwiRecordingSettingsWindow::setTabEnabled(int index, bool enabled)
{
    // A call before the form is built, or with an index outside the tabs, does nothing.
    if (m_ui.tabWidget && index >= 0 && index < m_ui.tabWidget->count())
        m_ui.tabWidget->setTabEnabled(index, enabled);
}

void Vtl15IwiRecordingSettingsWindow::placeWidget(const char* tabObject, QWidget* page,
                                                  const char* pageObject)
{
    auto* tab = m_ui.tabWidget->findChild<QWidget*>(QString::fromLatin1(tabObject));
    Q_ASSERT(tab);
    // The tab gets its layout here, so it can take only one page this way; adding the page to the
    // layout also makes the tab its parent.
    auto* layout = new QGridLayout(tab);
    layout->setContentsMargins(0, 0, 0, 0);
    page->setObjectName(QString::fromLatin1(pageObject));
    layout->addWidget(page, 0, 0);
}

void Vtl15IwiRecordingSettingsWindow::replaceTab(const char* tabObject, QWidget* page)
{
    auto* tab = m_ui.tabWidget->findChild<QWidget*>(QString::fromLatin1(tabObject));
    const int index = m_ui.tabWidget->indexOf(tab);
    Q_ASSERT(index >= 0);
    // Icon and text must be saved before removeTab(), which discards them.
    const QIcon icon = m_ui.tabWidget->tabIcon(index);
    const QString text = m_ui.tabWidget->tabText(index);
    m_ui.tabWidget->removeTab(index);
    // removeTab() only takes the widget out of the tabs, so it has to be deleted separately.
    delete tab;
    // The page takes over the old tab's object name, which lets retranslateTabs() find it
    // afterwards.
    page->setObjectName(QString::fromLatin1(tabObject));
    m_ui.tabWidget->insertTab(index, page, icon, text);
}

void Vtl15IwiRecordingSettingsWindow::applySourceTo(Pages pages, int sourceType)
{
    for (Vtl15IwvSettings* page : pages)
        page->setEditable(Vtl15IwvSettings::SourceType(sourceType));
}

void Vtl15IwiRecordingSettingsWindow::refreshEach(Pages pages)
{
    for (Vtl15IwvSettings* page : pages)
        page->refresh();
}

void Vtl15IwiRecordingSettingsWindow::storeEach(Pages pages)
{
    for (Vtl15IwvSettings* page : pages)
        page->storeAndRefresh();
}

} // namespace Vtl15
