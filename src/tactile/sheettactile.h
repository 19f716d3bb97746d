// SPDX-License-Identifier: GPL-3.0-or-later
// "Tastbild (PDF) speichern …" in the worksheet window: the sheet's curves as
// tactile pages, through the same save as the drawing's.
#pragma once

#include <QObject>

#include "plot/sheet.h"
#include "tactile/tactilecommand.h"

class QPushButton;
class QWidget;

namespace tactile {

class SheetTactile : public QObject {
    Q_OBJECT

public:
    SheetTactile(QWidget& window, const plot::Sheet& sheet);

    void save();
    TactileSaver& saver() { return saver_; }

private:
    QWidget& window_;
    const plot::Sheet& sheet_;
    TactileSaver saver_;
};

/// The button, in `window`, that saves `sheet`'s tactile pages; the sheet is
/// read at each press.
QPushButton* addSheetTactileButton(QWidget& window, const plot::Sheet& sheet);

}  // namespace tactile
