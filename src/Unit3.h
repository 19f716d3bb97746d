// The help window: a fixed German help text in a read-only memo.
#pragma once

#include "toolkit/form.h"

class THilfe : public toolkit::DialogForm {
    Q_OBJECT

public:
    THilfe();
};

extern THilfe* Hilfe;
