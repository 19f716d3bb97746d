#include "Unit7.h"

Toptionen* optionen = nullptr;

Toptionen::Toptionen()
    : toolkit::DialogForm(QStringLiteral("Optionen"), {188, 120}, toolkit::kDialogFrame) {}
