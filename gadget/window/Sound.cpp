// SPDX-License-Identifier: MIT
#include "Sound.h"

#include "shell/ResourceFiles.h"
#include "shell/runtime/Runtime.h"
#include "texts/UserTexts.h"

#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include <cstdio>

using namespace shell::runtime;

namespace gadget::window {

namespace {
QSoundEffect *playing = nullptr;
int started = 0;

QtMessageHandler outerHandler = nullptr;

// Qt's sound back end says in its own words on stderr that it found no
// sound server, on every start.  Its words are held back while the output
// is looked for; whether there is one is all the program needs to know.
void holdBack(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg && outerHandler)
        outerHandler(type, context, message);
}

QAudioDevice soundOutput()
{
    outerHandler = qInstallMessageHandler(holdBack);
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    qInstallMessageHandler(outerHandler);
    return output;
}

// Said once a run, in the program's words, and only when a sound was to be
// played.
void sayNoSoundOutput()
{
    static bool said = false;
    if (said)
        return;
    said = true;
    std::fprintf(stderr, "quillspan: %s\n", texts::Tr(texts::kNoSoundOutput).c_str());
}
} // namespace

void PlaySoundFile(const std::string &file, bool loop, bool stopCurrent)
{
    if (playing && playing->isPlaying() && !stopCurrent)
        return;
    StopPCSound();
    ++started;
    const std::string path = shell::FindResourceFile(file.c_str());
    if (path.empty())
        return; // a missing sound is silence, with no message
    if (soundOutput().isNull()) {
        sayNoSoundOutput();
        return;
    }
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
