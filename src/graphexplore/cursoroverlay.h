// SPDX-License-Identifier: GPL-3.0-or-later
// The explorer's cursor for the sighted classmates: a thin vertical line at
// the explored column and a mark at the value, painted over the drawing by a
// child widget of its own, so the picture that is copied, saved and printed
// never holds it; the pointer passes through it to the readout.
#pragma once

#include <QWidget>
#include <cstdint>

#include "plot/explore.h"

class QPaintEvent;

namespace graphexplore {

class CursorOverlay : public QWidget {
    Q_OBJECT

public:
    explicit CursorOverlay(QWidget& drawing);

    /// Where the cursor stands: the column and what the curve does there.
    void place(std::int32_t column, const plot::ExploredColumn& value);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::int32_t column_ = 0;
    plot::ColumnKind kind_ = plot::ColumnKind::Undefined;
    std::int32_t row_ = -1;
};

}  // namespace graphexplore
