#pragma once

#include "Vtl15Iwi.h"
#include "ui_Vtl15IwiRecordingSettingsWindow.h"

#include <initializer_list>

namespace Vtl15 {

class Vtl15CmgModelDescription;
class Vtl15CpsMeasurementPoint;
class Vtl15IwvSettings;

// Base of the tabbed recording-settings windows: bound to one settings source (0 the locally
// edited document, 1 the analyzer's, 2 the opened analysis'), it tells its pages when to reload,
// store, retranslate and take the focus, and enables tabs by the analyzer model named in the
// document. Most windows build their form on the first show. Holds no settings. GUI thread.
class Vtl15IwiRecordingSettingsWindow : public Vtl15Iwi
{
    Q_OBJECT

public:
    enum SourceType {
        SourceType_Local = 0,
        SourceType_Remote = 1,
        SourceType_Analysis = 2
    };

    // One tab of a window's form: object name, text (translated in the window's context) and
    // icon file under ":/pixmaps/modules/configuration/menu/tabs/".
    struct TabRow
    {
        const char* object;
        const char* text;
        const char* icon;
    };

    explicit Vtl15IwiRecordingSettingsWindow(QWidget* parent = nullptr);
    ~Vtl15IwiRecordingSettingsWindow() override = default;

    // Stored; passed to the pages at once when the form is built.
    void setSourceType(int sourceType);
    int sourceType() const { return m_sourceType; }
    // Writes the pages back when the form is built.
    void store();

    void retranslate() override;
    void onConfigChanged() override;

    QTabWidget* tabWidget() const { return m_ui.tabWidget; }

protected:
    void showEvent(QShowEvent* event) override;

    virtual void applySourceType(int sourceType) = 0;
    virtual void retranslateForm() = 0;
    virtual void refreshPages() = 0;
    virtual void storePages() = 0;
    virtual void focusFirstPage() = 0;
    virtual void buildForm() = 0;

    // The common form: "gridLayout" with "tabWidget" (the Designer form), then one empty tab per
    // row, current tab 0; the window then places its pages.
    void buildTabs(const char* objectName, const TabRow* rows, int count);
    // The tab texts again, in the window's translation context.
    void retranslateTabs(const char* context, const TabRow* rows, int count);
    // The current point of the window's document.
    const Vtl15CpsMeasurementPoint& currentPoint() const;
    // The model named by the document's current point; null, with the warning "unable to obtain
    // module", when it names none.
    const Vtl15CmgModelDescription* documentModel() const;
    void setTabEnabled(int index, bool enabled);

    // Puts a page of the given object name into the tab of the given object name (a grid with
    // margins 0), and returns it.
    template <class Page>
    Page* placePage(const char* tabObject, const char* pageObject)
    {
        auto* page = new Page();
        placeWidget(tabObject, page, pageObject);
        return page;
    }
    void placeWidget(const char* tabObject, QWidget* page, const char* pageObject);
    // Makes the page itself the tab of the given object name, with the tab's icon and text.
    void replaceTab(const char* tabObject, QWidget* page);

    // The source of the window to each page (only the local one is editable), in the given order.
    using Pages = std::initializer_list<Vtl15IwvSettings*>;
    static void applySourceTo(Pages pages, int sourceType);
    static void refreshEach(Pages pages);
    static void storeEach(Pages pages);

private:
    int m_sourceType = SourceType_Local;
    Ui_Vtl15IwiRecordingSettingsWindow m_ui{};
};

} // namespace Vtl15
