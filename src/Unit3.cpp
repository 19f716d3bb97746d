#include "Unit3.h"

THilfe* Hilfe = nullptr;

THilfe::THilfe()
    : toolkit::DialogForm(QStringLiteral("Hilfe"), {372, 284}, toolkit::kDialogFrame) {}
