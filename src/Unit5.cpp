#include "Unit5.h"

Tanderefunktionen2* anderefunktionen2 = nullptr;

Tanderefunktionen2::Tanderefunktionen2()
    : toolkit::DialogForm(QStringLiteral("Sinus/Cosinus addieren"), {189, 152},
                          toolkit::kDialogFrame) {}
