#pragma once

#include "Vtl15IwiReport.h"
#include "Vtl15Iws.h"

#include <QtCore/QPointer>

namespace Vtl15 {

// A report window; signalTitleChanged() tells the main window's Window menu of a new title.
// It hosts one report window, takes its title, passes language changes on to it after its own
// title and closes when the report window asks for it; a closed screen deletes itself.
class Vtl15CwsReport : public Vtl15Iws
{
    Q_OBJECT

public:
    static constexpr int kMinimumWidthPx = 1015;
    static constexpr int kMinimumHeightPx = 450;

    explicit Vtl15CwsReport(QWidget* parent = nullptr);
    // Tells windowClosed() as the screen goes, while its report window is still held.
    ~Vtl15CwsReport() override;

    void updateTitle(const QString& title);
    // Puts the report window into the screen's layout (the screen becomes its parent and owner)
    // and gives it the focus; a report window held before is taken out, no longer heard and
    // deleted.
    void setReport(Vtl15IwiReport* window);
    Vtl15IwiReport* reportWindow() const { return m_window; }
    void retranslate() override;

signals:
    void signalTitleChanged();
    void windowClosed();

private:
    QPointer<Vtl15IwiReport> m_window;
};

} // namespace Vtl15
