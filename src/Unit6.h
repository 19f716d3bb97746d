// The modeless dialog that draws real polynomials up to degree 7, each coefficient coupled with a
// scroll bar.
#pragma once

#include "toolkit/form.h"

class Tanderepolynome : public toolkit::DialogForm {
    Q_OBJECT

public:
    Tanderepolynome();
};

extern Tanderepolynome* anderepolynome;
