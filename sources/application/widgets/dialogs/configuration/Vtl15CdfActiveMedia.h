#pragma once

#include "Vtl15CwgWidget.h"
#include "ui_Vtl15CdfActiveMedia.h"

namespace Vtl15 {

class Vtl15Cpd;

// The "Active media" box of the media option page: switches the program's use of the serial
// port, of TCP/IP over GSM and of Wi-Fi on or off in the media working copy (editedMedia), found
// anew on every use. Without a working copy it changes nothing. GUI thread.
class Vtl15CdfActiveMedia : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    explicit Vtl15CdfActiveMedia(QWidget* parent = nullptr);
    ~Vtl15CdfActiveMedia() override = default;

    void retranslate() override;
    // Sets the boxes from the working copy's three medium flags, then writes them back.
    virtual void refresh();

public slots:
    void slotChanged();

private:
    void blockEditors(bool block);

    Ui_Vtl15CdfActiveMedia m_ui{};
    QCheckBox* m_serial = nullptr;
    QCheckBox* m_gprs = nullptr;
    QCheckBox* m_wifi = nullptr;
};

} // namespace Vtl15
