// Parlavista: a picture-vocabulary trainer for pupils learning French.
#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include "app/Fonts.h"
#include "app/PictureFile.h"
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
    // Read through the picture reader, which refuses what is not a small sound picture file.
    const QString iconPath = program.picturePath(QStringLiteral("Icon.png"));
    const QImage icon = pictures::decode(iconPath, pictures::inspect(iconPath), {});
    if (!icon.isNull()) QApplication::setWindowIcon(QIcon(QPixmap::fromImage(icon)));
    Shell shell;
    shell.start();
    return QApplication::exec();
}
