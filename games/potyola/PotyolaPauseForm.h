#pragma once
#include "dialogs/PauseForm.h"

// The game's Pause dialog "Korimbo - Potyola - Megállítás": it holds the gravity timer while shown.
class TPotyolaPause : public TPause
{
    Q_OBJECT
public:
    TPotyolaPause(QTimer *gravity, QWidget *parent);
};
