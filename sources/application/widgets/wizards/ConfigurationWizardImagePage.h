#pragma once

#include "ConfigurationWizardPage.h"

class QBoxLayout;
class QLabel;
class QPixmap;

namespace Vtl {
namespace wizards {

// A wizard page with a picture on top, a line, a description and the page's own controls below,
// side by side or one above the other. GUI thread.
class ConfigurationWizardImagePage : public ConfigurationWizardPage
{
    Q_OBJECT

public:
    enum Orientation {
        Orientation_Horizontal = 1,
        Orientation_Vertical = 2
    };

    ConfigurationWizardImagePage(QWidget* parent, const QString& title, const QString& subtitle,
                                 int orientation);
    ~ConfigurationWizardImagePage() override = default;

    // Shows the picture; the picture keeps at least 280 pixels of height.
    void setImage(const QPixmap& pixmap);
    void setDescription(const QString& text);
    // The page takes the widget over.
    void addContentWidget(QWidget* widget);

    QLabel* imageLabel() const { return m_image; }
    QLabel* descriptionLabel() const { return m_description; }

protected:
    // For a page whose Designer form holds the picture, the line, the description and the
    // content layout: the page hands them over with useForm after its setupUi.
    explicit ConfigurationWizardImagePage(QWidget* parent);
    void useForm(QLabel* image, QLabel* description, QBoxLayout* content);

private:
    QBoxLayout* m_content = nullptr;
    QLabel* m_image = nullptr;
    QLabel* m_description = nullptr;
};

} // namespace wizards
} // namespace Vtl
