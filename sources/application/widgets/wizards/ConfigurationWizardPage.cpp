/*
 * Holds a page's title and its ways onward. nextId tries the transitions in the order they were
 * added, so the first that holds wins; an empty condition is skipped, because calling it would
 * throw.
 */
#include "ConfigurationWizardPage.h"

namespace Vtl {
namespace wizards {

ConfigurationWizardPage::ConfigurationWizardPage(QWidget* parent, const QString& title,
                                                 const QString& subtitle)
    : QWizardPage(parent)
{
    setTitle(title);
    setSubTitle(subtitle);
}

int ConfigurationWizardPage::nextId() const
{
    for (const QPair<Condition, int>& transition : m_transitions) {
        if (transition.first && transition.first())
            return transition.second;
    }
    return m_defaultNextId;
}

void ConfigurationWizardPage::addTransition(const Condition& condition, int targetId)
{
    m_transitions.append(qMakePair(condition, targetId));
}

} // namespace wizards
} // namespace Vtl
