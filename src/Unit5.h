// The modeless dialog that draws A1*sin(b1*x) + A2*cos(b2*x).
#pragma once

#include "toolkit/form.h"

class Tanderefunktionen2 : public toolkit::DialogForm {
    Q_OBJECT

public:
    Tanderefunktionen2();
};

extern Tanderefunktionen2* anderefunktionen2;
