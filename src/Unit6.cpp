#include "Unit6.h"

Tanderepolynome* anderepolynome = nullptr;

Tanderepolynome::Tanderepolynome()
    : toolkit::DialogForm(QStringLiteral("Polynome"), {233, 249}, toolkit::kDialogFrame) {}
