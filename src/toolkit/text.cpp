// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/text.h"

#include <QLocale>

namespace toolkit {

// Converts between Qt's UTF-16 strings and UTF-8 by explicit length, so embedded null characters
// survive.
std::string toUtf8(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

const std::string& decimalSeparator() {
    // Reads the system's locale, so QLocale::setDefault has no influence here.
    static const std::string separator = toUtf8(QLocale::system().decimalPoint());
    return separator;
}

}  // namespace toolkit
