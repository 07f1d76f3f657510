#pragma once

#include "Vtl15CwgDialog.h"
#include "ui_Vtl15CdeMain.h"

namespace Vtl15 {

// The calibration reminder, run once at start-up: when the program configuration asks for
// calibration warnings and a registered analyzer with its reminder on is out of date or close to
// expiry, it lists those analyzers (out of date first, page 1, then close to expiry, page 0) and
// lets the user switch each reminder off or on. Confirming writes the changed flags to the
// registered-analyzers file; closing by the title bar puts the flags back as they were, so the
// list is left unchanged and nothing is written. GUI thread; one instance for the run (the
// other-dialogs factory's).
class Vtl15CdeMain : public Vtl15CwgDialog
{
    Q_OBJECT

public:
    enum Page : int {
        Page_CloseToExpire = 0,
        Page_OutOfDate = 1
    };

    explicit Vtl15CdeMain(QWidget* parent = nullptr);
    ~Vtl15CdeMain() override = default;

    int currentPage() const;
    Vtl15CdeOutOfDate* outOfDatePage() const { return m_ui.widget_out; }
    Vtl15CdeCloseToExpire* closeToExpirePage() const { return m_ui.widget_close; }
    void retranslate() override;

    // The configuration's warning flag of the analyzer base.
    static bool isReminderEnabled();
    // Some registered analyzer is out of date with its reminder on.
    static bool hasOutOfDateReminders();
    // Some registered analyzer is close to expiry, not out of date, with its reminder on.
    static bool hasCloseToExpireReminders();

public slots:
    // 1 at once when there is nothing to remind of; 0 when closed by the title bar, which
    // undoes the reminders switched in this run.
    int exec() override;
    // Writes the registered analyzers when they changed, then accepts; when they cannot be
    // written the user is told (Message_RegisteredAnalyzersNotSaved) and the dialog stays open.
    void accept() override;
    void slotConfirmClose();
    void slotConfirmExpire();

private:
    Ui_Vtl15CdeMain m_ui;
};

} // namespace Vtl15
