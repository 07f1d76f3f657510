#pragma once

#include "Vtl15CwgWidget.h"
#include "ui_Vtl15CdfSettings.h"

#include <functional>

class QModelIndex;

namespace Vtl15 {

// The "Recording defaults and norms" option page of the configuration window: the norm
// tracker's catalogue as a tree beside a stack of eight pages (the default recording settings
// files, two default-norm choices and the five editor pages of one norm). A click on a tree
// entry shows its page; a click on a norm or one of its tabs makes that norm the tracker's
// current norm, which the editors then show. The page keeps no working copy: the norms belong
// to the norm tracker, the other choices to the configuration window's working copy. The form is
// built on the first show; until then retranslate and refresh do nothing. GUI thread.
class Vtl15CdfSettings : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    // The pages of the stack.
    enum Page {
        Page_AnalyzerSettings = 0,
        Page_NormStats = 1,
        Page_Basic = 2,
        Page_Harmonics = 3,
        Page_Events = 4,
        Page_Additional = 5,
        Page_NormDefault = 6,
        Page_Interharmonics = 7
    };
    static constexpr int kPageCount = 8;

    // Makes the norm editor of an editor page (Page_Basic ... Page_Interharmonics) as a child of
    // parent; null leaves the page empty. The editors are the norm standard editors, which the
    // owner of the page knows.
    using EditorFactory = std::function<QWidget*(int page, QWidget* parent)>;

    explicit Vtl15CdfSettings(QWidget* parent = nullptr);
    ~Vtl15CdfSettings() override = default;

    void retranslate() override;
    virtual void refresh();

    // Null before the first show.
    QTreeView* treeView() const { return m_ui.treeView; }
    QStackedWidget* stackedWidget() const { return m_ui.stackedWidget; }
    Vtl15CdfSettingsAnalyzer* settingsAnalyzer() const { return m_ui.settingsAnalyzer; }
    Vtl15CdfNormDefault* normStatsPage() const { return m_ui.widget_4; }
    Vtl15CdfNormDefault* normDefaultPage() const { return m_ui.widget_5; }
    // The stack page of a norm editor (Page_Basic ... Page_Interharmonics); the editors of the
    // norm standard editors go into it. Null before the form exists.
    QWidget* editorPage(int page) const;
    // The editor of an editor page, null before the form exists or without a factory.
    QWidget* editor(int page) const;
    // Given before the first show; the form asks it for the five editors when it is built.
    void setEditorFactory(EditorFactory factory) { m_editorFactory = std::move(factory); }

public slots:
    void slotChangePage(const QModelIndex& index);
    void slotPresentationChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildForm();
    void fitTreeToEntries();

    EditorFactory m_editorFactory;
    Ui_Vtl15CdfSettings m_ui{};
    // The tree's least width as its form gives it.
    int m_treeFormWidth = 0;
};

} // namespace Vtl15
