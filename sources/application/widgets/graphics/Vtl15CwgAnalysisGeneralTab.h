#pragma once

#include "Vtl15CwgWidget.h"
#include "ui_Vtl15CwgAnalysisGeneralTab.h"

#include <QtCore/QSharedPointer>

namespace Vtl15 {

class Vtl15IegeScene;

// The event-information tab of the general preview: an HTML description of the chosen event
// beside a plot viewport (or the "No data to view" notice), with a check box that makes the
// event a marker. Keeps the shown scene alive. Its form is the Designer form
// Vtl15CwgAnalysisGeneralTab.ui. GUI thread.
class Vtl15CwgAnalysisGeneralTab : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    static constexpr int kPageViewport = 0;
    static constexpr int kPageNoData = 1;

    explicit Vtl15CwgAnalysisGeneralTab(QWidget* parent = nullptr);
    ~Vtl15CwgAnalysisGeneralTab() override;

    void retranslate() override { retranslateUi(); }
    void retranslateUi();

    void setEventHtml(const QString& html);
    void setInfoTitle(const QString& title);
    // Sets the check box without signalMarkerToggled; the box and its line follow visible.
    void setMarker(bool visible, bool checked);
    // The viewport page with data, the notice page without.
    void showViewport(bool hasData);
    // Keeps the scene (the previous one is released) and shows it in the viewport.
    void setScene(const QSharedPointer<Vtl15IegeScene>& scene);

    const QSharedPointer<Vtl15IegeScene>& scene() const { return m_scene; }
    Vtl15CwgeViewport* viewport() const { return m_ui.viewport; }

signals:
    void signalMarkerToggled(bool checked);

private:
    QSharedPointer<Vtl15IegeScene> m_scene;
    Ui_Vtl15CwgAnalysisGeneralTab m_ui{};
};

} // namespace Vtl15
