#pragma once

#include "Vtl15Ipg.h"

namespace Vtl15 {

// Settings of the Wi-Fi medium: whether Wi-Fi analyzers are scanned.
class Vtl15CpdWiFi : public Vtl15Ipg
{
    Q_OBJECT

public:
    explicit Vtl15CpdWiFi(QObject* parent = nullptr);
    Vtl15CpdWiFi(const Vtl15CpdWiFi& other);
    ~Vtl15CpdWiFi() override = default;

    // Copies the flag without a signal.
    Vtl15CpdWiFi& operator=(const Vtl15CpdWiFi& other);

    // The medium flag, stored silently; both spellings name it.
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isActive() const { return m_enabled; }
    void setActive(bool active) { m_enabled = active; }

private:
    bool m_enabled = false;
};

} // namespace Vtl15
