// SPDX-License-Identifier: GPL-3.0-or-later
// The tactile pages as an A4 PDF: vector lines and discs in black, the print
// line in light grey.
#pragma once

#include <QByteArray>
#include <optional>

#include "plot/tactile.h"

namespace tactile {

/// The PDF's bytes; nothing when Qt's PDF engine cannot start.
std::optional<QByteArray> pdfOf(const plot::tactile::Document& document);

}  // namespace tactile
