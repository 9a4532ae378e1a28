#pragma once
#include <QString>

// Elapsed seconds as the games' time displays show them: with leading zeros to at least four
// digits ("0000", "0042", "12345").
QString secondsText(int seconds);
