#pragma once

#include "Vtl15Cpd.h"
#include "Vtl15CwgWidget.h"

class QModelIndex;
class QStackedWidget;
class QTreeWidget;

namespace Vtl15 {

class Vtl15CdfActiveMedia;
class Vtl15CdfMediaSerial;
class Vtl15CdfMediaTcpIpOverGprs;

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

    Vtl15CdfActiveMedia* activeMediaPage() const { return m_active; }
    Vtl15CdfMediaSerial* serialPage() const { return m_serial; }
    Vtl15CdfMediaTcpIpOverGprs* gprsPage() const { return m_gprs; }

public slots:
    void slotItemClicked(const QModelIndex& index);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildForm();

    Vtl15Cpd m_media;
    QTreeWidget* m_tree = nullptr;
    QStackedWidget* m_stack = nullptr;
    Vtl15CdfActiveMedia* m_active = nullptr;
    Vtl15CdfMediaSerial* m_serial = nullptr;
    Vtl15CdfMediaTcpIpOverGprs* m_gprs = nullptr;
};

} // namespace Vtl15
