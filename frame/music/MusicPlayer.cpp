// The sound half of the background music, kept in a module of its own: the sound libraries are
// loaded only when a program first plays music, so a program with the music off starts without
// them.
#include <QCoreApplication>
#include <QSoundEffect>
#include <QString>
#include <QUrl>
#include <cstdio>

namespace {
QSoundEffect *player = nullptr;
QtMessageHandler passOn = nullptr;

// A machine without a sound server or sound card plays the music as silence, as it should; the
// sound back end says so on every start all the same. Those two notices are dropped, every other
// message goes on as before.
void dropNoAudioNotices(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg
        && (message == QLatin1String("No audio device detected")
            || message == QLatin1String("PulseAudioService: pa_context_connect() failed")))
        return;
    if (passOn)
        passOn(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}
}

extern "C" {
Q_DECL_EXPORT void korimboMusicPlay(const QString *path)
{
    if (!player) {
        passOn = qInstallMessageHandler(dropNoAudioNotices);
        player = new QSoundEffect(QCoreApplication::instance());
    }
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
