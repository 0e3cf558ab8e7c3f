// SPDX-License-Identifier: MIT
// Renders the program's icon, drawn once as SVG, to square PNGs.
//
//   make-icons ICON.svg OUTDIR
//
// writes OUTDIR/icons/NxN/quillspan.png for the sizes desktops look for, and
// OUTDIR/quillspan.png, the window's own icon.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

namespace {

QImage render(QSvgRenderer &svg, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    svg.render(&p, QRectF(0, 0, size, size));
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s ICON.svg OUTDIR\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid()) {
        std::fprintf(stderr, "%s: not an SVG picture\n", argv[1]);
        return 1;
    }
    const QDir out(QString::fromLocal8Bit(argv[2]));
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString folder = QString("icons/%1x%1").arg(size);
        if (!out.mkpath(folder) || !render(svg, size).save(out.filePath(folder + "/quillspan.png")))
            return 1;
    }
    return render(svg, 128).save(out.filePath("quillspan.png")) ? 0 : 1;
}
