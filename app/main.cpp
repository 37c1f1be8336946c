#include "resources/Resources.h"
#include "shell/TrimletApp.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // Qt takes its own options (-platform, ...) out of argv; what remains is the program's.
    QApplication application(argc, argv);
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    InitResources();
    CTrimletApp app;
    return app.Run(arguments);
}
