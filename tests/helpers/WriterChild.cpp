// Replaces the picture named on its command line over and over, alternating the two versions
// of InterruptedWriteTest, until it is killed: the writer that test kills at random moments.
#include "core/PictureIO.h"
#include "support/MadePictures.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s TARGET\n", argv[0]);
        return 2;
    }
    const QString target = QString::fromLocal8Bit(argv[1]);
    fipImage versions[] = {madepictures::Stripes(3000, 2000, 40), madepictures::Stripes(3000, 2000, 220)};
    for (unsigned n = 0;; ++n)
        WriteJpeg(versions[n % 2], target);
}
