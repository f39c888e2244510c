// OrvoUpdate: the update program. Not built yet beyond its entry point.
#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream(stdout) << "OrvoUpdate: the update program is not built yet.\n";
    return 0;
}
