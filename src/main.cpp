// Parlavista: a picture-vocabulary trainer for pupils learning French.
#include <QApplication>
#include <QIcon>

#include "app/Fonts.h"
#include "app/Program.h"
#include "index/Shell.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Parlavista"));
    QCoreApplication::setApplicationName(QStringLiteral("Parlavista"));
    // The program ends only through its exit, never because its last window was hidden.
    QApplication::setQuitOnLastWindowClosed(false);
    fonts::installSubstitutes();

    Program program({QCoreApplication::applicationDirPath(), nullptr, nullptr, std::nullopt});
    const QString icon = program.picturePath(QStringLiteral("Icon.png"));
    if (!icon.isEmpty()) QApplication::setWindowIcon(QIcon(icon));
    Shell shell;
    shell.start();
    return QApplication::exec();
}
