// SPDX-License-Identifier: GPL-3.0-or-later
// The help window: the fixed German help text in a read-only memo.
#pragma once

#include <QPlainTextEdit>

#include "toolkit/form.h"

class THilfe : public toolkit::DialogForm {
    Q_OBJECT

public:
    THilfe();

    QPlainTextEdit* Memo1;
};

extern THilfe* Hilfe;
