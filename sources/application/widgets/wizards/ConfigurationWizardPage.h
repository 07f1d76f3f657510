#pragma once

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtWidgets/QWizardPage>

#include <functional>

namespace Vtl {
namespace wizards {

// Base of every page of the configuration wizard: the id the wizard gave it, the page that
// follows by default and the conditional transitions that may lead elsewhere, and what the
// wizard's side panel shows of it once passed. GUI thread.
class ConfigurationWizardPage : public QWizardPage
{
    Q_OBJECT

public:
    using Condition = std::function<bool()>;

    ConfigurationWizardPage(QWidget* parent, const QString& title, const QString& subtitle);
    ~ConfigurationWizardPage() override = default;

    // The target of the first transition whose condition holds; else the default next id (-1:
    // the last page). Asked both by the wizard and by its side panel, so it reflects the choices
    // stored in the document so far.
    int nextId() const override;

    // Whether the side panel marks the page and shows its summary once it is left.
    virtual bool hasSummary() const { return true; }
    // The choice made on the page in a few words; a null string when there is none.
    virtual QString summary() const { return QString(); }
    // Runs on every change of the wizard's current page; the setting pages reload from the
    // document.
    virtual void refresh() { }

    void setId(int id) { m_id = id; }
    int id() const { return m_id; }
    void setDefaultNextId(int id) { m_defaultNextId = id; }
    int defaultNextId() const { return m_defaultNextId; }
    void addTransition(const Condition& condition, int targetId);

private:
    int m_id = -1;
    int m_defaultNextId = -1;
    QList<QPair<Condition, int>> m_transitions;
};

} // namespace wizards
} // namespace Vtl
