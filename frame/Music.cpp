#include "Music.h"

#include "Program.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace {
QSoundEffect *player = nullptr;

QString musicPath()
{
    return programFolder() + QStringLiteral("music.dat");
}
} // namespace

bool musicFileExists()
{
    return QFileInfo(musicPath()).isFile();
}

void ApplyMusic(bool on)
{
    if (!on || !musicFileExists()) {
        if (player)
            player->stop();
        return;
    }
    // Created on first use only: a program whose music is off never loads the sound device.
    if (!player)
        player = new QSoundEffect(QCoreApplication::instance());
    player->stop();
    player->setSource(QUrl::fromLocalFile(musicPath()));
    player->setLoopCount(QSoundEffect::Infinite);
    player->play();
}

bool musicPlaying()
{
    return player && player->loopsRemaining() != 0 && (player->isPlaying() || player->status() == QSoundEffect::Loading);
}
