// The modal options dialog: the number of helper points per row and column.
#pragma once

#include "toolkit/form.h"

class Toptionen : public toolkit::DialogForm {
    Q_OBJECT

public:
    Toptionen();
};

extern Toptionen* optionen;
