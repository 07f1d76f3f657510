#pragma once

#include "Vtl15IssSerializer.h"

#include <QtCore/QString>

namespace Vtl15 {

// Codec of a text in a fixed-width field: UTF-8, zero-padded, always ending with at least one zero
// byte (the point names of the R35 images use widths 32 and 256).
class Vtl15CssmgFixedWidthText final : public Vtl15IssSerializer
{
public:
    // text must outlive the codec; widthBytes must be at least 1.
    Vtl15CssmgFixedWidthText(QString* text, int widthBytes);
    ~Vtl15CssmgFixedWidthText() override;

    // A text whose UTF-8 form is not shorter than the width is cut, whole characters at a time,
    // until it is; then zero bytes pad it to the width. A width below 1 gives
    // Status_ArgumentInvalid.
    Status serialize(QByteArray& output) override;
    // The bytes up to the first zero byte (all of them when there is none) as UTF-8.
    Status deserialize(const QByteArray& input) override;

private:
    QString* m_text = nullptr;
    int m_widthBytes = 0;
};

} // namespace Vtl15
