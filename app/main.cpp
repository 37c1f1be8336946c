#include "resources/Resources.h"
#include "shell/TrimletApp.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    InitResources();
    CTrimletApp app;
    return app.Run(QApplication::arguments().mid(1));
}
