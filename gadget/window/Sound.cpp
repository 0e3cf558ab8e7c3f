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
// Qt's message handler is one for the whole program, and takes no data of
// its own: the handler in place while the output is looked for lives here.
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
} // namespace

Sound::~Sound()
{
    stop();
}

void Sound::play(const std::string &file, bool loop, bool stopCurrent)
{
    if (playing_ && playing_->isPlaying() && !stopCurrent)
        return;
    stop();
    ++started_;
    const std::string path = shell::FindResourceFile(file.c_str());
    if (path.empty())
        return; // a missing sound is silence, with no message
    if (soundOutput().isNull()) {
        // Said once, in the program's words, and only when a sound was to
        // be played.
        if (!saidNoOutput_)
            std::fprintf(stderr, "quillspan: %s\n", texts::Tr(texts::kNoSoundOutput).c_str());
        saidNoOutput_ = true;
        return;
    }
    playing_ = new QSoundEffect;
    playing_->setSource(QUrl::fromLocalFile(QString::fromStdString(path)));
    playing_->setLoopCount(loop ? QSoundEffect::Infinite : 1);
    playing_->play();
}

void Sound::stop()
{
    if (!playing_)
        return;
    playing_->stop();
    playing_->deleteLater();
    playing_ = nullptr;
}

} // namespace gadget::window
