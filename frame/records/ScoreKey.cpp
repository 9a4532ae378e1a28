/*
 * Returns the score key fixed when the pack is configured; the build fails if the key is undefined
 * or the settings file cannot hold it.
 */
#include "records/ScoreKey.h"

#include "core/Encrypt.h"

#ifndef KORIMBO_SCORE_KEY
#error "KORIMBO_SCORE_KEY is not defined: configure the pack with CMake."
#endif

static_assert(CipherKeyFitsSettingsFile(KORIMBO_SCORE_KEY),
              "KORIMBO_SCORE_KEY prepares to a character that a value of korimbo.cfg cannot hold");

std::string_view scoreKey()
{
    return KORIMBO_SCORE_KEY;
}
