// SPDX-License-Identifier: MIT
// Draws the intro's frames and synthesises its chime: our own assets.
//
//   make-intro-assets OUTDIR
//
// writes OUTDIR/frames/intro_00.png ... intro_23.png and OUTDIR/get-ready.wav.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

// At least 2, since frame() divides by one less than this; the file names pad to two digits, so
// they sort in order up to 100 frames.
constexpr int kFrames = 24;
constexpr int kWidth = 320;
constexpr int kHeight = 200;

// A meter face whose pointer sweeps up and whose scale lights up, then the
// name fades in.
QImage frame(int n)
{
    // Runs from 0 in frame 0 to exactly 1 in frame 23, so the last frame shows the full sweep.
    const double t = double(n) / (kFrames - 1);
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, kHeight);
    sky.setColorAt(0, QColor(20, 24, 32));
    sky.setColorAt(1, QColor(50, 8, 8));
    p.fillRect(image.rect(), sky);

    const QPointF centre(kWidth / 2.0, 130);
    const double radius = 80;
    const QRectF dial(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    p.setPen(QPen(QColor(70, 70, 80), 10, Qt::SolidLine, Qt::FlatCap));
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock; this
    // is the whole upper half.
    p.drawArc(dial, 0, 180 * 16);
    p.setPen(QPen(QColor(200, 30, 30), 10, Qt::SolidLine, Qt::FlatCap));
    // Starts at nine o'clock; the negative span runs clockwise, so t = 0.5 gives -1440 and ends at
    // the top.
    p.drawArc(dial, 180 * 16, int(-180 * 16 * t));
    for (int tick = 0; tick <= 10; ++tick) {
        // Tick 0 lies at pi, on the left, and tick 10 at 0, on the right. The sine is negated
        // below because y grows downwards.
        const double a = M_PI * (1 - tick / 10.0);
        const QPointF dir(std::cos(a), -std::sin(a));
        // A tick is white once the pointer reaches it: in frame 12, t is about 0.52 and ticks 0 to
        // 5 are lit.
        p.setPen(QPen(tick / 10.0 <= t ? Qt::white : QColor(110, 110, 120), 2));
        p.drawLine(centre + dir * (radius - 18), centre + dir * (radius - 8));
    }
    const double needle = M_PI * (1 - t);
    p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre, centre + QPointF(std::cos(needle), -std::sin(needle)) * (radius - 22));
    p.setBrush(QColor(200, 30, 30));
    p.setPen(Qt::NoPen);
    p.drawEllipse(centre, 7, 7);

    // Stays 0 through frame 13 (t about 0.57); frame 14 gives about 0.02, an alpha of 5.
    const double fade = std::clamp((t - 0.6) / 0.4, 0.0, 1.0);
    QFont font = p.font();
    font.setPixelSize(26);
    font.setBold(true);
    p.setFont(font);
    // Text is drawn with the pen, which the hub above switched off.
    p.setPen(QColor(255, 255, 255, int(255 * fade)));
    p.drawText(QRectF(0, 150, kWidth, 40), Qt::AlignCenter, "Quillspan");
    return image;
}

// Low byte first, as WAV files need, whatever the host's byte order.
void put16(std::vector<char> &out, std::uint16_t v)
{
    out.push_back(char(v & 0xFF));
    out.push_back(char(v >> 8));
}
void put32(std::vector<char> &out, std::uint32_t v)
{
    put16(out, std::uint16_t(v & 0xFFFF));
    put16(out, std::uint16_t(v >> 16));
}

// Two bell-like notes, a fifth apart: a short "get ready" chime.
std::vector<char> chime()
{
    constexpr int rate = 22050;
    const struct {
        double start, frequency;
    } notes[] = {{0.0, 659.25}, {0.18, 987.77}};
    const int samples = int(rate * 0.9);
    std::vector<char> pcm;
    for (int i = 0; i < samples; ++i) {
        const double s = double(i) / rate;
        double v = 0;
        for (const auto &n : notes) {
            if (s < n.start)
                continue;
            // Each note's phase counts from its own start, so its sine begins at zero.
            const double age = s - n.start;
            // The ramp reaches full level after 5 ms, which avoids a click; the decay falls to
            // about 37% after 0.2 s.
            const double envelope = std::exp(-age * 5.0) * std::min(1.0, age * 200);
            v += envelope * (std::sin(2 * M_PI * n.frequency * age) + 0.3 * std::sin(4 * M_PI * n.frequency * age));
        }
        // Going through int16_t keeps the two's complement bits: -1 is stored as FF FF.
        put16(pcm, std::uint16_t(std::int16_t(std::clamp(v * 9000, -32767.0, 32767.0))));
    }
    std::vector<char> wav;
    for (char c : std::string("RIFF"))
        wav.push_back(c);
    // Counts what follows this field: 36 header bytes plus the samples, 39690 + 36 = 39726.
    put32(wav, std::uint32_t(36 + pcm.size()));
    for (char c : std::string("WAVEfmt "))
        wav.push_back(c);
    put32(wav, 16);
    put16(wav, 1); // PCM
    put16(wav, 1); // mono
    put32(wav, rate);
    // Bytes per second: one channel of two-byte samples. This, the block size and the sample width
    // below must change together.
    put32(wav, rate * 2);
    put16(wav, 2);
    put16(wav, 16);
    for (char c : std::string("data"))
        wav.push_back(c);
    put32(wav, std::uint32_t(pcm.size()));
    wav.insert(wav.end(), pcm.begin(), pcm.end());
    return wav;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
        return 2;
    }
    // Must come before the application object, which picks its platform plugin when constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // Also creates OUTDIR itself, which the sound file needs later.
    if (!out.mkpath("frames"))
        return 1;
    for (int n = 0; n < kFrames; ++n)
        if (!frame(n).save(out.filePath(QString("frames/intro_%1.png").arg(n, 2, 10, QChar('0')))))
            return 1;
    QFile sound(out.filePath("get-ready.wav"));
    const std::vector<char> wav = chime();
    if (!sound.open(QIODevice::WriteOnly) || sound.write(wav.data(), qint64(wav.size())) != qint64(wav.size()))
        return 1;
    return 0;
}
