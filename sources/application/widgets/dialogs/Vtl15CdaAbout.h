#pragma once

#include "Vtl15CwgDialog.h"
#include "ui_Vtl15CdaAbout.h"

#include <QtCore/QString>

namespace Vtl15 {

// The about box of the main window: the program's version (its build description as the tool
// tip), the maker's copyright with the build year and the maker's contact labels. Its texts are
// set once when it is built and stay as they are through language changes. GUI thread.
class Vtl15CdaAbout : public Vtl15CwgDialog
{
    Q_OBJECT

public:
    explicit Vtl15CdaAbout(QWidget* parent = nullptr);
    ~Vtl15CdaAbout() override = default;

    static constexpr int kWidth = 380;
    static constexpr int kHeight = 212;

    QTextBrowser* versionText() const { return m_ui.textBrowser_3; }
    QLabel* copyright() const { return m_ui.label_COPYRIGHT; }
    // The contact label of the object name ("label_WEBSITE", ...); null when there is none.
    QLabel* contactLabel(const QString& objectName) const;

    void retranslate() override;

private:
    QString m_htmlTemplate;
    ::Ui_Vtl15CdaAbout m_ui{};
};

} // namespace Vtl15
