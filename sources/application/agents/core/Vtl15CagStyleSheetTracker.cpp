/*
 * Keeps the application's style sheet in step with the country of the default locale. applyCountry
 * is the shared step: applyAtStart runs it alone, while a translation change goes on to restyle
 * the registered widgets if the sheet changed. Tracker and styler refer to each other: the styler
 * holds the tracker as its widget list, and the tracker calls the styler back with those widgets.
 */
#include "Vtl15CagStyleSheetTracker.h"

#include "Vtl15CagStyleSheetPathFactory.h"
#include "Vtl15CagTranslator.h"
#include "Vtl15CesStyler.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QProxyStyle>
#include <QtWidgets/QWidget>

#include <algorithm>

namespace Vtl15 {

Vtl15CagStyleSheetTracker::Vtl15CagStyleSheetTracker()
    : m_provider(Vtl15CagStyleSheetPathFactory().create())
{
    if (Vtl15CesStyler* styler = Vtl15CesStyler::instance())
        styler->setStyledWidgets(this);
    // The connection is tried only here; without a translator at this moment, later language
    // changes do not reach the slot through the signal.
    if (Vtl15CagTranslator* translator = Vtl15CagTranslator::instance())
        connect(translator, &Vtl15CagTranslator::signalTranslationChanged, this,
                &Vtl15CagStyleSheetTracker::slotTranslationChanged);
}

Vtl15CagStyleSheetTracker::~Vtl15CagStyleSheetTracker()
{
    // The styler outlives the tracker only at process exit; it must not call into a dead list.
    Vtl15CesStyler* styler = Vtl15CesStyler::instance();
    if (styler && styler->styledWidgets() == this)
        styler->setStyledWidgets(nullptr);
}

// Although const, this moves the shared provider to the given country and leaves it there.
// applyCountry sets its own code before it reads, so an earlier query does not affect it.
QString Vtl15CagStyleSheetTracker::styleSheet(QLocale::Country country) const
{
    m_provider->setCurrentCode(int(country));
    return m_provider->styleSheetPath();
}

void Vtl15CagStyleSheetTracker::dropDeadWidgets()
{
    // remove_if shifts the live entries forward in their order and erase cuts the tail, so
    // registration order survives.
    m_widgets.erase(std::remove_if(m_widgets.begin(), m_widgets.end(),
                                   [](const QPointer<QWidget>& entry) { return entry.isNull(); }),
                    m_widgets.end());
}

void Vtl15CagStyleSheetTracker::registerWidget(QWidget* widget)
{
    dropDeadWidgets();
    if (!widget)
        return;
    for (const QPointer<QWidget>& entry : qAsConst(m_widgets)) {
        if (entry.data() == widget)
            return;
    }
    m_widgets.append(widget);
}

QList<QWidget*> Vtl15CagStyleSheetTracker::registeredWidgets() const
{
    // The result holds plain pointers, which do not notice a widget deleted after the call.
    QList<QWidget*> widgets;
    for (const QPointer<QWidget>& entry : m_widgets) {
        if (!entry.isNull())
            widgets.append(entry.data());
    }
    return widgets;
}

bool Vtl15CagStyleSheetTracker::applyCountry(int country)
{
    m_provider->setCurrentCode(country);
    const QString sheet = m_provider->styleSheetPath();
    // Sheets are compared, not countries: moving between two countries with the same sheet returns
    // false and leaves the styler's folder untouched as well.
    if (sheet == m_styleSheet)
        return false;
    m_styleSheet = sheet;
    if (Vtl15CesStyler* styler = Vtl15CesStyler::instance())
        styler->setStyleSheetFolder(m_provider->extraStyleSheetFolder());

    // The cast gives null without a widgets application; the sheet still counts as applied and the
    // result is true.
    if (auto* application = qobject_cast<QApplication*>(QCoreApplication::instance())) {
        // The application owns the style from here on.
        application->setStyle(new QProxyStyle(static_cast<QStyle*>(nullptr)));
        application->setStyleSheet(sheet);
    }
    return true;
}

void Vtl15CagStyleSheetTracker::applyAtStart(QLocale::Country country)
{
    applyCountry(int(country));
}

void Vtl15CagStyleSheetTracker::slotTranslationChanged()
{
    // Vtl15CagTranslator::applyLocale sets the default locale before it emits the signal, so
    // QLocale() already gives the new country here.
    if (!applyCountry(int(QLocale().country())))
        return;
    Vtl15CesStyler* styler = Vtl15CesStyler::instance();
    dropDeadWidgets();
    // Restyling registers each widget again, which changes the list while it is walked: walk a
    // copy. A widget that a style change deleted is skipped.
    const QList<QPointer<QWidget>> widgets = m_widgets;
    for (const QPointer<QWidget>& entry : widgets) {
        if (styler && !entry.isNull())
            styler->applyStyleSheet(entry.data());
    }
}

} // namespace Vtl15
