// Config.txt in the working folder, whose first line names the Cardsets folder: any content
// either names a Cardsets folder that holds the Standard deck or leaves the folder not found
// (ECardTableError), and a found folder is absolute.
//
// Input: the file. The working folder holds a Cardsets folder of its own, so that names that
// lead to it are found.
#include "FuzzSupport.h"

#include "CardDeck.h"
#include "app/Program.h"

#include <QDir>
#include <QFileInfo>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const bool ready = [] {
        const QString root = fuzz::scratchFolder();
        // The program folder has no Cardsets folder, and no folder of PATH has one: only
        // Config.txt can name it.
        QDir().mkpath(root + QStringLiteral("/program"));
        QDir().mkpath(root + QStringLiteral("/Cardsets/Standard"));
        QDir().mkpath(root + QStringLiteral("/Other/Standard"));
        setProgramFolder(root + QStringLiteral("/program"));
        qputenv("PATH", QByteArray());
        return true;
    }();
    (void)ready;

    fuzz::writeScratchFile(QStringLiteral("Config.txt"), fuzz::bytes(data, size));
    // The working folder is the scratch folder only while the search runs: the fuzzer's own
    // paths may be relative.
    struct WorkingFolder
    {
        const QString saved = QDir::currentPath();
        WorkingFolder() { QDir::setCurrent(fuzz::scratchFolder()); }
        ~WorkingFolder() { QDir::setCurrent(saved); }
    } workingFolder;
    try {
        const QString found = TCardDeck::FindCardsetsDir(TCardDeck::AskForPath::No);
        if (QDir::isRelativePath(found) || !QFileInfo(found + QStringLiteral("/Standard")).isDir())
            fuzz::fail("a Cardsets folder that is not absolute or holds no Standard deck");
    } catch (const ECardTableError &e) {
        if (e.message().isEmpty())
            fuzz::fail("not found without a message");
    }
    return 0;
}
