// SPDX-License-Identifier: GPL-3.0-or-later
#include "tactile/sheettactile.h"

#include <QPushButton>

#include "plot/tactilesheet.h"
#include "tactile/tactiletexts.h"
#include "toolkit/text.h"

namespace tactile {

SheetTactile::SheetTactile(QWidget& window, const plot::Sheet& sheet)
    : QObject(&window), window_(window), sheet_(sheet) {
    setObjectName(QStringLiteral("BlattTastbild"));
}

void SheetTactile::save() {
    saver_.save(window_, plot::tactile::sheetCurves(sheet_, toolkit::decimalSeparator()),
                plot::tactile::sheetBounds(sheet_),
                {texts::kSheetEmpty, texts::kSheetNothingVisible});
}

QPushButton* addSheetTactileButton(QWidget& window, const plot::Sheet& sheet) {
    auto* tactilePage = new SheetTactile(window, sheet);
    // Every letter of the caption is already a mnemonic of the window.
    auto* button = new QPushButton(toolkit::fromUtf8(texts::kSheetCommand), &window);
    button->setObjectName(QStringLiteral("TastbildSpeichern"));
    QObject::connect(button, &QPushButton::clicked, tactilePage, &SheetTactile::save);
    return button;
}

}  // namespace tactile
