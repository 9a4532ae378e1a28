#pragma once
#include <QString>
#include <QTemporaryDir>
#include <memory>

// A folder of the program's own inside the system's temporary folder, named
// "korimbo-<purpose>-XXXXXX" with a fresh random ending and open to its owner only. Files written
// there cannot be taken over by another user of the temporary folder: no one else can leave a file
// or a link at their names beforehand. The folder and everything in it go with the object.
// Nothing (a null pointer) when the folder cannot be made.
std::unique_ptr<QTemporaryDir> makePrivateTempFolder(const QString &purpose);
