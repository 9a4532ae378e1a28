/*
 * Reads and writes the two shared falling-piece options in a caller-named section, and each
 * missing key takes the value of a default-built Options.
 */
#include "app/FallingPieceOptions.h"

#include "app/Settings.h"

namespace FallingPieceOptions {
Options read(const Settings &settings, const QString &section)
{
    const Options d;
    Options o;
    o.nextPiece = settings.readBool(section, kNextPiece, d.nextPiece);
    // The number of named schemes bounds the choice.
    o.controls = settings.readChoice(section, kControls, kControlNames.size(), d.controls);
    return o;
}

void write(Settings &settings, const QString &section, const Options &o)
{
    SectionWriter(section).writeBool(kNextPiece, o.nextPiece).writeInteger(kControls, o.controls).commit(settings);
}
} // namespace FallingPieceOptions
