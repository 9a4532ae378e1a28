// The sound half of the background music, kept in a module of its own: the sound libraries are
// loaded only when a program first plays music, so a program with the music off starts without
// them.
#include <QCoreApplication>
#include <QSoundEffect>
#include <QString>
#include <QUrl>

namespace {
QSoundEffect *player = nullptr;
}

extern "C" {
Q_DECL_EXPORT void korimboMusicPlay(const QString *path)
{
    if (!player)
        player = new QSoundEffect(QCoreApplication::instance());
    player->stop();
    player->setSource(QUrl::fromLocalFile(*path));
    player->setLoopCount(QSoundEffect::Infinite);
    player->play();
}

Q_DECL_EXPORT void korimboMusicStop()
{
    if (player)
        player->stop();
}

Q_DECL_EXPORT bool korimboMusicPlaying()
{
    return player && player->loopsRemaining() != 0
        && (player->isPlaying() || player->status() == QSoundEffect::Loading);
}
}
