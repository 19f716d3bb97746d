// The About window: the program's picture and five lines about it, white on black.
#pragma once

#include "toolkit/form.h"

class TAboutBox : public toolkit::DialogForm {
    Q_OBJECT

public:
    TAboutBox();
};

extern TAboutBox* AboutBox;
