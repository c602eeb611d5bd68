// Build tool: writes the delivered pictures picture1.bmp ... picture4.bmp and the alarm sound ALARM.WAV into
// the folder given.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

#include "app/chime.h"
#include "app/title_pictures.h"

int main(int argc, char** argv) {
    // A QGuiApplication has to exist before titlePicture sets fonts and paints text into the
    // images.
    QGuiApplication application(argc, argv);
    // Exit code 2 means wrong usage and 1 means a file could not be written.
    if (argc != 2) {
        std::fprintf(stderr, "usage: quill_make_media <folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    for (int number = 1; number <= 4; ++number) {
        if (!titlePicture(number).save(folder.filePath(QStringLiteral("picture%1.bmp").arg(number)), "BMP")) {
            std::fprintf(stderr, "cannot write picture%d.bmp\n", number);
            return 1;
        }
    }
    QFile sound(folder.filePath(QStringLiteral("ALARM.WAV")));
    const std::string bytes = chimeWav();
    // A failed open and a short write both count as failure, so a partly written ALARM.WAV still
    // ends with exit code 1.
    if (!sound.open(QIODevice::WriteOnly) ||
        sound.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())) {
        std::fprintf(stderr, "cannot write ALARM.WAV\n");
        return 1;
    }
    return 0;
}
