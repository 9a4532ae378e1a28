#pragma once
#include <QString>

// Where the solitaire keeps its options in korimbo.cfg (the main menu's "Pasziánsz" page writes
// the same keys).
namespace SolitaireSettings {
inline const QString kOptionsSection = QStringLiteral("SolitaireOptions");
inline const QString kDeck = QStringLiteral("Deck");   // the deck's folder name
inline const QString kBack = QStringLiteral("Back");   // the card-back number
} // namespace SolitaireSettings
