// SPDX-License-Identifier: GPL-3.0-or-later
// Replaces the file named first on its command line over and over with the contents of the
// other two in turn, until it is killed: the writer InterruptedWriteTest kills. It writes "w"
// to its output as each replacement starts and "d" as it ends, so the test knows that its
// kill landed while the file was being replaced.
#include "framework/FileReplace.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

namespace {

QByteArray ReadAll(const char* path)
{
    QFile file(QString::fromLocal8Bit(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Signal(const char* marker)
{
    std::fputs(marker, stdout);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s TARGET VERSION_A VERSION_B\n", argv[0]);
        return 2;
    }
    const QString target = QString::fromLocal8Bit(argv[1]);
    const QByteArray versions[] = {ReadAll(argv[2]), ReadAll(argv[3])};
    for (unsigned n = 0;; ++n) {
        Signal("w");
        ReplaceFile(target, versions[n % 2]);
        Signal("d");
    }
}
