/*
 * Plays or stops background music through a player module loaded at run time from the executable's
 * folder. player() tries loading at most once, and only when asked to. It returns the three entry
 * points, or nothing when the load or any symbol fails. ApplyMusic asks for a load only when
 * starting playback, so stopping and querying never load the module.
 */
#include "app/Music.h"

#include "app/Program.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

namespace {
QString musicPath()
{
    return programFolder() + QStringLiteral("music.dat");
}

// The player module beside the program, loaded on first use; without it there is no music.
struct Player
{
    void (*play)(const QString *) = nullptr;
    void (*stop)() = nullptr;
    bool (*playing)() = nullptr;
};

const Player *player(bool load)
{
    static bool tried = false;
    static Player p;
    if (!tried && load) {
        tried = true;
        QLibrary lib(QCoreApplication::applicationDirPath() + QStringLiteral("/korimbo_music"));
        if (lib.load()) {
            p.play = reinterpret_cast<void (*)(const QString *)>(lib.resolve("korimboMusicPlay"));
            p.stop = reinterpret_cast<void (*)()>(lib.resolve("korimboMusicStop"));
            p.playing = reinterpret_cast<bool (*)()>(lib.resolve("korimboMusicPlaying"));
            // A module lacking any one of the three functions counts as absent, so a non-null
            // result always has all three set.
            if (!p.play || !p.stop || !p.playing)
                p = Player();
        }
    }
    return p.play ? &p : nullptr;
}
} // namespace

bool musicFileExists()
{
    return QFileInfo(musicPath()).isFile();
}

void ApplyMusic(bool on)
{
    if (!on || !musicFileExists()) {
        // Passing false means stopping never loads the module merely to silence it.
        if (const Player *p = player(false))
            p->stop();
        return;
    }
    if (const Player *p = player(true)) {
        const QString path = musicPath();
        p->play(&path);
    }
}

bool musicPlaying()
{
    const Player *p = player(false);
    return p && p->playing();
}
