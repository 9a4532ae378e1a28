/*
 * rightJustified pads with zeros and never cuts longer numbers.
 */
#include "widgets/SecondsText.h"

QString secondsText(int seconds)
{
    return QString::number(seconds).rightJustified(4, QLatin1Char('0'));
}
