#pragma once

#include "ConfigurationWizardPage.h"

class QBoxLayout;
class QLabel;
class QPixmap;

namespace Vtl {
namespace wizards {

// A wizard page with a picture on top, a line, a description and the page's own controls below,
// side by side or one above the other (the orientation); the page's Designer form holds them and
// hands them over with useForm after its setupUi. GUI thread.
class ConfigurationWizardImagePage : public ConfigurationWizardPage
{
    Q_OBJECT

public:
    enum Orientation {
        Orientation_Horizontal = 1,
        Orientation_Vertical = 2
    };

    ~ConfigurationWizardImagePage() override = default;

    // Shows the picture; the picture keeps at least 280 pixels of height.
    void setImage(const QPixmap& pixmap);
    void setDescription(const QString& text);
    // The page takes the widget over.
    void addContentWidget(QWidget* widget);

    QLabel* imageLabel() const { return m_image; }
    QLabel* descriptionLabel() const { return m_description; }

protected:
    // The title and subtitle are the page's to set.
    explicit ConfigurationWizardImagePage(QWidget* parent);
    // Takes over the form's picture, description and the layout the page's controls go into.
    void useForm(QLabel* image, QLabel* description, QBoxLayout* content);

private:
    QBoxLayout* m_content = nullptr;
    QLabel* m_image = nullptr;
    QLabel* m_description = nullptr;
};

} // namespace wizards
} // namespace Vtl
