#pragma once

#include "Vtl15Iws.h"
#include "ui_Vtl15CwsAnalyzerBase.h"

class QCloseEvent;

namespace Vtl15 {

// The analyzer database screen: frames the analyzer database window in a sub-window of the main
// window, gives it its title and forwards language changes to it. GUI thread.
class Vtl15CwsAnalyzerBase : public Vtl15Iws
{
    Q_OBJECT

public:
    explicit Vtl15CwsAnalyzerBase(QWidget* parent = nullptr);
    ~Vtl15CwsAnalyzerBase() override = default;

    // The embedded analyzer database window.
    Vtl15CwiAnalyzerBase* analyzerBaseWindow() const { return m_ui.widget; }

    void retranslate() override;
    // As large as the form of the analyzer database window (the work area bounds the size the
    // screen opens with), or as its layout asks.
    QSize sizeHint() const override;

protected:
    // Announces the screen as gone, so that the controller closes its sub-window with it.
    void closeEvent(QCloseEvent* event) override;

private:
    Ui_Vtl15CwsAnalyzerBase m_ui{};
};

} // namespace Vtl15
