// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/report.h"

namespace plot {

std::string reportText(std::string message) {
    // Every byte of a multi-byte UTF-8 sequence is 0x80 or above, and so is the
    // code of the character it ends; comparing the last byte therefore decides
    // the same as comparing the last character.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') message += '.';
    return message;
}

}  // namespace plot
