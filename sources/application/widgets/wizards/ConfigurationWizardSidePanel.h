#pragma once

#include "ui_ConfigurationWizardSidePanel.h"
#include "ui_ConfigurationWizardSidePanelItem.h"

#include <QtCore/QMap>
#include <QtWidgets/QWidget>

#include <memory>

namespace Vtl {
namespace wizards {

class ConfigurationWizardPage;

// One entry of the wizard's side panel: an arrow and the page's title (bold while the page is
// current) and, once the page is passed, what was chosen on it in orange. Holds a shared
// reference to its page. GUI thread.
class ConfigurationWizardSidePanelItem : public QWidget
{
    Q_OBJECT

public:
    ConfigurationWizardSidePanelItem(const QPixmap& arrow, const QString& title,
                                     const std::shared_ptr<ConfigurationWizardPage>& page,
                                     QWidget* parent = nullptr);
    ~ConfigurationWizardSidePanelItem() override;

    void activate();
    void deactivate();
    // Empties the summary and clears the active flag: the user came back before this page.
    void clearSummary();
    void setSummaryText(const QString& text);

    bool isActive() const { return m_active; }
    ConfigurationWizardPage* page() const { return m_page.get(); }
    QLabel* arrowLabel() const { return m_ui.arrow; }
    QLabel* titleLabel() const { return m_ui.title; }
    QLabel* summaryLabel() const { return m_ui.summary; }

private:
    Ui_ConfigurationWizardSidePanelItem m_ui{};
    QString m_title;
    std::shared_ptr<ConfigurationWizardPage> m_page;
    bool m_active = false;
};

// The wizard's side widget: the pages of the path the current choices give, from the start page
// on (a page the choices skip is not listed), the current page marked, and under each page passed
// its summary. GUI thread.
class ConfigurationWizardSidePanel : public QWidget
{
    Q_OBJECT

public:
    explicit ConfigurationWizardSidePanel(QWidget* parent = nullptr);
    ~ConfigurationWizardSidePanel() override;

    // An id that has an item keeps its first one.
    void addItem(int id, const QString& title,
                 const std::shared_ptr<ConfigurationWizardPage>& page);
    void setStartId(int id) { m_startId = id; }
    int startId() const { return m_startId; }
    int currentId() const { return m_currentId; }
    // Lists again the items of the path from the start page, following each page's next id.
    void relayout();

    ConfigurationWizardSidePanelItem* item(int id) const;
    // The ids of the listed items, top to bottom.
    QList<int> shownIds() const;

public slots:
    void pageChanged(int id);

private:
    QMap<int, std::shared_ptr<ConfigurationWizardSidePanelItem>> m_items;
    Ui_ConfigurationWizardSidePanel m_ui{};
    int m_currentId = -1;
    int m_startId = -1;
};

} // namespace wizards
} // namespace Vtl
