// The modeless dialog that draws A*sin(b*x), A*cos(b*x) and the root of a*x.
#pragma once

#include "toolkit/form.h"

class Tanderefunktionen : public toolkit::DialogForm {
    Q_OBJECT

public:
    Tanderefunktionen();
};

extern Tanderefunktionen* anderefunktionen;
