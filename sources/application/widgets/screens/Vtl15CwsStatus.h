#pragma once

#include "Vtl15Iws.h"

class QCloseEvent;
class QFrame;
class QGridLayout;
class QHBoxLayout;

namespace Vtl15 {

class Vtl15CwiStatus;

// The control screen: frames the analyzer status and control window in an MDI sub-window of
// the main window. Closing the screen closes its sub-window. GUI thread.
class Vtl15CwsStatus : public Vtl15Iws
{
    Q_OBJECT

public:
    explicit Vtl15CwsStatus(QWidget* parent = nullptr);
    ~Vtl15CwsStatus() override = default;

    // The window re-translates itself on the language change; the title stays as first set.
    void retranslate() override { }

    Vtl15CwiStatus* statusWindow() const { return m_widget; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QGridLayout* m_gridLayout = nullptr;
    QFrame* m_frame = nullptr;
    QHBoxLayout* m_horizontalLayout = nullptr;
    Vtl15CwiStatus* m_widget = nullptr;
};

} // namespace Vtl15
