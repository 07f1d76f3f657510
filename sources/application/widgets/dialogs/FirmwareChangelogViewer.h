#pragma once

#include "Vtl15CwgDialog.h"
#include "ui_FirmwareChangelogViewer.h"

#include <QtCore/QUrl>

namespace Vtl {

// A modal dialog that shows one firmware changelog page, given as a local file URL, in a text
// browser with a Close button; an empty URL shows an empty browser. The title and the button
// follow a language change while it is open. GUI thread.
class FirmwareChangelogViewer : public Vtl15::Vtl15CwgDialog
{
    Q_OBJECT

public:
    explicit FirmwareChangelogViewer(const QUrl& page, QWidget* parent = nullptr);
    ~FirmwareChangelogViewer() override = default;

    QUrl page() const { return m_page; }
    // Sets the title and the button text again from the translation.
    void retranslate() override;

private:
    QUrl m_page;
    Ui_FirmwareChangelogViewer m_ui;
};

} // namespace Vtl
