#include "Sound.h"

#include "shell/ResourceFiles.h"
#include "shell/runtime/Runtime.h"

#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

using namespace shell::runtime;

namespace gadget::window {

namespace {
QSoundEffect *playing = nullptr;
int started = 0;
} // namespace

void PlaySoundFile(const std::string &file, bool loop, bool stopCurrent)
{
    if (playing && playing->isPlaying() && !stopCurrent)
        return;
    StopPCSound();
    ++started;
    const std::string path = shell::FindResourceFile(file.c_str());
    if (path.empty() || QMediaDevices::defaultAudioOutput().isNull())
        return; // silence, as with no sound card
    playing = new QSoundEffect;
    playing->setSource(QUrl::fromLocalFile(QString::fromStdString(path)));
    playing->setLoopCount(loop ? QSoundEffect::Infinite : 1);
    playing->play();
}

void StopPCSound()
{
    if (!playing)
        return;
    playing->stop();
    playing->deleteLater();
    playing = nullptr;
}

int SoundsStarted()
{
    return started;
}

} // namespace gadget::window
