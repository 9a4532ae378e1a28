#pragma once
#include <QString>

// The folder of the running program, with a trailing separator. Every program of the pack,
// korimbo.cfg and music.dat lie in it.
QString programFolder();
// Tests point the pack at a folder of their own.
void setProgramFolder(const QString &folder);

// The file of a sibling program by its logical name ("startlap.exe" or "startlap"): the name as
// the platform spells it, in the program folder.
QString siblingPath(const QString &name);

// Starts another program of the pack with at most one command-line word, in the caller's
// working folder. A missing program is ignored, and nothing is reported.
void StartSibling(const QString &name, const QString &parameter = QString());

// The words passed between the programs.
inline constexpr const char *kWordNoVersionCheck = "novercheck";
inline constexpr const char *kWordFromGame = "jatekbol";
