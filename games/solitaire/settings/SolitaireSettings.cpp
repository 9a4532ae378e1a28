/*
 * Reads and writes the deck name and the back number, falling back to the defaults in Options for
 * a blank deck name or a back outside 1 .. kMaxBack.
 */
#include "SolitaireSettings.h"

#include "app/Settings.h"

namespace SolitaireSettings {

Options readOptions(const Settings &settings)
{
    const Options d;
    Options o;
    // The name is trimmed, so a deck name of only spaces reads as the default.
    const QString deck = settings.readString(kOptionsSection, kDeck, d.deck).trimmed();
    o.deck = deck.isEmpty() ? d.deck : deck;
    const int back = settings.readInteger(kOptionsSection, kBack, d.back);
    o.back = back >= 1 && back <= kMaxBack ? back : d.back;
    return o;
}

void writeOptions(Settings &settings, const Options &o)
{
    SectionWriter(kOptionsSection).writeString(kDeck, o.deck).writeInteger(kBack, o.back).commit(settings);
}

} // namespace SolitaireSettings
