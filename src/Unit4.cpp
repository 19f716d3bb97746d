#include "Unit4.h"

Tanderefunktionen* anderefunktionen = nullptr;

Tanderefunktionen::Tanderefunktionen()
    : toolkit::DialogForm(QStringLiteral("Andere Funktionen plotten"), {206, 194},
                          toolkit::kDialogFrame) {}
