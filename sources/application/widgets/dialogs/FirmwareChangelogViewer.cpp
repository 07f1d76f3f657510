#include "FirmwareChangelogViewer.h"

namespace Vtl {

FirmwareChangelogViewer::FirmwareChangelogViewer(const QUrl& page, QWidget* parent)
    : Vtl15CwgDialog(parent)
    , m_page(page)
{
    m_ui.setupUi(this);
    m_ui.changelogBroswer->setSource(m_page);
    connect(m_ui.toolButton_close, &QToolButton::clicked, this, &QDialog::close);
}

void FirmwareChangelogViewer::retranslate()
{
    m_ui.retranslateUi(this);
}

} // namespace Vtl
