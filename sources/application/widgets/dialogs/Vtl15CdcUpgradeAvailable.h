#pragma once

#include "Vtl15CwgWidget.h"
#include "ui_Vtl15CdcUpgradeAvailable.h"

namespace Vtl15 {

// The connection wizard's page that offers newer analyzer firmware: it shows the two versions
// (with the card-format warning for every model but the R57 ones), opens the firmware changelog
// and hands the user's answer to the firmware updater: OK (after the confirmation) upgrades,
// Cancel skips this time, Close rejects the upgrade and asks the wizard to close. Each showing
// delivers at most one answer. GUI thread.
class Vtl15CdcUpgradeAvailable : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    explicit Vtl15CdcUpgradeAvailable(QWidget* parent = nullptr);
    ~Vtl15CdcUpgradeAvailable() override = default;

    void setAnalyzerType(int type) { m_analyzerType = type; }
    int analyzerType() const { return m_analyzerType; }
    // Fills the page's text from its template.
    void setVersions(const QString& versionCurrent, const QString& versionAvailable);
    // OK, Cancel and Close together; the changelog button stays as it is.
    void setButtonsEnabled(bool enabled);
    // True while the page waits for the user's answer to its offer.
    bool isAnswerPending() const;
    // Rejects the offer without asking (the wizard was closed over it).
    void withdrawOffer();
    // The form's texts; the page text follows at the next setVersions.
    void retranslate() override;

    // The R57 models (types 9 and 16) are offered and confirmed without the card-format warning.
    static bool isR57Type(int type);

signals:
    void signaRejected();

public slots:
    void slotChangelogWindowsOpen();
    void slotOk();
    void slotCancel();
    void slotClose();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void decide(int decision);
    void setShortcuts();

    QString m_template;
    int m_analyzerType = -1;
    Ui_Vtl15CdcUpgradeAvailable m_ui;
};

} // namespace Vtl15
