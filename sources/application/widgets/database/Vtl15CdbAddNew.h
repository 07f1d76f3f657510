#pragma once

#include "Vtl15CmgAnalyzerUnit.h"
#include "Vtl15CwgWidget.h"
#include "ui_Vtl15CdbAddNew.h"

namespace Vtl15 {

// The page of the analyzer database window on which the user enters a new analyzer: model,
// serial number, calibration date and notes, and before adding optionally its PIN, GSM address
// and Wi-Fi settings (set by the window through the setters). It edits a record of its own and
// adds it to the registered-analyzer list only on Add. GUI thread.
class Vtl15CdbAddNew : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    explicit Vtl15CdbAddNew(QWidget* parent = nullptr);
    ~Vtl15CdbAddNew() override = default;

    // A new record of the configured analyzer type, calibrated today, without access code.
    void reset();
    void setAccessCode(const QString& pin);
    void setAdditionalInfo(const Vtl15CmgAnalyzerAdditionalInfo& info);
    Vtl15CmgAnalyzerAdditionalInfo additionalInfo() const { return m_unit.additionalInfo(); }
    Vtl15Imd descriptor() const { return m_unit.medium(); }
    // The record as it stands (read from the widgets at the last readFields).
    const Vtl15CmgAnalyzerUnit& unit() const { return m_unit; }
    void setAutoPinEnabled(bool enabled);
    void setAutoPin(bool checked);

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
    void slotAdd(bool bChecked = false);
    void slotCancel(bool bChecked = false);
    void slotTypeChanged(int iIndex);
    void slotSerialChanged(const QString& rText);
    void slotChangePin();
    void slotChangeGsm();

private:
    void showUnit();
    void readFields();
    void updateButtons(const QString& serial);
    bool hasSerialNumberLength(const QString& serial) const;
    bool validateSerialNumber() const;
    void updateDateFormat();

    Vtl15CmgAnalyzerUnit m_unit;
    Ui_Vtl15CdbAddNew m_ui{};
    bool m_pinPage = true;
    bool m_gsmPage = true;
    bool m_wifiPage = true;
};

} // namespace Vtl15
