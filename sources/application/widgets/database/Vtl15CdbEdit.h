#pragma once

#include "Vtl15CmgAnalyzerUnit.h"
#include "Vtl15CwgWidget.h"
#include "ui_Vtl15CdbEdit.h"

namespace Vtl15 {

// The page of the analyzer database window on which the user changes a registered analyzer:
// model and serial number are shown only; calibration date, reminder, notes and the automatic
// PIN can be changed. It edits a copy of the entry and writes it back only on OK. GUI thread.
class Vtl15CdbEdit : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    explicit Vtl15CdbEdit(QWidget* parent = nullptr);
    ~Vtl15CdbEdit() override = default;

    // Takes a copy of the entry at the visible row (an empty record out of range).
    void setRow(int row);
    int row() const { return m_row; }
    void setAccessCode(const QString& pin);
    void setAdditionalInfo(const Vtl15CmgAnalyzerAdditionalInfo& info);
    Vtl15CmgAnalyzerAdditionalInfo additionalInfo() const { return m_unit.additionalInfo(); }
    Vtl15Imd descriptor() const { return m_unit.medium(); }
    const Vtl15CmgAnalyzerUnit& unit() const { return m_unit; }

    // Whether the host has the access-code page and the GSM and Wi-Fi pages that the change
    // buttons open; a button whose page is missing stays disabled. All on by default.
    void setSidePagesAvailable(bool pin, bool gsm, bool wifi);

    void retranslate() override;

signals:
    void signalAccept();
    void signalReject();
    void signalChangePin();
    void signalChangeGsm();
    void signalChangeWiFi();

public slots:
    void slotOk(bool bChecked = false);
    void slotCancel(bool bChecked = false);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showUnit();
    void readFields();
    void updateDateFormat();

    int m_row = 0;
    Vtl15CmgAnalyzerUnit m_unit;
    Ui_Vtl15CdbEdit m_ui{};
    bool m_pinPage = true;
    bool m_gsmPage = true;
    bool m_wifiPage = true;
};

} // namespace Vtl15
