#include "vellaro.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    Vellaro window;
    window.show();
    return application.exec();
}
