#pragma once

#include "Vtl15Cpd.h"
#include "Vtl15CwgWidget.h"
#include "ui_Vtl15CdfMedia.h"

class QModelIndex;

namespace Vtl15 {

// The media option page of the configuration window: a tree of the active-media, serial-link and
// GPRS address-list pages beside a stack of them. It owns the media working copy that its pages edit (they find it
// through editedMedia); the window fills it from the media presenter on every reload and writes
// it back on Save. The form is built on the first show; until then retranslate and refresh do
// nothing. GUI thread.
class Vtl15CdfMedia : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    explicit Vtl15CdfMedia(QWidget* parent = nullptr);
    ~Vtl15CdfMedia() override = default;

    void retranslate() override;
    // Refreshes the serial-link, GPRS and active-media pages from the working copy.
    virtual void refresh();
    // The working copy := the media presenter's model, then refresh.
    void reloadFromPresenter();

    // The edited media model; lives as long as the page.
    Vtl15Cpd& media() { return m_media; }

    // Null before the first show.
    Vtl15CdfActiveMedia* activeMediaPage() const { return m_ui.mediaActive; }
    Vtl15CdfMediaSerial* serialPage() const { return m_ui.mediaSerial; }
    Vtl15CdfMediaTcpIpOverGprs* gprsPage() const { return m_ui.mediaTcpIpOverGprs; }

public slots:
    void slotItemClicked(const QModelIndex& index);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildForm();

    Vtl15Cpd m_media;
    Ui_Vtl15CdfMedia m_ui{};
};

} // namespace Vtl15
