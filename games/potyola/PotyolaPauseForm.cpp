/*
 * Passes the gravity timer as the Pause base's only timer.
 */
#include "PotyolaPauseForm.h"

TPotyolaPause::TPotyolaPause(QTimer *gravity, QWidget *parent) : TPause(QStringLiteral("Potyola"), parent)
{
    setTimers({gravity});
}
